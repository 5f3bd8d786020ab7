// A screen reader's first words at each question: the sum it sets, then its first prompt.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openLesson, walkLesson } from './support/lesson_page.mjs';
import { useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const sums = ['6 2/5 minus 2 3/5', '5 3/8 minus 3 5/8', '6 5/12 minus 3 7/12', '4 5/8 minus 1 7/8', '6 2/5 minus 1 4/5',
  '5 3/8 minus 2 7/8', '5 1/6 minus 2 5/6', '4 2/7 minus 1 3/7', '6 3/10 minus 3 7/10', '6 1/4 minus 2 3/4'];

test('at each question the live region says the sum first, then the first prompt', async () => {
  const context = await shared.browser.newContext();
  // Every line said, though the region keeps only the last few.
  await context.addInitScript(() => {
    window.spokenLines = [];
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver((changes) => {
        for (const change of changes) for (const line of change.addedNodes) window.spokenLines.push(line.textContent);
      }).observe(document.getElementById('spoken'), { childList: true });
    });
  });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await walkLesson(page);
  await page.waitForSelector('body[data-lesson="ended"]');
  const lines = await page.evaluate(() => window.spokenLines);
  const starts = lines.flatMap((line, at) => (line.startsWith('Question ') ? [lines.slice(at, at + 2)] : []));
  assert.deepEqual(starts, sums.map((sum, index) => [`Question ${index + 1}: ${sum}`, 'What is the numerator?']));
  await context.close();
});
