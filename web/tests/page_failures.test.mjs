// The page when the lesson cannot start or cannot go on: each failure says what happened and
// what to do, and neither a key nor a tap takes the message away. Then the page under a strict
// content security policy, which it runs under without a console error.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { nextAsk, openLesson, walkLesson } from './support/lesson_page.mjs';
import { startPageServer } from './support/page_server.mjs';
import { distFolder, useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
// The policy the build writes beside the page: its own script and style allowed by their hashes
// alone, and nothing else inline.
const strictPolicy = readFileSync(path.join(distFolder, 'content-security-policy.txt'), 'utf8').trim();

// The page at `url` in `browser`, left to fail: the failure's heading and message, once the
// pupil has pressed keys and tapped at it.
async function failureAfterKeys(browser, url, contextOptions = {}) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-lesson="failed"] #failure', { state: 'visible' });
  const before = await page.textContent('#failure');
  await page.keyboard.press('Enter');
  await page.keyboard.press('k');
  await page.mouse.click(100, 100);
  assert.ok(await page.isVisible('#failure'), 'the message stays after keys and a tap');
  assert.equal(await page.textContent('#failure'), before);
  await context.close();
  return before.replace(/\s+/g, ' ').trim();
}

async function withServer(options, use) {
  const server = await startPageServer(distFolder, options);
  try {
    return await use(server);
  } finally {
    await server.close();
  }
}

test('a file missing from the web server is named, with where it belongs', async () => {
  for (const file of ['lesson.data', 'lesson.wasm', 'lesson.js']) {
    const message = await withServer({ without: [file] },
      (server) => failureAfterKeys(shared.browser, `${server.url}?nowait`));
    assert.match(message, /^The lesson cannot start/, file);
    assert.ok(message.includes(`The lesson's file ${file} could not be loaded`), message);
    assert.match(message, /same folder as this page, then reload the page/, file);
  }
});

test('a browser without WebAssembly is told that the lesson needs it', async () => {
  const lockedDown = await launchChromium(['--js-flags=--jitless']);
  try {
    const message = await failureAfterKeys(lockedDown, `${shared.server.url}?nowait`);
    assert.match(message, /This browser does not run WebAssembly, which the lesson needs/);
  } finally {
    await lockedDown.close();
  }
});

test('with JavaScript turned off the page says so instead of "Loading…"', async () => {
  const context = await shared.browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(shared.server.url);
  assert.match(await page.innerText('#cover'), /This lesson needs JavaScript, which is turned off/);
  assert.ok(!(await page.isVisible('#cover-prompt')), '"Loading…" is not shown');
  await context.close();
});

test('an error after the start stops the lesson with a message that stays', async () => {
  const context = await shared.browser.newContext();
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.evaluate(() => {
    const watch = window.lessonFrameWatcher;
    window.lessonFrameWatcher = (rgba) => {
      if (window.lessonBreaks) throw new Error('a fault on purpose');
      watch(rgba);
    };
  });
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  await page.evaluate(() => { window.lessonBreaks = true; });
  await page.keyboard.press('k');
  await page.waitForSelector('body[data-lesson="failed"]');
  const message = await page.innerText('#failure');
  assert.match(message, /The lesson stopped/);
  assert.match(message, /a fault on purpose/);
  assert.match(message, /Reload the page to start it again/);
  await page.keyboard.press('k');
  assert.ok(await page.isVisible('#failure'));
  await context.close();
});

test('in a frame sandboxed without allow-same-origin the page says to put the single file there, which runs', async () => {
  const frame = (file) => `<iframe sandbox="allow-scripts" src="/${file}?nowait" width="640" height="480"></iframe>`;
  const pages = { '/framed.html': `<!DOCTYPE html>${frame('index.html')}${frame('lesson-single.html')}` };
  await withServer({ pages }, async (server) => {
    const context = await shared.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}framed.html`);
    const framed = (file) => page.frames().find((candidate) => candidate.url().includes(file));
    await framed('index.html').waitForSelector('body[data-lesson="failed"]');
    assert.match(await framed('index.html').innerText('#failure'),
      /a sandbox without allow-same-origin\). Put lesson-single.html in the frame/);
    await framed('lesson-single.html').waitForSelector('body[data-lesson="cover"]');
    await context.close();
  });
});

test('under the strict policy written beside it the lesson runs to its first question without a console error', async () => {
  assert.match(strictPolicy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval'( 'sha256-[^']+'){2}; style-src 'self' 'sha256-[^']+'$/);
  await withServer({ headers: { 'Content-Security-Policy': strictPolicy } }, async (server) => {
    const context = await shared.browser.newContext();
    const problems = [];
    context.on('console', (message) => { if (message.type() === 'error' || message.type() === 'warning') problems.push(message.text()); });
    const { page, errors } = await openLesson(context, `${server.url}?nowait`);
    await page.keyboard.press('Enter');
    await walkLesson(page, { stopAfter: 21 });  // the examples, then question 1 answered
    await page.keyboard.press('Escape');
    await page.waitForSelector('body[data-lesson="ended"]');
    assert.deepEqual([...problems, ...errors.map(String)], []);
    await context.close();
  });
});
