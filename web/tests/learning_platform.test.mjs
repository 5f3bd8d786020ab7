// The packages for learning platforms: each zip's manifest holds the elements its version of
// SCORM requires and names every file the page loads; launched in a frame of a host page that
// holds that version's API (scorm-again, standing in for a platform), the page reports the
// learner's name, each question, the score and the status of every run as its own record has
// them, in values of the version's own vocabulary and formats, and in the calls' proper order.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { answersWith, nextAsk, rightAnswers, walkLesson } from './support/lesson_page.mjs';
import { distFolder, useBrowserAndFolder } from './support/suite.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const slips = answersWith({ 1: [0, '8'], 4: [1, '=1/2'] });  // 8 of 10 right: 80 %, at the mastery score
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
    given: { core: { student_name: 'Lee, Ann', credit: 'credit' }, student_data: { mastery_score: '80' } },
    learner: 'Lee, Ann',
    allowed: [
      [/^cmi\.interactions\.\d+\.id$/, /^[A-Za-z0-9_]{1,255}$/],
      [/^cmi\.interactions\.\d+\.type$/, /^fill-in$/],
      [/^cmi\.interactions\.\d+\.student_response$/, /^.{0,255}$/s],
      [/^cmi\.interactions\.\d+\.result$/, /^(correct|wrong)$/],
      [/^cmi\.interactions\.\d+\.time$/, /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d$/],
      [/^cmi\.interactions\.\d+\.latency$/, timespan12],
      [/^cmi\.core\.score\.(raw|min|max)$/, /^(\d{1,2}|100)$/],
      [/^cmi\.core\.lesson_status$/, /^(passed|failed|completed|incomplete)$/],
      [/^cmi\.core\.session_time$/, timespan12],
      [/^cmi\.core\.exit$/, /^(suspend|)$/],
      [/^cmi\.core\.lesson_location$/, /^.{1,255}$/],
      [/^cmi\.suspend_data$/, /^.{1,4096}$/s],
    ],
    response: (answers) => answers.join(','),
    wrong: 'wrong',
    score: 'cmi.core.score',
    status: (finished, percent) => ({ 'cmi.core.lesson_status': !finished ? 'incomplete' : percent >= 80 ? 'passed' : 'failed' }),
    get platformRules() { return this.status; },
    platformStatus: (cmi) => ({ 'cmi.core.lesson_status': cmi.core.lesson_status }),
    resumed: (cmi) => ({ ...cmi, core: { ...cmi.core, entry: 'resume', exit: '', session_time: '' } }),
  },
  scorm2004: {
    library: 'scorm2004.js', apiClass: 'Scorm2004API', apiName: 'API_1484_11',
    calls: { start: 'Initialize', set: 'SetValue', commit: 'Commit', end: 'Terminate', error: 'GetLastError' },
    given: { learner_name: 'Ann Lee', scaled_passing_score: '0.8' },
    learner: 'Ann Lee',
    allowed: [
      [/^cmi\.interactions\.\d+\.id$/, /^[A-Za-z0-9_]{1,4000}$/],
      [/^cmi\.interactions\.\d+\.type$/, /^fill-in$/],
      [/^cmi\.interactions\.\d+\.learner_response$/, /^(.{0,250})(\[,\].{0,250}){0,9}$/s],
      [/^cmi\.interactions\.\d+\.result$/, /^(correct|incorrect)$/],
      [/^cmi\.interactions\.\d+\.timestamp$/, /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/],
      [/^cmi\.interactions\.\d+\.latency$/, duration2004],
      [/^cmi\.score\.(raw|min|max)$/, /^(\d{1,2}|100)$/],
      [/^cmi\.score\.scaled$/, /^(0(\.\d+)?|1)$/],
      [/^cmi\.completion_status$/, /^(completed|incomplete)$/],
      [/^cmi\.success_status$/, /^(passed|failed|unknown)$/],
      [/^cmi\.session_time$/, duration2004],
      [/^cmi\.exit$/, /^(suspend|normal)$/],
      [/^cmi\.location$/, /^.{1,1000}$/],
      [/^cmi\.suspend_data$/, /^.{1,64000}$/s],
    ],
    response: (answers) => answers.join('[,]'),
    wrong: 'incorrect',
    score: 'cmi.score',
    status: (finished, percent) => ({
      'cmi.completion_status': finished ? 'completed' : 'incomplete',
      ...(finished ? { 'cmi.success_status': percent >= 80 ? 'passed' : 'failed' } : {}),
    }),
    platformRules: (finished, percent) => ({
      'cmi.completion_status': finished ? 'completed' : 'incomplete',
      'cmi.success_status': !finished ? 'unknown' : percent >= 80 ? 'passed' : 'failed',
    }),
    platformStatus: (cmi) => ({ 'cmi.completion_status': cmi.completion_status, 'cmi.success_status': cmi.success_status }),
    resumed: (cmi) => ({ ...cmi, entry: 'resume', exit: '', session_time: '' }),
  },
};

