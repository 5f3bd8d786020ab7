// Two tabs of the page at once keep one record between them: each tab's write-out takes in
// the rows the other stored, so every row of both runs is in the stored record, each run's
// rows as the replay tool writes them for the same keys.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { answersWith, nextAsk, openLesson, rightAnswers } from './support/lesson_page.mjs';
import { replayRecord } from './support/replay_record.mjs';
import { useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const address = (clock) => `${shared.server.url}?nowait&${new URLSearchParams({ clock })}`;
const recordRows = (bytes) => bytes.toString('utf8').split('\r\n').filter(Boolean);

// A pupil at one tab, who answers one ask at a time when it is their turn.
function pupilAt(page, answers) {
  const walk = { page, answers, typed: 0, seen: 0, keys: '', ended: false };
  walk.step = async () => {
    const ask = await nextAsk(page, walk.seen);
    walk.seen = ask.asks;
    if (ask.kind === 'ended') {
      walk.ended = true;
    } else if (ask.kind === 'key') {
      await page.keyboard.press('k');
      walk.keys += 'k';
    } else {
      const answer = answers[walk.typed++];
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
      walk.keys += `${answer}\n`;
    }
  };
  return walk;
}

test('two tabs played in turn both reach the stored record, every row of each run', async () => {
  const context = await shared.browser.newContext();
  const starts = ['2026-12-22T09:00:00+01:00', '2026-12-22T09:05:00+01:00'];
  const answers = [answersWith({ 2: [1, '3/8'] }), rightAnswers];
  const pupils = [];
  for (const [index, start] of starts.entries()) {
    const { page } = await openLesson(context, address(start));
    await page.keyboard.press('Enter');
    pupils.push(pupilAt(page, answers[index]));
  }
  while (pupils.some((pupil) => !pupil.ended))
    for (const pupil of pupils) if (!pupil.ended) await pupil.step();

  // What the browser keeps, as a new tab finds it.
  const { page } = await openLesson(context, address('2026-12-22T09:30:00+01:00'));
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  const [file] = await Promise.all([page.waitForEvent('download'), page.click('#download-results')]);
  const stored = recordRows(readFileSync(await file.path()));

  for (const [index, pupil] of pupils.entries()) {
    const [header, ...rows] = recordRows(replayRecord([{ keys: pupil.keys, clock: starts[index] }]));
    assert.equal(stored[0], header);
    assert.deepEqual(stored.filter((row) => rows[0].split(',')[1] === row.split(',')[1]), rows, `the run started ${starts[index]}`);
  }
  assert.equal(stored.length, 1 + 2 * 11 + 1, 'the header, each run\'s ten questions and its end, and the new tab\'s end');
  await context.close();
});
