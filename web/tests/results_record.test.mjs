// The teacher's record in the page: kept in the browser's storage across reloads, downloaded as
// the file the desktop lesson writes for the same keys, cleared only when asked twice, and a
// lesson that goes on the same when the storage is blocked.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { answersWith, nextAsk, openLesson, walkLesson } from './support/lesson_page.mjs';
import { replayFrames } from './support/replay_frames.mjs';
import { replayRecord } from './support/replay_record.mjs';
import { useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const escape = '\x1b';
const firstStart = '2026-12-22T09:00:00+01:00';
const secondStart = '2026-12-22T10:15:00+01:00';
// Wrong at question 1's first stage, question 4's second (a text a spreadsheet would run) and
// question 9's third.
const slips = answersWith({ 1: [0, '8'], 4: [1, '=1/2'], 9: [2, '1'] });

const address = (query) => `${shared.server.url}?nowait&${new URLSearchParams(query)}`;

async function download(page) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click('#download-results')]);
  assert.equal(file.suggestedFilename(), 'results.csv');
  return readFileSync(await file.path());
}

async function escapeAtTitle(page) {
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
}

test('a lesson, a run cut by a reload and one more download as the replay tool\'s record of the same keys', async () => {
  const context = await shared.browser.newContext();
  const { page } = await openLesson(context, address({ clock: firstStart, pupil: 'Ann Lee' }));
  await page.keyboard.press('Enter');
  const firstKeys = await walkLesson(page, { answers: slips });
  await page.waitForSelector('body[data-lesson="ended"]');

  await page.goto(address({ clock: secondStart, pupil: 'Ann Lee' }));
  await page.waitForSelector('body[data-lesson="cover"]');
  await page.keyboard.press('Enter');
  const secondKeys = await walkLesson(page, { stopAfter: 30, answers: slips });  // into question 4
  await page.reload();
  await page.waitForSelector('body[data-lesson="cover"]');
  // The same address gives the same start: the replay tool is given it twice too.
  await escapeAtTitle(page);
  const downloaded = await download(page);

  const replayed = replayRecord([
    { keys: firstKeys, clock: firstStart, pupil: 'Ann Lee' },
    { keys: secondKeys, clock: secondStart, pupil: 'Ann Lee' },
    { keys: escape, clock: secondStart, pupil: 'Ann Lee' },
  ]).toString('utf8');
  // The replay tool's keys run out where the page was reloaded: the one word that differs.
  const expected = replayed.replace(',input-ended,', ',page-closed,');
  assert.notEqual(expected, replayed);
  assert.equal(downloaded.toString('utf8'), expected);
  assert.match(expected, /,'=1\/2,wrong,/, 'the formula guard, as the desktop writes it');
  await context.close();
});

test('blocked storage gives one notice, the whole lesson as the replay shows it, and this page\'s run to download', async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', {
      configurable: true,
      get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
    });
  });
  const { page, errors } = await openLesson(context, address({ clock: firstStart }));
  await page.keyboard.press('Enter');
  const keys = await walkLesson(page, { answers: slips });
  await page.waitForSelector('body[data-lesson="ended"]');
  assert.equal(await page.locator('#record-notice:visible').count(), 1);
  assert.match(await page.textContent('#record-notice'), /cannot keep the results/);
  const shown = await page.evaluate(() => window.lessonFrames);
  assert.deepEqual(shown, replayFrames(keys).frames);
  assert.equal((await download(page)).toString('utf8'), replayRecord([{ keys, clock: firstStart }]).toString('utf8'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the cover\'s name field: a name the record refuses says why, a good one names the run and is not offered to the next', async () => {
  const context = await shared.browser.newContext();
  const { page } = await openLesson(context, address({ clock: firstStart }));
  const field = page.locator('#pupil-name');
  await field.fill('x'.repeat(65));
  await field.press('Enter');
  assert.match(await page.textContent('#pupil-problem'), /longer than 64 characters/);
  assert.equal(await page.evaluate(() => document.body.dataset.lesson), 'cover');
  await field.fill('Zoë, "Z" Ng');
  await field.press('Enter');
  await nextAsk(page, 0);
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  const expected = replayRecord([{ keys: escape, clock: firstStart, pupil: 'Zoë, "Z" Ng' }]);
  assert.equal((await download(page)).toString('utf8'), expected.toString('utf8'));

  // On a shared browser the next pupil is not offered it, by the page or by the browser.
  await page.goto(address({ clock: secondStart }));
  await page.waitForSelector('body[data-lesson="cover"]');
  assert.equal(await field.inputValue(), '');
  assert.equal(await field.getAttribute('autocomplete'), 'off');
  await context.close();
});

test('clearing the results asks first, by keyboard or tap, and then leaves nothing to download', async () => {
  const context = await shared.browser.newContext({ hasTouch: true });
  const { page } = await openLesson(context, address({ clock: firstStart, pupil: 'Ben' }));
  await escapeAtTitle(page);
  // Tab along the row to "Clear results", the last of it; the question's own default keeps.
  for (let tabs = 0; tabs < 4; tabs += 1) await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Clear results');
  await page.keyboard.press('Enter');
  assert.ok(await page.isVisible('#clear-confirm'));
  await page.keyboard.press('Enter');
  assert.ok(!(await page.isVisible('#clear-confirm')));
  assert.ok(await page.isEnabled('#download-results'), 'kept when the question was answered no');

  await page.tap('#clear-results');
  await page.tap('#clear-confirmed');
  await page.waitForSelector('#download-results:disabled');
  await page.goto(address({ clock: secondStart, pupil: 'Ben' }));
  await page.waitForSelector('body[data-lesson="cover"]');
  await escapeAtTitle(page);
  const expected = replayRecord([{ keys: escape, clock: secondStart, pupil: 'Ben' }]);
  assert.equal((await download(page)).toString('utf8'), expected.toString('utf8'));
  await context.close();
});

test('rows kept in localStorage go into the record only as whole rows of its format, after its header', async () => {
  const thisRun = { keys: escape, clock: firstStart, pupil: 'Ben' };
  const keptRun = { keys: escape, clock: secondStart, pupil: 'Kept' };
  const alone = replayRecord([thisRun]).toString('utf8');
  const both = replayRecord([keptRun, thisRun]).toString('utf8');
  const kept = replayRecord([keptRun]).toString('utf8');
  const header = kept.slice(0, kept.indexOf('\r\n') + 2);
  const row = kept.slice(header.length);
  const fields = row.slice(0, -2).split(',');
  const asKept = (rows) => JSON.stringify({ after: 0, rows });
  const cases = [
    { what: 'the header and a whole row', stored: asKept(header + row), expected: both },
    { what: 'a whole row without the header', stored: asKept(row), expected: both },
    { what: 'a whole row among lines that are none', expected: both, noted: true,
      stored: asKept(`${header}not a row\r\n${row}<script>alert(1)</script>`) },
    { what: 'another format\'s number', expected: alone, noted: true,
      stored: asKept(`${['9', ...fields.slice(1)].join(',')}\r\n`) },
    { what: 'a column too few', expected: alone, noted: true, stored: asKept(`${fields.slice(1).join(',')}\r\n`) },
    { what: 'a quote left open', expected: alone, noted: true, stored: asKept(`${fields.join(',')},"\r\n`) },
    { what: 'a row without its line end', expected: alone, noted: true, stored: asKept(row.slice(0, -2)) },
    { what: 'no JSON', expected: alone, noted: true, stored: 'rows' },
    { what: 'JSON of another shape', expected: alone, noted: true, stored: JSON.stringify({ after: '0', rows: [row] }) },
  ];
  for (const { what, stored, expected, noted = false } of cases) {
    const context = await shared.browser.newContext();
    // As a page of the same origin could have left it while the lesson's page was closed.
    await context.addInitScript(([key, value]) => localStorage.setItem(key, value),
      ['fractions-lesson-unsaved-rows', stored]);
    const notes = [];
    const { page, errors } = await openLesson(context, address({ clock: firstStart, pupil: 'Ben' }));
    page.on('console', (message) => { if (message.type() === 'warning') notes.push(message.text()); });
    await escapeAtTitle(page);
    assert.equal((await download(page)).toString('utf8'), expected, what);
    assert.deepEqual(errors, [], what);
    assert.equal(notes.some((note) => /kept from a page that was closed/.test(note)), noted, `${what}: ${notes}`);
    await context.close();
  }
});
