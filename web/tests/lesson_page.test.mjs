// The lesson's page in headless Chromium: the pupil sees exactly the replay tool's frames.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';

import { frames, nextAsk, openLesson, rightAnswers, walkLesson } from './support/lesson_page.mjs';
import { replayFrames } from './support/replay_frames.mjs';
import { distFolder, screenshotFolder, useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const escape = '\x1b';

async function newLesson(url = `${shared.server.url}?nowait`, contextOptions = {}) {
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 1000 }, ...contextOptions });
  const lesson = await openLesson(context, url);
  return { ...lesson, context };
}

async function assertFramesLikeReplay(page, keys, status) {
  const replay = replayFrames(keys);
  assert.equal(replay.status, status);
  const shown = await frames(page);
  assert.equal(shown.length, replay.frames.length, 'as many blocking points as the replay tool');
  shown.forEach((hash, index) => assert.equal(hash, replay.frames[index], `frame ${index + 1} of ${shown.length}`));
}

const canvasIsBlack = (page) => page.evaluate(() => {
  const canvas = document.getElementById('surface');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  return data.every((value, index) => index % 4 === 3 || value === 0);
});

test('the whole lesson answered right shows every frame of the replay, in order, then the ended notice', async () => {
  const { page, errors, context } = await newLesson();
  await page.keyboard.press('Space');  // the cover's key starts the lesson and is no key of it
  const keys = await walkLesson(page);
  assert.equal(keys.split('\n').length - 1, rightAnswers.length);
  await assertFramesLikeReplay(page, keys, 0);
  assert.ok(await page.isVisible('#ended'));
  assert.equal(await page.textContent('#ended-score'), '10 of 10 correct');
  assert.ok(await canvasIsBlack(page));
  assert.deepEqual(errors, []);
  await context.close();
});

test('an answer edited with Backspace, ESC, keypad keys, Tab and arrows is the replay of the edited line', async () => {
  const { page, context } = await newLesson();
  await page.keyboard.press('Enter');
  const pauses = await walkLesson(page, { stopAfter: 18 });  // up to question 1's first answer
  const edits = [
    // Typed keys, then what the line holds: Backspace deletes, ESC empties the line, the
    // keypad types digits and its "/", Tab and arrows type nothing, Shift+3 types "#".
    [['1', '2', 'Backspace', 'Tab', 'ArrowLeft', 'Backspace', 'Numpad7'], '7'],
    [['9', '9', 'Escape', 'Numpad4', 'NumpadDivide', 'ArrowRight', '5', 'Home', 'Delete'], '4/5'],
    [['Shift+Digit3', 'Backspace', 'Digit3'], '3'],
  ];
  let seen = 18;
  for (const [typed] of edits) {
    const ask = await nextAsk(page, seen);
    assert.equal(ask.kind, 'answer');
    for (const key of typed) await page.keyboard.press(key);
    await page.keyboard.press('Enter');
    seen = ask.asks;
  }
  const closingPause = await nextAsk(page, seen);
  assert.equal(closingPause.kind, 'key');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  await assertFramesLikeReplay(page, pauses + edits.map(([, line]) => `${line}\n`).join('') + escape, 1);
  await context.close();
});

