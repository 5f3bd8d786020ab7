// The page on screens of every size: the picture takes the desktop's sharp size in device
// pixels, its canvas has one pixel for each device pixel, and the buttons sit beside or below
// it, never over it. Full screen is offered where the browser allows it, with ESC then locked
// to the page where the browser can.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { nextAsk, openLesson, walkLesson } from './support/lesson_page.mjs';
import { startPageServer } from './support/page_server.mjs';
import { distFolder, useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();

// The canvas's box and its own size in pixels, and the boxes of the buttons and link shown.
const pagePlaces = (page) => page.evaluate(() => {
  const box = (element) => { const { left, top, right, bottom } = element.getBoundingClientRect(); return { left, top, right, bottom }; };
  const canvas = document.getElementById('surface');
  return {
    canvas: box(canvas),
    pixels: { width: canvas.width, height: canvas.height },
    buttons: [...document.querySelectorAll('#controls button, #controls a')].filter((button) => !button.hidden).map(box),
  };
});

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function placesAt(viewport, deviceScaleFactor, { fullScreen = false } = {}) {
  const context = await shared.browser.newContext({ viewport, deviceScaleFactor });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  if (fullScreen) {
    await page.keyboard.press('Alt+Enter');
    await page.waitForFunction(() => document.fullscreenElement !== null);
  }
  const places = await pagePlaces(page);
  await context.close();
  return places;
}

test('the picture fills a phone\'s width, a laptop\'s height in full screen, and keeps clear of the buttons', async () => {
  const cases = [
    // viewport, device pixel ratio, full screen, the picture's width and height in CSS pixels
    [{ width: 390, height: 844 }, 3, false, (width) => width >= 0.9 * 390, 'a phone held upright'],
    [{ width: 1366, height: 768 }, 1, true, (width, height) => width === 1024 && height === 768, 'a laptop in full screen'],
    [{ width: 1920, height: 1080 }, 1, true, (width, height) => width === 1280 && height === 960, 'twice the surface, whole'],
    [{ width: 640, height: 480 }, 1, false, (width, height) => width === 640 && height === 480, 'a 640 x 480 frame'],
    [{ width: 1536, height: 864 }, 1.25, false, (width, height) => width > 640 && height > 480, 'a laptop at 125 %'],
    [{ width: 915, height: 412 }, 2.625, false, (width, height) => height >= 0.85 * 412, 'a phone held sideways, twice the surface'],
  ];
  for (const [viewport, ratio, fullScreen, fits, what] of cases) {
    const { canvas, pixels, buttons } = await placesAt(viewport, ratio, { fullScreen });
    const width = canvas.right - canvas.left;
    const height = canvas.bottom - canvas.top;
    assert.ok(fits(width, height), `${what}: ${width} x ${height}`);
    assert.ok(Math.abs(width / height - 4 / 3) < 0.01, `${what}: 4:3`);
    assert.ok(Math.abs(pixels.width - width * ratio) < 0.1 && Math.abs(pixels.height - height * ratio) < 0.1,
      `${what}: a canvas pixel for each device pixel (${pixels.width} x ${pixels.height})`);
    assert.ok(canvas.left >= 0 && canvas.top >= 0 && canvas.right <= viewport.width && canvas.bottom <= viewport.height, `${what}: on the page`);
    // Where only the surface's own size fits, the buttons take its bottom right-hand corner.
    const corner = { left: canvas.right - 160, top: canvas.bottom - 120, right: canvas.right, bottom: canvas.bottom };
    const inCorner = (button) => button.left >= corner.left && button.top >= corner.top && button.right <= corner.right && button.bottom <= corner.bottom;
    for (const button of buttons)
      assert.ok(width === viewport.width ? inCorner(button) : !overlaps(button, canvas), `${what}: a button over the picture`);
  }
});

// The page's places at a question's first prompt, once `prepare` has set up its context.
async function placesAtQuestion(options, prepare = async () => {}) {
  const context = await shared.browser.newContext(options);
  await prepare(context);
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await walkLesson(page, { stopAfter: 18 });
  await nextAsk(page, 18);
  return { page, context, places: await pagePlaces(page) };
}

test('with storage blocked the notice keeps clear of the picture, which keeps its place from then on', async () => {
  const block = (context) => context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { configurable: true, get() { throw new DOMException('denied', 'SecurityError'); } });
  });
  for (const viewport of [{ width: 1024, height: 768 }, { width: 640, height: 480 }]) {
    const { page, context, places } = await placesAtQuestion({ viewport }, block);
    const notice = await page.locator('#record-notice').boundingBox();
    assert.ok(notice, 'the notice is shown');
    const box = { left: notice.x, top: notice.y, right: notice.x + notice.width, bottom: notice.y + notice.height };
    assert.ok(!overlaps(box, places.canvas), `${viewport.width} x ${viewport.height}: the notice over the picture`);
    assert.ok(box.right <= viewport.width && box.bottom <= viewport.height, 'on the page');
    await context.close();
  }
});

