// The page for the pupil beyond the picture: a screen reader hears the prompts, the answer as
// it is typed and the marks, and the canvas says which screen it shows; leaving a running
// lesson asks first; the ended page repeats the score and starts again only when its button
// is pressed.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { nextAsk, openLesson, walkLesson } from './support/lesson_page.mjs';
import { useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const pausesBeforeQuestion1 = 18;

async function newLesson() {
  const context = await shared.browser.newContext();
  const lesson = await openLesson(context, `${shared.server.url}?nowait`);
  return { ...lesson, context };
}

const spokenLines = (page) => page.$$eval('#spoken p', (lines) => lines.map((line) => line.textContent));
const lastSpoken = async (page) => (await spokenLines(page)).at(-1);

test('a screen reader hears question 1\'s prompt, the answer as typed, and the mark; the canvas names the sum', async () => {
  const { page, context } = await newLesson();
  await page.keyboard.press('Enter');
  await walkLesson(page, { stopAfter: pausesBeforeQuestion1 });
  const ask = await nextAsk(page, pausesBeforeQuestion1);
  assert.equal(ask.kind, 'answer');
  assert.ok(await page.getByRole('img', { name: 'Question 1: 6 2/5 minus 2 3/5' }).isVisible());
  assert.equal(await page.getAttribute('#spoken', 'aria-live'), 'polite');
  assert.equal(await lastSpoken(page), 'What is the numerator?');

  const field = page.locator('#answer-field');
  for (const [key, typed] of [['1', '1'], ['2', '12'], ['Backspace', '1'], ['Backspace', '']]) {
    await page.keyboard.press(key);
    await page.waitForFunction((text) => document.getElementById('answer-field').value === text, typed);
    assert.equal(await lastSpoken(page), `Your answer: ${typed || '(empty)'}`, key);
  }
  await page.keyboard.type('7');
  await page.waitForFunction(() => document.getElementById('answer-field').value === '7');
  await page.keyboard.press('Enter');
  let seen = (await nextAsk(page, ask.asks)).asks;
  assert.deepEqual((await spokenLines(page)).slice(-3), ['Your answer: 7', 'O.K.', 'What is 7/5 - 3/5?']);
  assert.equal(await field.inputValue(), '', 'a new answer starts empty');
  for (const answer of ['4/5', '3']) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Enter');
    seen = (await nextAsk(page, seen)).asks;
  }
  assert.deepEqual((await spokenLines(page)).slice(-2), ['CORRECT', 'Press any key to continue or ESC to exit.']);
  await context.close();
});

test('leaving a running lesson asks the browser\'s question; an ended one leaves without it', async () => {
  const { page, context } = await newLesson();
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  const question = page.waitForEvent('dialog');
  await page.close({ runBeforeUnload: true });
  const dialog = await question;
  assert.equal(dialog.type(), 'beforeunload');
  await dialog.dismiss();
  assert.ok(!page.isClosed(), 'dismissed, the question keeps the page');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  const later = [];
  page.on('dialog', (asked) => { later.push(asked.type()); asked.accept(); });
  await page.reload();
  assert.deepEqual(later, []);
  await context.close();
});

test('the ended page repeats the score, and only a press of "Start again" starts again', async () => {
  const { page, context } = await newLesson();
  await page.keyboard.press('Enter');
  await walkLesson(page, { stopAfter: pausesBeforeQuestion1 + 3 });  // question 1 answered right
  await nextAsk(page, pausesBeforeQuestion1 + 3);
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  assert.equal(await page.textContent('#ended-score'), '1 of 1 correct');
  assert.equal(await lastSpoken(page), 'The lesson has ended: 1 of 1 correct.');
  assert.deepEqual(await page.$$eval('#ended-actions button', (buttons) => buttons.map((button) => button.textContent)), ['Start again', 'More practice']);
  for (const key of ['Enter', 'Enter', 'Space', 'k']) await page.keyboard.press(key);
  await page.mouse.click(20, 20);
  assert.equal(await page.evaluate(() => document.body.dataset.lesson), 'ended', 'keys and taps beside the button do not start again');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'restart');
  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-lesson="running"][data-asking="key"]');

  await page.keyboard.press('Escape');  // at the title: nothing was tried, so no score
  await page.waitForSelector('body[data-lesson="ended"]');
  assert.ok(!(await page.isVisible('#ended-score')));
  await context.close();
});