test('ESC at the title ends the lesson: a black canvas, the ended notice, and a new start from the title', async () => {
  const { page, context } = await newLesson();
  await page.click('#cover-prompt');  // the name field takes a click of its own
  await nextAsk(page, 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  assert.ok(await canvasIsBlack(page));
  assert.match(await page.textContent('#ended'), /lesson has ended/);
  await assertFramesLikeReplay(page, escape, 1);

  await page.click('#restart');
  await page.waitForSelector('body[data-lesson="running"][data-asking="key"]');
  const [titleAgain] = (await frames(page)).slice(1);
  assert.equal(titleAgain, replayFrames(escape).frames[0]);
  await context.close();
});

test('full screen, a held key and Ctrl shortcuts are no keys for the lesson beyond one press', async () => {
  const { page, context } = await newLesson();
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.keyboard.press('Control+a');
  assert.equal(await page.evaluate(() => document.body.dataset.asks), '1', 'still at the title');
  // Held down, K repeats: its press takes the title's pause, its repeats at the next go nowhere.
  await page.keyboard.down('k');
  await nextAsk(page, 1);
  for (let repeat = 0; repeat < 3; repeat += 1) await page.keyboard.down('k');
  await page.keyboard.up('k');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  await assertFramesLikeReplay(page, `k${escape}`, 1);
  await context.close();
});

test('on a touch screen taps go on, the hidden field takes the answers and Leave stands for ESC', async () => {
  const { page, context } = await newLesson(`${shared.server.url}?nowait`,
    { hasTouch: true, isMobile: true, viewport: { width: 412, height: 915 } });
  const field = page.locator('#answer-field');
  for (const [name, value] of [['autocomplete', 'off'], ['autocapitalize', 'off'], ['autocorrect', 'off'],
    ['spellcheck', 'false'], ['inputmode', 'text']])
    assert.equal(await field.getAttribute(name), value, name);

  await page.tap('#cover-prompt');
  let ask = await nextAsk(page, 0);
  for (; ask.kind === 'key'; ask = await nextAsk(page, ask.asks)) await page.tap('#stage');
  assert.equal(ask.asks, 19, 'question 1 asks after the 18 pauses of the title, introduction and examples');
  const onScreenKeyboard = [
    async () => { await page.keyboard.insertText('8'); await deleteBackward(); await page.keyboard.insertText('7'); },
    async () => { await page.keyboard.insertText('4/5'); },
    async () => { await page.keyboard.insertText('3'); },
  ];
  async function deleteBackward() {
    await field.evaluate((element) => element.dispatchEvent(new InputEvent('beforeinput',
      { inputType: 'deleteContentBackward', bubbles: true, cancelable: true })));
  }
  for (const typeAnswer of onScreenKeyboard) {
    assert.equal(ask.kind, 'answer');
    await page.tap('#stage');  // a tap at an answer opens the keyboard
    assert.ok(await field.evaluate((element) => element === document.activeElement));
    await typeAnswer();
    await page.keyboard.press('Enter');
    ask = await nextAsk(page, ask.asks);
  }
  assert.equal(ask.kind, 'key');
  assert.equal(await field.inputValue(), '', 'the field keeps no text: the canvas shows the answer');
  await page.tap('#leave');
  await page.waitForSelector('body[data-lesson="ended"]');
  await assertFramesLikeReplay(page, `${'k'.repeat(18)}7\n4/5\n3\n${escape}`, 1);
  await context.close();
});

test('the single file opened from a folder reaches the title frame pixel for pixel', async () => {
  const context = await shared.browser.newContext();
  const { page } = await openLesson(context, `${pathToFileURL(path.join(distFolder, 'lesson-single.html'))}?nowait`);
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  assert.deepEqual(await frames(page), [replayFrames(escape).frames[0]]);
  await context.close();
});

test('a start on the cover before the module has loaded waits for it, by key or by tap', async () => {
  for (const start of [(page) => page.keyboard.press('Enter'), (page) => page.click('#cover-prompt')]) {
    const context = await shared.browser.newContext();
    let loadModule;
    const moduleLet = new Promise((resolve) => { loadModule = resolve; });
    await context.route('**/lesson.js', async (route) => { await moduleLet; await route.continue(); });
    const { page, errors } = await openLesson(context, `${shared.server.url}?nowait`);
    await start(page);
    assert.equal(await page.evaluate(() => typeof createLessonModule), 'undefined', 'started before the module loaded');
    assert.equal(await page.evaluate(() => document.body.dataset.lesson), 'running');
    assert.ok(!(await page.isVisible('#cover')) && !(await page.isVisible('#failure')), 'nothing shown but the picture');
    loadModule();
    await nextAsk(page, 0);
    await page.keyboard.press('Escape');
    await page.waitForSelector('body[data-lesson="ended"]');
    await assertFramesLikeReplay(page, escape, 1);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('with real waits, keys pressed while the lesson draws or waits are dropped, and a hidden page holds its wait', async () => {
  const { page, context } = await newLesson(shared.server.url);
  await page.keyboard.press('Enter');
  const keys = await walkLesson(page, { stopAfter: 2 });  // the title and the introduction
  // Worked example 1 opens with a card shown for 2000 ms. Hidden at once, the page holds the
  // card however slow this machine is, so the keys pressed now land during it: they go nowhere.
  await setHidden(page, true);
  await page.keyboard.press('x');
  await page.keyboard.press('Escape');
  // Once the page's own clock is past the card's 2000 ms, the card would have ended unless held.
  const hiddenAt = await page.evaluate(() => performance.now());
  await page.waitForFunction((since) => performance.now() > since + 2000, hiddenAt, { polling: 100 });
  assert.equal(await page.evaluate(() => document.body.dataset.asks), '2', 'the card waits while the page is hidden');
  await setHidden(page, false);
  const afterCard = await nextAsk(page, 2);
  assert.equal(afterCard.kind, 'key');
  await page.keyboard.press('k');
  await nextAsk(page, afterCard.asks);
  mkdirSync(screenshotFolder, { recursive: true });
  await page.screenshot({ path: path.join(screenshotFolder, 'lesson-page.png') });
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  await assertFramesLikeReplay(page, `${keys}k${escape}`, 1);
  await context.close();
});

// Chromium's headless pages are never hidden; the page is told it is, as a background tab is.
function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a practice slip is taught in the picture, tried again and kept in view as the replay tool draws it', async () => {
  // Seed 1 asks 6 1/3 - 1 2/3 first: ten borrowed (11), right at the second try (4), then the
  // wholes added (6) and wrong again (5); ESC at the closing pause.
  const { page, errors, context } = await newLesson(`${shared.server.url}?nowait&practice&seed=1`);
  await page.keyboard.press('Space');
  const answers = ['11', '4', '2/3', '6', '5'];
  const keys = await walkLesson(page, { stopAfter: answers.length, answers });
  const closing = await nextAsk(page, answers.length);
  assert.equal(closing.kind, 'key');
  const spoken = await page.$$eval('#spoken p', (lines) => lines.map((line) => line.textContent));
  for (const words of ['One whole is 3/3, not 10/3: 1/3 + 3/3 = 4/3.', 'Step 1: the numerator',
    'Take away, do not add: 5 - 1 = 4.', 'Step 3: the whole difference']) {
    assert.ok(spoken.includes(words), words);
  }
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  const replay = replayFrames(`${keys}${escape}`, ['--practice', '--seed', '1']);
  assert.equal(replay.status, 1);
  assert.deepEqual(await frames(page), replay.frames);
  assert.deepEqual(errors, []);
  await context.close();
});

// Answers every stage with "0", so that each question slips at once and shows its solution.
async function slipThrough(page) {
  let keys = '';
  for (let seen = 0; ;) {
    const ask = await nextAsk(page, seen);
    if (ask.kind === 'ended') return keys;
    if (ask.kind === 'key') {
      await page.keyboard.press('k');
      keys += 'k';
    } else {
      await page.keyboard.type('0');
      await page.keyboard.press('Enter');
      keys += '0\n';
    }
    seen = ask.asks;
  }
}

test('?practice&seed=N runs the replay tool\'s practice set, and "More practice" starts a new one', async () => {
  const { page, errors, context } = await newLesson(`${shared.server.url}?nowait&practice&seed=3`);
  await page.keyboard.press('Space');
  const keys = await slipThrough(page);
  const replay = replayFrames(keys, ['--practice', '--seed', '3']);
  assert.equal(replay.status, 0);
  assert.deepEqual(await frames(page), replay.frames);

  const buttons = await page.$$eval('#ended button', (all) => all.map((button) => button.textContent));
  assert.deepEqual(buttons, ['Start again', 'More practice', 'Download results', 'Clear results']);
  await page.evaluate(() => { window.lessonFrames = []; });
  await page.click('#more-practice');
  await slipThrough(page);
  // Every set opens with the same card; the questions after it are another set's.
  const again = await frames(page);
  assert.equal(again[0], replay.frames[0]);
  assert.ok(await page.isVisible('#ended'));
  assert.deepEqual(errors, []);
  await context.close();
});
