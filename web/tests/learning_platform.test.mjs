// The packages for learning platforms: each zip's manifest holds the elements its version of
// SCORM requires and names every file the page loads; launched in a frame of a host page that
// holds that version's API (scorm-again, standing in for a platform), the page reports the
// learner's name, each question, the score and the status of every run as its own record has
// them, in values of the version's own vocabulary and formats, and in the calls' proper order.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { launchChromium } from './support/browser.mjs';
import { answersWith, nextAsk, walkLesson } from './support/lesson_page.mjs';
import { startPageServer } from './support/page_server.mjs';
import { distFolder } from './support/suite.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const slips = answersWith({ 1: [0, '8'], 4: [1, '=1/2'], 9: [2, '1'] });  // 7 of 10 right
const starts = ['2026-12-22T09:00:00+01:00', '2026-12-22T09:30:00+01:00', '2026-12-22T10:00:00+01:00',
  '2026-12-22T10:30:00+01:00'];

const timespan12 = /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/;
const duration2004 = /^P(\d+Y)?(\d+M)?(\d+D)?(T(\d+H)?(\d+M)?(\d+(\.\d{1,2})?S)?)?$/;

// Each version as the test reads it: the API's calls, the elements the page writes with the
// values each may take (the standard's, checked here since scorm-again takes more), and what
// the host's platform gives the page.
const versions = {
  scorm12: {
    library: 'scorm12.js', apiClass: 'Scorm12API', apiName: 'API',
    calls: { start: 'LMSInitialize', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish', error: 'LMSGetLastError' },
    given: { core: { student_name: 'Lee, Ann' }, student_data: { mastery_score: '80' } },
    learner: 'Lee, Ann',
    allowed: [
      [/^cmi\.interactions\.\d+\.id$/, /^[A-Za-z0-9_]{1,255}$/],
      [/^cmi\.interactions\.\d+\.type$/, /^fill-in$/],
      [/^cmi\.interactions\.\d+\.student_response$/, /^.{0,255}$/s],
      [/^cmi\.interactions\.\d+\.result$/, /^(correct|wrong)$/],
      [/^cmi\.interactions\.\d+\.time$/, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/],
      [/^cmi\.interactions\.\d+\.latency$/, timespan12],
      [/^cmi\.core\.score\.(raw|min|max)$/, /^(\d|10)$/],
      [/^cmi\.core\.lesson_status$/, /^(passed|failed|completed|incomplete)$/],
      [/^cmi\.core\.session_time$/, timespan12],
    ],
    response: (answers) => answers.join(','),
    wrong: 'wrong',
    score: 'cmi.core.score',
    status: (finished, correct) => ({ 'cmi.core.lesson_status': !finished ? 'incomplete' : correct >= 8 ? 'passed' : 'failed' }),
  },
  scorm2004: {
    library: 'scorm2004.js', apiClass: 'Scorm2004API', apiName: 'API_1484_11',
    calls: { start: 'Initialize', set: 'SetValue', commit: 'Commit', end: 'Terminate', error: 'GetLastError' },
    given: { learner_name: 'Ann Lee', scaled_passing_score: '0.6' },
    learner: 'Ann Lee',
    allowed: [
      [/^cmi\.interactions\.\d+\.id$/, /^[A-Za-z0-9_]{1,4000}$/],
      [/^cmi\.interactions\.\d+\.type$/, /^fill-in$/],
      [/^cmi\.interactions\.\d+\.learner_response$/, /^(.{0,250})(\[,\].{0,250}){0,9}$/s],
      [/^cmi\.interactions\.\d+\.result$/, /^(correct|incorrect)$/],
      [/^cmi\.interactions\.\d+\.timestamp$/, /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/],
      [/^cmi\.interactions\.\d+\.latency$/, duration2004],
      [/^cmi\.score\.(raw|min|max)$/, /^(\d|10)$/],
      [/^cmi\.score\.scaled$/, /^(0(\.\d+)?|1)$/],
      [/^cmi\.completion_status$/, /^(completed|incomplete)$/],
      [/^cmi\.success_status$/, /^(passed|failed|unknown)$/],
      [/^cmi\.session_time$/, duration2004],
    ],
    response: (answers) => answers.join('[,]'),
    wrong: 'incorrect',
    score: 'cmi.score',
    status: (finished, correct) => ({
      'cmi.completion_status': finished ? 'completed' : 'incomplete',
      'cmi.success_status': !finished ? 'unknown' : correct >= 6 ? 'passed' : 'failed',
    }),
  },
};

// A host page: the version's API as a platform holds it, every call to it logged in
// window.platformCalls, and the package's launch page in a frame.
const hostScript = `
  const query = new URLSearchParams(location.search);
  const version = JSON.parse(query.get('version'));
  const api = new window[version.apiClass]({ logLevel: 5 });
  if (query.has('given')) api.loadFromJSON(JSON.parse(query.get('given')));
  window.platformCalls = [];
  const logged = {};
  for (const [role, name] of Object.entries(version.calls)) {
    logged[name] = (...values) => {
      const result = String(api[name](...values));
      if (role !== 'error') window.platformCalls.push({ role, values, result, error: String(api[version.calls.error]()) });
      return result;
    };
  }
  logged.LMSGetValue = logged.GetValue = (element) => api[version.apiName === 'API' ? 'LMSGetValue' : 'GetValue'](element);
  window[version.apiName] = logged;
  document.getElementById('activity').src = query.get('launch');
`;

const shared = {};
before(async () => {
  shared.folder = mkdtempSync(path.join(tmpdir(), 'lesson-platforms-'));
  for (const [name, version] of Object.entries(versions)) {
    execFileSync('python3', ['-m', 'zipfile', '-e', path.join(distFolder, `fractions-lesson-${name}.zip`),
      path.join(shared.folder, name)]);
    copyFileSync(path.join(here, 'node_modules/scorm-again/dist', version.library), path.join(shared.folder, version.library));
  }
  writeFileSync(path.join(shared.folder, 'host.js'), hostScript);
  for (const [name, version] of Object.entries(versions)) {
    writeFileSync(path.join(shared.folder, `${name}-host.html`), `<!DOCTYPE html><meta charset="utf-8"><link rel="icon" href="data:,">
      <iframe id="activity" width="700" height="600"></iframe>
      <script src="${version.library}"></script><script src="host.js"></script>`);
  }
  shared.server = await startPageServer(shared.folder);
  shared.browser = await launchChromium();
});
after(async () => {
  await shared.browser?.close();
  await shared.server?.close();
  if (shared.folder) rmSync(shared.folder, { recursive: true, force: true });
});

// The launch page in a new host page, at the cover, and what drives the lesson in its frame.
async function launch(context, name, start, given, run = '') {
  const version = versions[name];
  const page = await context.newPage();
  const query = new URLSearchParams({
    version: JSON.stringify(version), launch: `${name}/index.html?nowait${run}&clock=${encodeURIComponent(start)}`,
    ...(given ? { given: JSON.stringify(given) } : {}),
  });
  await page.goto(`${shared.server.url}${name}-host.html?${query}`);
  const frame = await (await page.waitForSelector('#activity')).contentFrame();
  await frame.waitForSelector('body[data-lesson="cover"]');
  await frame.click('#cover-prompt');
  const lesson = { waitForFunction: (...values) => frame.waitForFunction(...values), keyboard: page.keyboard };
  return { page, frame, lesson };
}

// Answers 0 until the lesson pauses after `seen` asks, and presses ESC there.
async function leaveAtNextPause(lesson, seen) {
  for (let ask = await nextAsk(lesson, seen); ask.kind === 'answer'; ask = await nextAsk(lesson, ask.asks)) {
    await lesson.keyboard.type('0');
    await lesson.keyboard.press('Enter');
  }
  await lesson.keyboard.press('Escape');
}

const platformCalls = (page) => page.evaluate(() => window.platformCalls);

// RFC 4180 fields of the record's lines, as the page writes them (no line breaks in fields).
function csvRows(text) {
  return text.split('\r\n').filter(Boolean).map((line) => {
    const fields = [];
    for (let at = 0; at <= line.length;) {
      if (line[at] === '"') {
        let field = '';
        for (at += 1; ; at += 1) {
          if (line[at] === '"' && line[at + 1] === '"') { field += '"'; at += 1; } else if (line[at] === '"') break;
          else field += line[at];
        }
        fields.push(field);
        at += 2;
      } else {
        const end = line.indexOf(',', at) === -1 ? line.length : line.indexOf(',', at);
        fields.push(line.slice(at, end));
        at = end + 1;
      }
    }
    return fields;
  });
}

// The record's rows of each run, by its start, as objects of the header's names.
function runsOfRecord(text) {
  const [header, ...rows] = csvRows(text);
  const runs = new Map();
  for (const fields of rows) {
    const row = Object.fromEntries(header.map((name, index) => [name, fields[index]]));
    runs.set(row.started, [...(runs.get(row.started) ?? []), row]);
  }
  return runs;
}

// Every value set, the calls' order, and what they stored against the run's rows.
function checkRun(name, calls, rows, { finished }) {
  const version = versions[name];
  const roles = calls.map((call) => call.role);
  assert.equal(roles[0], 'start', 'initialised first');
  assert.equal(roles.at(-1), 'end', 'terminated last');
  assert.equal(roles.filter((role) => role === 'end').length, 1, 'terminated once');
  assert.equal(roles.filter((role) => role === 'start').length, 1);
  const stored = new Map();
  calls.forEach((call, index) => {
    assert.equal(call.result, 'true', `${call.role} ${call.values.join(' ')} (error ${call.error})`);
    if (call.role !== 'set') return;
    const [element, value] = call.values;
    const rule = version.allowed.find(([pattern]) => pattern.test(element));
    assert.ok(rule, `an element the page has no cause to set: ${element}`);
    assert.match(value, rule[1], element);
    stored.set(element, { value, index });
  });
  const value = (element) => stored.get(element)?.value;

  const end = rows.find((row) => row.row === 'end');
  assert.equal(rows[0].pupil, version.learner, 'the learner\'s name is the pupil\'s');
  const marked = rows.filter((row) => row.row === 'question' && row.question_correct);
  marked.forEach((row, index) => {
    const at = `cmi.interactions.${index}.`;
    const answers = [1, 2, 3, 4].map((stage) => row[`answer_${stage}`]).filter((answer, stage) => row[`stage_${stage + 1}`])
      .map((answer) => answer.replace(/^'/, ''));
    assert.equal(value(`${at}id`), `question_${row.question}`);
    assert.equal(value(`${at}type`), 'fill-in');
    assert.equal(value(`${at}${name === 'scorm12' ? 'student_response' : 'learner_response'}`), version.response(answers));
    assert.equal(value(`${at}result`), row.question_correct === 'yes' ? 'correct' : version.wrong);
    // Committed as it ends, before the next question's.
    const committed = roles.indexOf('commit', stored.get(`${at}result`).index);
    const next = stored.get(`cmi.interactions.${index + 1}.id`)?.index ?? Infinity;
    assert.ok(committed !== -1 && committed < next, `question ${row.question} committed as it ends`);
  });
  assert.ok(!stored.has(`cmi.interactions.${marked.length}.id`), 'only the questions that ended');

  const correct = Number(end.questions_correct);
  assert.equal(value(`${version.score}.raw`), String(correct));
  assert.equal(value(`${version.score}.min`), '0');
  assert.equal(value(`${version.score}.max`), '10');
  if (name === 'scorm2004') assert.equal(Number(value('cmi.score.scaled')), correct / 10);
  const lastInteraction = Math.max(-1, ...[...stored].filter(([element]) => element.startsWith('cmi.interactions')).map(([, set]) => set.index));
  for (const [element, status] of Object.entries(version.status(finished, correct))) {
    assert.equal(value(element), status, element);
    assert.ok(stored.get(element).index > lastInteraction, `${element} only at the end`);
    assert.equal(calls.filter((call) => call.values[0] === element).length, 1, `${element} set once`);
  }
  assert.ok(stored.has(name === 'scorm12' ? 'cmi.core.session_time' : 'cmi.session_time'));
}

for (const name of Object.keys(versions)) {
  test(`${name}: a whole lesson, ESC in a second run and a closed frame in a third, as the record has them`, async () => {
    const version = versions[name];
    const context = await shared.browser.newContext();
    const first = await launch(context, name, starts[0], version.given);
    await walkLesson(first.lesson, { answers: slips });
    await first.frame.waitForSelector('body[data-lesson="ended"]');
    const firstCalls = await platformCalls(first.page);

    // Without a mastery or passing score, left by ESC in question 3.
    const second = await launch(context, name, starts[1], name === 'scorm12' ? { core: { student_name: version.learner } } : { learner_name: version.learner });
    await walkLesson(second.lesson, { stopAfter: 26, answers: slips });
    await leaveAtNextPause(second.lesson, 26);
    await second.frame.waitForSelector('body[data-lesson="ended"]');
    const secondCalls = await platformCalls(second.page);

    const third = await launch(context, name, starts[2], version.given);
    const asked = await walkLesson(third.lesson, { stopAfter: 24, answers: slips });
    assert.match(asked, /\n/, 'a question answered before the frame closes');
    await third.page.evaluate(() => document.getElementById('activity').remove());
    await third.page.waitForFunction(() => window.platformCalls.some((call) => call.role === 'end'));
    const thirdCalls = await platformCalls(third.page);

    // The same browser's record, from the plain page outside a platform.
    const plain = await context.newPage();
    await plain.goto(`${shared.server.url}${name}/index.html?nowait&clock=${encodeURIComponent(starts[3])}`);
    await plain.waitForSelector('body[data-lesson="cover"]');
    await plain.keyboard.press('Enter');
    await nextAsk(plain, 0);
    await plain.keyboard.press('Escape');
    await plain.waitForSelector('body[data-lesson="ended"]');
    const [download] = await Promise.all([plain.waitForEvent('download'), plain.click('#download-results')]);
    const runs = runsOfRecord(readFileSync(await download.path(), 'utf8'));

    assert.deepEqual([...runs.keys()], starts);
    checkRun(name, firstCalls, runs.get(starts[0]), { finished: true });
    checkRun(name, secondCalls, runs.get(starts[1]), { finished: false });
    checkRun(name, thirdCalls, runs.get(starts[2]), { finished: false });
    assert.equal(runs.get(starts[1]).at(-1).ended, 'escape');
    assert.equal(runs.get(starts[2]).at(-1).ended, 'page-closed');
    assert.equal(runs.get(starts[3])[0].pupil, '', 'outside a platform the plain page, unnamed');
    assert.deepEqual(shared.server.missing, [], 'every file the page loads is in the zip');
    await context.close();
  });
}

for (const name of Object.keys(versions)) {
  test(`${name}: a practice question's response gives each answer as typed with its slips' names`, async () => {
    const version = versions[name];
    const context = await shared.browser.newContext();
    // Seed 1 starts with 6 1/3 - 1 2/3: 11 borrows ten, 4 is the one more try, 2/3 is right
    // and 0 wholes is no slip the tutor knows; the question then ends, and ESC at its pause.
    const { page, lesson } = await launch(context, name, starts[0], version.given, '&practice&seed=1');
    const answers = ['11', '4', '2/3', '0'];
    for (let seen = 0, typed = 0; ;) {
      const ask = await nextAsk(lesson, seen);
      seen = ask.asks;
      if (ask.kind === 'key' && typed === answers.length) break;
      if (ask.kind === 'key') {
        await lesson.keyboard.press('k');
        continue;
      }
      await lesson.keyboard.type(answers[typed++]);
      await lesson.keyboard.press('Enter');
    }
    await lesson.keyboard.press('Escape');
    await page.waitForFunction(() => window.platformCalls.some((call) => call.role === 'end'));
    const responses = (await platformCalls(page)).filter((call) => call.role === 'set' &&
      call.values[0] === `cmi.interactions.0.${name === 'scorm12' ? 'student_response' : 'learner_response'}`);
    assert.deepEqual(responses.map((call) => call.values[1]),
      [version.response(['11 (borrowed-ten)', '4', '2/3', '0 (unknown)'])]);
    await context.close();
  });
}

// The elements each version's package must have (the schemas themselves are not at hand), and
// a file for each one the page loads.
test('each manifest has its version\'s required elements and names every file of its zip, the page among them', () => {
  const schemaVersions = { scorm12: '1.2', scorm2004: '2004 4th Edition' };
  const page = readFileSync(path.join(distFolder, 'index.html'), 'utf8');
  const loaded = ['index.html', 'lesson.wasm', 'lesson.data',
    ...[...page.matchAll(/<(?:script src|link rel="stylesheet" href)="([^"]+)"/g)].map((match) => match[1])];
  for (const name of Object.keys(versions)) {
    const zip = path.join(distFolder, `fractions-lesson-${name}.zip`);
    const listed = execFileSync('python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', zip])
      .toString().trim().split('\n');
    const manifest = execFileSync('python3', ['-c', 'import sys, zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read("imsmanifest.xml").decode())', zip]).toString();
    assert.equal(listed[0], 'imsmanifest.xml', `${name}: the manifest at the zip's root`);
    for (const file of loaded) assert.ok(listed.includes(file), `${name} holds ${file}`);
    const files = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((match) => match[1]);
    assert.deepEqual(files.sort(), listed.filter((file) => file !== 'imsmanifest.xml').sort(), `${name}: each file named`);
    const required = [
      /<manifest [^>]*identifier="[A-Za-z0-9_]+"/,
      name === 'scorm12' ? /xmlns="http:\/\/www\.imsproject\.org\/xsd\/imscp_rootv1p1p2"/ : /xmlns="http:\/\/www\.imsglobal\.org\/xsd\/imscp_v1p1"/,
      name === 'scorm12' ? /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_rootv1p2"/ : /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_v1p3"/,
      /<metadata>\s*<schema>ADL SCORM<\/schema>/,
      new RegExp(`<schemaversion>${schemaVersions[name]}</schemaversion>`),
      /<organizations default="(\w+)">\s*<organization identifier="\1">\s*<title>[^<]+<\/title>/,
      /<item identifier="\w+" identifierref="(\w+)"[^>]*>\s*<title>[^<]+<\/title>/,
      new RegExp(`<resource identifier="lesson_page" type="webcontent" adlcp:${name === 'scorm12' ? 'scormtype' : 'scormType'}="sco" href="index.html">`),
    ];
    for (const element of required) assert.match(manifest, element, name);
    assert.equal(manifest.match(/identifierref="(\w+)"/)[1], 'lesson_page', `${name}: the item is the resource`);
    assert.match(manifest, /^<\?xml version="1.0" encoding="UTF-8"\?>/);
  }
});
