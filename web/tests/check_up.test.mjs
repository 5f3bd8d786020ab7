// The check-up in the page: ?check-up runs its twenty items instead of the lesson, and the
// record the page keeps is the replay tool's for the same keys, the skills in its end row.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { openLesson, walkLesson } from './support/lesson_page.mjs';
import { replayRecord } from './support/replay_record.mjs';
import { useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const clock = '2026-12-22T09:00:00+01:00';
// Right, wrong and blank answers in the forms the marking takes.
const answers = ['11/12', '3/8', '1', '0', '1 1/5', '2/7', ' 4/5 ', '0', '', '7/4',
  '1', '5/4', '13/24', '2/5', '5/3', '3 1/7', '4 4/5', '1 3/10', '5/3', '2'];

test('?check-up runs the check-up, kept in the record as the replay tool keeps it', async () => {
  const context = await shared.browser.newContext();
  const url = `${shared.server.url}?nowait&check-up&${new URLSearchParams({ clock, pupil: 'Ann' })}`;
  const { page, errors } = await openLesson(context, url);
  await page.keyboard.press('Enter');
  const keys = await walkLesson(page, { answers });
  await page.waitForSelector('body[data-lesson="ended"]');
  const [file] = await Promise.all([page.waitForEvent('download'), page.click('#download-results')]);
  const downloaded = readFileSync(await file.path()).toString('utf8');
  const replayed = replayRecord([{ keys, clock, pupil: 'Ann', more: ['--check-up'] }]).toString('utf8');
  assert.equal(downloaded, replayed);
  const rows = downloaded.trim().split('\r\n');
  assert.equal(rows.filter((row) => row.includes(',check-up,')).length, 20);
  assert.match(rows.at(-1), /,end,.*,finished,show_check_up_end,20,\d+,.*(,[01]\.\d\d( [01]\.\d\d){7})$/);
  assert.deepEqual(errors, []);
  await context.close();
});
