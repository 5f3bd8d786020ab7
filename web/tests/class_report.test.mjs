// The class report as a teacher opens it: a file from the replay tool's --results-report,
// opened in Chromium with every network request refused and scripts off. Its numbers, read
// from the page, equal those of the lesson's --results-summary of the same record, and a
// pupil's name and answer made of markup show as the characters typed.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { launchChromium } from './support/browser.mjs';
import { replayTool } from './support/replay_frames.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const lessonProgram = process.env.LESSON ?? path.join(repository, 'build/lesson');
const allRight = readFileSync(path.join(repository, 'tests/all_right.keys'), 'latin1');

const hostileName = '<b>Ann</b> & "Co"';
const hostileAnswer = '<img src=x onerror=alert(1)>';
// Question 2 answered with markup at its first stage: the question ends there.
const question2 = '11\n6/8\n1\n1 3/4\n';
const runs = [
  { pupil: hostileName, clock: '2026-12-21T09:00:00+01:00', keys: allRight.replace(question2, `${hostileAnswer}\n`) },
  { pupil: hostileName, clock: '2026-12-22T09:00:00+01:00', keys: allRight },
  { pupil: 'Ben', clock: '2026-12-22T09:30:00+01:00', keys: allRight.replace(question2, '9\n') },
  // Left by ESC at question 3's closing pause.
  { pupil: 'Ben', clock: '2026-12-22T10:00:00+01:00', keys: allRight.slice(0, allRight.indexOf('k13')) + '\x1b' },
];

let folder;
let browser;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'class-report-'));
  for (const run of runs) {
    const replay = spawnSync(replayTool, ['--results', path.join(folder, 'record.csv'), '--clock', run.clock,
      '--pupil', run.pupil], { input: Buffer.from(run.keys, 'latin1') });
    assert.ok(replay.status === 0 || replay.status === 1, replay.stderr.toString());
  }
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// The summary's blocks: each title ("Ben", "Ben: practice") with its rows' cells.
function summaryBlocks(text) {
  return text.trimEnd().split('\n\n').map((block) => {
    const [title, , ...rows] = block.split('\n');
    return { title, rows: rows.map((row) => row.trim().split(/ {2,}/)) };
  });
}

test('the report opens without a network, and its numbers are the summary\'s', async () => {
  const report = path.join(folder, 'report.html');
  const made = spawnSync(replayTool, ['--results-report', path.join(folder, 'record.csv'), '--output', report]);
  assert.equal(made.status, 0, made.stderr.toString());
  const summary = spawnSync(lessonProgram, ['--results-summary', path.join(folder, 'record.csv')]);
  assert.equal(summary.status, 0, summary.stderr.toString());

  const context = await browser.newContext({ javaScriptEnabled: false });
  const requested = [];
  await context.route('**/*', (route) => {
    requested.push(route.request().url());
    return route.request().url() === pathToFileURL(report).href ? route.continue() : route.abort();
  });
  const page = await context.newPage();
  await page.goto(pathToFileURL(report).href);
  assert.deepEqual(requested, [pathToFileURL(report).href], 'the report loads nothing else');
  assert.equal(await page.locator('script, img, link, iframe, object').count(), 0);

  const fromPage = await page.$$eval('section.pupil', (sections) => sections.flatMap((section) => {
    const name = section.querySelector('h2').textContent;
    return [...section.querySelectorAll('table.runs')].map((table) => ({
      title: table.classList.contains('practice') ? `${name}: practice` : name,
      rows: [...table.querySelectorAll('tbody tr')].map((row) => [...row.cells].map((cell) => cell.textContent)),
    }));
  }));
  assert.deepEqual(fromPage, summaryBlocks(summary.stdout.toString()));
  assert.equal(fromPage.length, 2);
  assert.deepEqual(fromPage[1].rows.map((row) => row[2]), ['9 of 10', '3 of 3']);

  // Question 2's first stage: two slips in four runs, each wrong answer with its count.
  assert.equal(await page.locator('td[data-question="2"][data-stage="1"]').textContent(), '2 of 4');
  const wrong = await page.locator('table.wrong tr', { hasText: hostileAnswer }).locator('td').allTextContents();
  assert.deepEqual(wrong, ['2', '1', `9 × 1, ${hostileAnswer} × 1`]);
  await context.close();
});

test('a name and an answer made of markup show as the characters typed', async () => {
  const report = path.join(folder, 'report.html');
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(pathToFileURL(report).href);
  assert.equal(await page.locator('section.pupil h2').first().textContent(), hostileName);
  assert.equal(await page.locator('section.pupil h2 b').count(), 0);
  assert.equal(await page.locator('.answer', { hasText: hostileAnswer }).count(), 1);
  assert.equal(await page.locator('img').count(), 0);
  await context.close();
});