// A host page: the version's API as a platform holds it, every call to it logged in
// window.platformCalls, and the package's launch page in a frame.
const hostScript = `
  const query = new URLSearchParams(location.search);
  const version = JSON.parse(query.get('version'));
  // As a platform applying the standard's rules: a 1.2 raw score against the mastery score.
  const api = new window[version.apiClass]({ logLevel: 5, mastery_override: true });
  window.platformApi = api;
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

const shared = useBrowserAndFolder('lesson-platforms-', (folder) => {
  for (const [name, version] of Object.entries(versions)) {
    execFileSync('python3', ['-m', 'zipfile', '-e', path.join(distFolder, `fractions-lesson-${name}.zip`), path.join(folder, name)]);
    copyFileSync(path.join(here, 'node_modules/scorm-again/dist', version.library), path.join(folder, version.library));
    writeFileSync(path.join(folder, `${name}-host.html`), `<!DOCTYPE html><meta charset="utf-8"><link rel="icon" href="data:,">
      <iframe id="activity" width="700" height="600"></iframe>
      <script src="${version.library}"></script><script src="host.js"></script>`);
  }
  writeFileSync(path.join(folder, 'host.js'), hostScript);
});

// The launch page in a new host page, at the cover, and what drives the lesson in its frame.
async function launch(context, name, start, given, { onCover = async () => {}, run = '' } = {}) {
  const version = versions[name];
  const page = await context.newPage();
  const query = new URLSearchParams({
    version: JSON.stringify(version), launch: `${name}/index.html?nowait${run}&clock=${encodeURIComponent(start)}`,
    ...(given ? { given: JSON.stringify(given) } : {}),
  });
  await page.goto(`${shared.server.url}${name}-host.html?${query}`);
  const frame = await (await page.waitForSelector('#activity')).contentFrame();
  await frame.waitForSelector('body[data-lesson="cover"]');
  await onCover(frame);
  await frame.click('#cover-prompt');
  const lesson = { waitForFunction: (...values) => frame.waitForFunction(...values), keyboard: page.keyboard };
  return { page, frame, lesson };
}

// Answers as `answers` has it until the platform has `count` questions of this launch, and
// presses ESC at the pause after the last of them.
async function leaveAfterQuestions(run, count, answers = rightAnswers) {
  let typed = 0;
  for (let seen = 0; ;) {
    const ask = await nextAsk(run.lesson, seen);
    seen = ask.asks;
    if (ask.kind === 'key') {
      const marked = await run.page.evaluate(() => window.platformCalls
        .filter((call) => call.role === 'set' && /^cmi\.interactions\.\d+\.result$/.test(call.values[0])).length);
      if (marked >= count) break;
      await run.lesson.keyboard.press('k');
    } else {
      await run.lesson.keyboard.type(answers[typed++]);
      await run.lesson.keyboard.press('Enter');
    }
  }
  await run.lesson.keyboard.press('Escape');
  await run.frame.waitForSelector('body[data-lesson="ended"]');
}

// What the platform holds of the attempt now, in its own terms.
const platformState = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.platformApi.cmi)));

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

  // A score only for a run that reached it: the percentage its score screen shows.
  const percent = Number(end.percent);
  const scoreSet = [...stored.keys()].filter((element) => element.startsWith(`${version.score}.`));
  if (finished) {
    assert.equal(value(`${version.score}.raw`), String(percent));
    assert.equal(value(`${version.score}.min`), '0');
    assert.equal(value(`${version.score}.max`), '100');
    if (name === 'scorm2004') assert.equal(Number(value('cmi.score.scaled')), percent / 100);
  } else {
    assert.deepEqual(scoreSet, [], 'no score for a run left before it');
    assert.equal(value(name === 'scorm12' ? 'cmi.core.exit' : 'cmi.exit'), 'suspend');
  }
  const lastInteraction = Math.max(-1, ...[...stored].filter(([element]) => element.startsWith('cmi.interactions')).map(([, set]) => set.index));
  for (const [element, status] of Object.entries(version.status(finished, percent))) {
    assert.equal(value(element), status, element);
    assert.ok(stored.get(element).index > lastInteraction, `${element} only at the end`);
    assert.equal(calls.filter((call) => call.values[0] === element).length, 1, `${element} set once`);
  }
  assert.ok(stored.has(name === 'scorm12' ? 'cmi.core.session_time' : 'cmi.session_time'));
}

for (const name of Object.keys(versions)) {
  test(`${name}: 8 of 10 at mastery 80, ESC after two questions and a closed frame, as the record and the platform have them`, async () => {
    const version = versions[name];
    const context = await shared.browser.newContext();
    const first = await launch(context, name, starts[0], version.given);
    await walkLesson(first.lesson, { answers: slips });
    await first.frame.waitForSelector('body[data-lesson="ended"]');
    const firstCalls = await platformCalls(first.page);

    const firstState = await platformState(first.page);

    // Left by ESC after two questions, both right: the attempt is not done, and not failed.
    const second = await launch(context, name, starts[1], version.given);
    await leaveAfterQuestions(second, 2);
    const secondCalls = await platformCalls(second.page);
    const secondState = await platformState(second.page);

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
    assert.deepEqual(version.platformStatus(firstState), version.platformRules(true, 80), '8 of 10 at mastery 80 as the platform rules');
    assert.deepEqual(version.platformStatus(secondState), version.platformRules(false), 'left after two as the platform rules');
    assert.equal(runs.get(starts[1]).at(-1).ended, 'escape');
    assert.equal(runs.get(starts[2]).at(-1).ended, 'page-closed');
    assert.equal(runs.get(starts[3])[0].pupil, '', 'outside a platform the plain page, unnamed');
    assert.deepEqual(shared.server.missing, [], 'every file the page loads is in the zip');
    await context.close();
  });
}

const setValues = (calls, pattern) => Object.fromEntries(calls.filter((call) => call.role === 'set' && pattern.test(call.values[0]))
  .map((call) => call.values));
const gradeElements = /^cmi\.(core\.)?(score\.|lesson_status|completion_status|success_status)/;

for (const name of Object.keys(versions)) {
  test(`${name}: a practice question's response gives each answer as typed with its slips' names`, async () => {
    const version = versions[name];
    const context = await shared.browser.newContext();
    // Seed 1 starts with 6 1/3 - 1 2/3: 11 borrows ten, 4 is the one more try, 2/3 is right
    // and 0 wholes is no slip the tutor knows; the question then ends, and ESC at its pause.
    const run = await launch(context, name, starts[0], version.given, { run: '&practice&seed=1' });
    await leaveAfterQuestions(run, 1, ['11', '4', '2/3', '0']);
    const responses = setValues(await platformCalls(run.page), /^cmi\.interactions\.0\.(student|learner)_response$/);
    assert.deepEqual(Object.values(responses), [version.response(['11 (borrowed-ten)', '4', '2/3', '0 (unknown)'])]);
    await context.close();
  });
}

for (const name of Object.keys(versions)) {
  test(`${name}: a relaunch with entry=resume goes on at the next question, its interactions after the first launch's`, async () => {
    const version = versions[name];
    const context = await shared.browser.newContext();
    const first = await launch(context, name, starts[0], version.given);
    await leaveAfterQuestions(first, 2, answersWith({ 2: [0, '1'] }));
    const stored = version.resumed(await platformState(first.page));

    const second = await launch(context, name, starts[1], stored, {
      onCover: async (frame) => assert.ok(await frame.isVisible('#go-on'), 'the cover offers to go on'),
    });
    const ask = await nextAsk(second.lesson, 0);
    assert.equal(ask.kind, 'answer', 'no pause of the title or the examples again');
    assert.equal(await second.frame.getAttribute('#surface', 'aria-label'), 'Question 3: 6 5/12 minus 3 7/12');
    await walkLesson(second.lesson, { answers: rightAnswers.slice(3 + 4) });
    await second.frame.waitForSelector('body[data-lesson="ended"]');
    const calls = await platformCalls(second.page);
    const ids = setValues(calls, /^cmi\.interactions\.\d+\.id$/);
    assert.deepEqual(Object.keys(ids), [2, 3, 4, 5, 6, 7, 8, 9].map((index) => `cmi.interactions.${index}.id`), 'after the two stored');
    assert.deepEqual(Object.values(ids), [3, 4, 5, 6, 7, 8, 9, 10].map((question) => `question_${question}`));
    // The attempt's whole tally: question 2 wrong in the first launch, the rest right.
    assert.equal(setValues(calls, /score\.raw$/)[`${version.score}.raw`], '90');
    const state = await platformState(second.page);
    assert.deepEqual(version.platformStatus(state), version.platformRules(true, 90));
    assert.equal(Object.keys(state.interactions).length, 10);

    const [download] = await Promise.all([second.page.waitForEvent('download'),
      second.frame.click('#download-results')]);
    const runs = runsOfRecord(readFileSync(await download.path(), 'utf8'));
    const resumedRows = runs.get(starts[1]);
    assert.deepEqual(resumedRows.filter((row) => row.row === 'question').map((row) => row.question), ['3', '4', '5', '6', '7', '8', '9', '10']);
    assert.deepEqual([resumedRows.at(-1).questions_tried, resumedRows.at(-1).questions_correct], ['10', '9']);
    await context.close();
  });
}