test('on a phone whose keyboard takes half the screen, the picture and the answer field stay in view', async () => {
  // The part in view as a phone's browser gives it once its keyboard is open.
  const keyboardOpens = (context) => context.addInitScript(() => {
    const view = new EventTarget();
    Object.assign(view, { offsetLeft: 0, offsetTop: 0, width: 390, height: 844, scale: 1 });
    Object.defineProperty(window, 'visualViewport', { value: view });
    window.openKeyboard = () => {
      Object.assign(view, { height: 400, offsetTop: 120 });
      view.dispatchEvent(new Event('resize'));
    };
  });
  const { page, context } = await placesAtQuestion({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true }, keyboardOpens);
  await page.evaluate(() => window.openKeyboard());
  const { canvas, buttons } = await pagePlaces(page);
  const field = await page.locator('#answer-field').boundingBox();
  const inView = (box) => box.left >= 0 && box.top >= 120 && box.right <= 390 && box.bottom <= 520;
  assert.ok(inView(canvas), `the picture in view: ${JSON.stringify(canvas)}`);
  assert.ok(inView({ left: field.x, top: field.y, right: field.x + field.width, bottom: field.y + field.height }), 'the answer field');
  for (const button of buttons) assert.ok(inView(button) && !overlaps(button, canvas), 'the buttons');
  await context.close();
});

test('nothing on the page moves once it is first shown', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  await context.addInitScript(() => {
    window.layoutShift = 0;
    new PerformanceObserver((entries) => {
      for (const entry of entries.getEntries()) if (!entry.hadRecentInput) window.layoutShift += entry.value;
    }).observe({ type: 'layout-shift', buffered: true });
  });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  assert.equal(await page.evaluate(() => window.layoutShift), 0);
  await context.close();
});

test('at a whole scale each surface pixel is a square of one colour', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  const unequal = await page.evaluate(() => {
    const canvas = document.getElementById('surface');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const at = (x, y) => data.slice((y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 3).join();
    let count = 0;
    for (let y = 0; y < canvas.height; y += 2)
      for (let x = 0; x < canvas.width; x += 2)
        if (at(x, y) !== at(x + 1, y) || at(x, y) !== at(x, y + 1) || at(x, y) !== at(x + 1, y + 1)) count += 1;
    return { count, width: canvas.width };
  });
  assert.deepEqual(unequal, { count: 0, width: 1280 });
  await context.close();
});

test('the Full screen button is offered only where the page may use full screen', async () => {
  const frame = (allow) => `<!DOCTYPE html><iframe ${allow} src="/index.html?nowait" width="800" height="600"></iframe>`;
  const pages = { '/denied.html': frame('allow="fullscreen \'none\'"'), '/allowed.html': frame('allowfullscreen') };
  const server = await startPageServer(distFolder, { pages });
  const context = await shared.browser.newContext();
  try {
    for (const [name, offered] of [['denied', false], ['allowed', true]]) {
      const page = await context.newPage();
      await page.goto(`${server.url}${name}.html`);
      const lesson = page.frames().find((candidate) => candidate.url().includes('index.html'));
      await lesson.waitForSelector('body[data-lesson="cover"]');
      assert.equal(await lesson.isVisible('#full-screen'), offered, name);
    }
  } finally {
    await context.close();
    await server.close();
  }
});

test('in full screen ESC is locked to the page, and let go when full screen ends', async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(() => {
    window.keyboardLocks = [];
    Object.defineProperty(navigator, 'keyboard', {
      value: {
        lock: async (keys) => { window.keyboardLocks.push(keys); },
        unlock: () => { window.keyboardLocks.push('unlocked'); },
      },
    });
  });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  // The page follows full screen when the browser tells it of the change, a frame later.
  await page.click('#full-screen');
  await page.waitForFunction(() => window.keyboardLocks.length === 1);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => window.keyboardLocks.length === 2);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  assert.deepEqual(await page.evaluate(() => window.keyboardLocks), [['Escape'], 'unlocked']);
  await context.close();
});
