// The values the page gives a learning platform, at the edges of each SCORM version's formats,
// and what it does with a value the platform refuses (web/lesson_platform.js on its own, with
// a stand-in API: no browser).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

const source = readFileSync(new URL('../lesson_platform.js', import.meta.url), 'utf8');

// A fresh copy of the script, its console's warnings kept.
function loadPlatform() {
  const warnings = [];
  const context = vm.createContext({ console: { warn: (line) => warnings.push(line) } });
  vm.runInContext(source, context);
  const versions = vm.runInContext('scormVersions', context);
  const version = (apiName) => versions.find((each) => each.apiName === apiName);
  return { context, warnings, scorm2004: version('API_1484_11'), scorm12: version('API') };
}

// A platform's API of either version: every call answers "true" but a SetValue of an element
// in `refused`, which answers "false" and leaves `errorCode` as the last error.
function standInWindow(apiName, { refused = [], errorCode = '405', given = {} } = {}) {
  const set = {};
  let lastError = '0';
  const answer = (ok) => {
    lastError = ok ? '0' : errorCode;
    return ok ? 'true' : 'false';
  };
  const api = {};
  const calls = apiName === 'API'
    ? ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish', 'LMSGetLastError']
    : ['Initialize', 'GetValue', 'SetValue', 'Commit', 'Terminate', 'GetLastError'];
  const [start, get, setValue, commit, end, getLastError] = calls;
  api[start] = () => answer(true);
  api[get] = (element) => given[element] ?? '';
  api[setValue] = (element, value) => {
    if (refused.includes(element)) return answer(false);
    set[element] = value;
    return answer(true);
  };
  api[commit] = () => answer(true);
  api[end] = () => answer(true);
  api[getLastError] = () => lastError;
  const view = { [apiName]: api, opener: null };
  view.parent = view;
  return { view, set };
}

const hour = 3600 * 1000;

test('durations and responses keep to their version\'s format at its limits', () => {
  const { context, scorm12, scorm2004 } = loadPlatform();
  const a = 'a'.repeat(300);
  const cases = [
    // 1.2's timespan: at least two digits of hours, at most four.
    [scorm12.duration(0), '00:00:00.00'],
    [scorm12.duration(59.995 * 1000), '00:01:00.00', 'hundredths round up into the minute'],
    [scorm12.duration(100 * hour), '100:00:00.00'],
    [scorm12.duration(9999 * hour + 59 * 60 * 1000 + 59990), '9999:59:59.99'],
    [scorm12.duration(10000 * hour), '9999:59:59.99', 'past 9999 hours: the longest it can say'],
    [scorm12.duration(123456 * hour + 30 * 60 * 1000), '9999:59:59.99'],
    // 2004's interval has no limit on its hours.
    [scorm2004.duration(0), 'PT0H0M0S'],
    [scorm2004.duration(100 * hour + 61 * 1000 + 250), 'PT100H1M1.25S'],
    [scorm2004.duration(12345 * hour), 'PT12345H0M0S'],
    // 2004: a list of up to 250 characters each, split by "[,]", which no answer may hold.
    [scorm2004.response(['7', '4/5']), '7[,]4/5'],
    [scorm2004.response(['1[,]2', '3']), '1[ ,]2[,]3'],
    [scorm2004.response([a, 'b']), `${'a'.repeat(250)}[,]b`],
    [scorm2004.response(['[,]'.repeat(100)]), '[ ,]'.repeat(62) + '[ '],
    [scorm2004.response([]), ''],
    // 1.2: one string of at most 255 characters.
    [scorm12.response(['7', '4/5']), '7,4/5'],
    [scorm12.response([a]), 'a'.repeat(255)],
    [scorm12.response(['a'.repeat(254), 'b']), `${'a'.repeat(254)},`],
    [context.cutText('ab😀c', 3), 'ab😀', 'a character is never cut in two'],
  ];
  for (const [made, expected, why] of cases) assert.equal(made, expected, why ?? expected);
});

test('a run left before the score is reported incomplete, to be resumed, with no score and its session time', () => {
  for (const apiName of ['API', 'API_1484_11']) {
    const { context } = loadPlatform();
    const platform = standInWindow(apiName);
    const lesson = new (vm.runInContext('LessonPlatform', context))(platform.view);
    lesson.questionStarted(1);
    lesson.stageJudged('7');
    lesson.questionMarked(true);
    lesson.end(false);
    // 2004's success stays as the platform has it: unknown for a new attempt.
    const expected = apiName === 'API'
      ? { 'cmi.core.lesson_status': 'incomplete', 'cmi.core.exit': 'suspend' }
      : { 'cmi.completion_status': 'incomplete', 'cmi.success_status': undefined, 'cmi.exit': 'suspend' };
    for (const [element, value] of Object.entries(expected)) assert.equal(platform.set[element], value, element);
    assert.deepEqual(Object.keys(platform.set).filter((element) => element.includes('.score.')), [], 'no score');
    const time = platform.set[apiName === 'API' ? 'cmi.core.session_time' : 'cmi.session_time'];
    assert.match(time, apiName === 'API' ? /^\d{2,4}:\d{2}:\d{2}\.\d{2}$/ : /^PT\d+H\d+M[\d.]+S$/);
  }
});

test('a value the platform refuses is logged with its error code, and the run goes on', () => {
  for (const [apiName, element, call] of [
    ['API', 'cmi.interactions.0.student_response', 'LMSSetValue'],
    ['API_1484_11', 'cmi.interactions.0.learner_response', 'SetValue'],
  ]) {
    const { context, warnings } = loadPlatform();
    const platform = standInWindow(apiName, { refused: [element], errorCode: '405' });
    const lesson = new (vm.runInContext('LessonPlatform', context))(platform.view);
    lesson.questionStarted(1);
    lesson.stageJudged('7');
    lesson.questionMarked(true);
    assert.deepEqual(warnings, [`The learning platform refused ${call}("${element}", "7"): error 405`]);
    // The values after it still reach the platform.
    assert.equal(platform.set['cmi.interactions.0.result'], 'correct');
  }
});

test('a platform that takes every value hears of no refusal', () => {
  const { context, warnings } = loadPlatform();
  const platform = standInWindow('API_1484_11');
  const lesson = new (vm.runInContext('LessonPlatform', context))(platform.view);
  lesson.questionStarted(1);
  lesson.questionMarked(false);
  lesson.end(true);
  assert.deepEqual(warnings, []);
});