// Launches that give no grade, or must not change the one the attempt has.
const gradelessLaunches = [
  {
    label: 'a review', whole: true, interactions: false,
    given: { scorm12: { core: { lesson_mode: 'review', credit: 'credit', lesson_status: 'failed' } }, scorm2004: { mode: 'review', success_status: 'failed' } },
    grades: { scorm12: {}, scorm2004: {} },
  },
  {
    label: 'a launch without credit', whole: true, interactions: true,
    given: { scorm12: { core: { credit: 'no-credit' }, student_data: { mastery_score: '80' } }, scorm2004: { credit: 'no-credit', scaled_passing_score: '0.8' } },
    grades: { scorm12: { 'cmi.core.lesson_status': 'completed' }, scorm2004: { 'cmi.completion_status': 'completed' } },
  },
  {
    label: 'a passed attempt left early', whole: false, interactions: true,
    given: {
      scorm12: { core: { credit: 'credit', lesson_status: 'passed' }, student_data: { mastery_score: '80' } },
      scorm2004: { completion_status: 'completed', success_status: 'passed', scaled_passing_score: '0.8' },
    },
    grades: { scorm12: {}, scorm2004: {} },
  },
];

for (const name of Object.keys(versions)) {
  test(`${name}: a review, a launch without credit and a passed attempt left early report no grade`, async () => {
    const context = await shared.browser.newContext();
    for (const [index, launchCase] of gradelessLaunches.entries()) {
      const run = await launch(context, name, starts[index], launchCase.given[name]);
      if (launchCase.whole) {
        await walkLesson(run.lesson, { answers: slips });
        await run.frame.waitForSelector('body[data-lesson="ended"]');
      } else {
        await leaveAfterQuestions(run, 1);
      }
      await run.page.waitForFunction(() => window.platformCalls.some((call) => call.role === 'end'));
      const calls = await platformCalls(run.page);
      assert.ok(calls.every((call) => call.result === 'true'), launchCase.label);
      assert.deepEqual(setValues(calls, gradeElements), launchCase.grades[name], launchCase.label);
      assert.equal(Object.keys(setValues(calls, /^cmi\.interactions\./)).length > 0, launchCase.interactions, launchCase.label);
      await run.page.close();
    }
    await context.close();
  });
}

// The elements each version's package must have (the schemas themselves are not at hand), a
// default passing score, and a file for each one the page loads.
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
    // A passing score a teacher may change, and why the schema files are not in the zip.
    assert.match(manifest, name === 'scorm12' ? /<\/title>\s*(<!--[^>]*-->\s*)?<adlcp:masteryscore>80<\/adlcp:masteryscore>\s*<\/item>/
      : /<imsss:primaryObjective [^>]*satisfiedByMeasure="true">\s*<imsss:minNormalizedMeasure>0\.8<\/imsss:minNormalizedMeasure>/, name);
    assert.ok(listed.some((file) => file.endsWith('.xsd')) || /<!-- The schema files [^>]* not in this package/.test(manifest), name);
    assert.equal(manifest.match(/identifierref="(\w+)"/)[1], 'lesson_page', `${name}: the item is the resource`);
    assert.match(manifest, /^<\?xml version="1.0" encoding="UTF-8"\?>/);
  }
});
