// The lesson inside a school's learning platform, through its SCORM run-time API (1.2 or 2004):
// the page looks for the API the standard way, up the chain of parent windows, then the
// opener's; opened outside a platform it finds none, and all here does nothing. Launched by a
// platform it starts the session, gives the learner's name as the pupil's, reports each
// question as an interaction as it ends, and at the run's end the score, the status and the
// session time; it commits after each question, when the page is hidden and at the end, and
// ends the session once: at the lesson's end, on ESC or when the page is left.
'use strict';

const platformQuestionCount = 10;

// Each version's names, vocabulary, lengths and formats.
const scormVersions = [
  {
    apiName: 'API_1484_11',
    calls: { start: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', end: 'Terminate' },
    learnerName: 'cmi.learner_name',
    score: 'cmi.score',
    sessionTime: 'cmi.session_time',
    wrong: 'incorrect',
    responseName: 'learner_response',
    // A fill-in response is a list of strings of up to 250 characters, split by "[,]".
    response: (answers) => answers.map((answer) => cutText(answer.replaceAll('[,]', '[ ,]'), 250)).join('[,]'),
    duration: isoDuration,
    interactionTime: (at) => ({ timestamp: isoTimestamp(at) }),
    scaledScore: true,
    status(finished, scaled, get) {
      const passing = Number.parseFloat(get('cmi.scaled_passing_score'));
      const success = !finished || Number.isNaN(passing) ? 'unknown' : scaled >= passing ? 'passed' : 'failed';
      return { 'cmi.completion_status': finished ? 'completed' : 'incomplete', 'cmi.success_status': success };
    },
  },
  {
    apiName: 'API',
    calls: { start: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish' },
    learnerName: 'cmi.core.student_name',
    score: 'cmi.core.score',
    sessionTime: 'cmi.core.session_time',
    wrong: 'wrong',
    responseName: 'student_response',
    response: (answers) => cutText(answers.join(','), 255),
    duration: clockDuration,
    interactionTime: (at) => ({ time: clockTime(at) }),
    scaledScore: false,
    // A mastery score is a percentage, as the platforms give it.
    status(finished, scaled, get) {
      const mastery = Number.parseFloat(get('cmi.student_data.mastery_score'));
      let status = 'incomplete';
      if (finished) status = Number.isNaN(mastery) ? 'completed' : scaled * 100 >= mastery ? 'passed' : 'failed';
      return { 'cmi.core.lesson_status': status };
    },
  },
];

// An answer as the learner response holds it: as typed, then the names of a practice
// stage's slips ("borrowed-ten;no-borrow", or '' for none) in brackets.
function answerWithSlips(answer, slips) {
  return slips ? `${answer} (${slips.replaceAll(';', '; ')})` : answer;
}

// At most `length` characters (code points, so that no character is cut in two).
function cutText(text, length) {
  return Array.from(text).slice(0, length).join('');
}

const twoDigits = (number) => String(number).padStart(2, '0');

// HHHH:MM:SS.SS, hours at least two digits.
function clockDuration(milliseconds) {
  const hundredths = Math.round(milliseconds / 10);
  const hours = Math.min(9999, Math.floor(hundredths / 360000));
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = (hundredths % 6000) / 100;
  return `${twoDigits(hours)}:${twoDigits(minutes)}:${seconds.toFixed(2).padStart(5, '0')}`;
}

// PT#H#M#S, seconds to the hundredth.
function isoDuration(milliseconds) {
  const hundredths = Math.round(milliseconds / 10);
  const hours = Math.floor(hundredths / 360000);
  const minutes = Math.floor(hundredths / 6000) % 60;
  const seconds = (hundredths % 6000) / 100;
  return `PT${hours}H${minutes}M${Number(seconds.toFixed(2))}S`;
}

// The time of day, HH:MM:SS.
function clockTime(at) {
  return `${twoDigits(at.getHours())}:${twoDigits(at.getMinutes())}:${twoDigits(at.getSeconds())}`;
}

// YYYY-MM-DDThh:mm:ss, local time.
function isoTimestamp(at) {
  return `${at.getFullYear()}-${twoDigits(at.getMonth() + 1)}-${twoDigits(at.getDate())}T${clockTime(at)}`;
}

// The API of `version` in `start` or a window above it, or null.
function apiAbove(start, version) {
  // The ADL's search gives up after this many windows, against a chain that never ends.
  const mostWindows = 500;
  let place = start;
  for (let tries = 0; place && tries < mostWindows; tries += 1) {
    try {
      if (place[version.apiName]) return place[version.apiName];
    } catch {
      return null;  // a window of another site: nothing above it is ours to use
    }
    if (place.parent === place) return null;
    place = place.parent;
  }
  return null;
}

class LessonPlatform {
  constructor(view) {
    this.api = null;
    this.version = null;
    this.ended = false;
    for (const version of scormVersions) {
      const api = apiAbove(view, version) ?? apiAbove(view.opener, version);
      if (api) {
        this.api = api;
        this.version = version;
        break;
      }
    }
    this.sessionStart = Date.now();
    this.interactions = 0;
    this.correct = 0;
    this.question = null;
    if (this.api && String(this.call('start', '')) !== 'true') this.api = null;
  }

  get connected() { return this.api !== null && !this.ended; }

  call(name, ...values) {
    return this.api[this.version.calls[name]](...values);
  }

  get(element) { return String(this.call('get', element) ?? ''); }

  set(element, value) { this.call('set', element, String(value)); }

  // The learner's name as the platform gives it, or '' outside a platform.
  learnerName() {
    return this.connected ? this.get(this.version.learnerName) : '';
  }

  questionStarted(number) {
    this.question = { number, answers: [], startedAt: Date.now() };
  }

  // Each answer typed, a practice stage's one more try too, as it is typed.
  stageJudged(answer, slips) {
    this.question?.answers.push(answerWithSlips(answer, slips));
  }

  questionMarked(correct) {
    if (correct) this.correct += 1;
    const question = this.question;
    this.question = null;
    if (!this.connected || !question) return;
    const at = `cmi.interactions.${this.interactions}.`;
    const version = this.version;
    this.interactions += 1;
    // The id first and the type before the response, as 2004 asks.
    this.set(`${at}id`, `question_${question.number}`);
    this.set(`${at}type`, 'fill-in');
    for (const [name, value] of Object.entries(version.interactionTime(new Date(question.startedAt))))
      this.set(`${at}${name}`, value);
    this.set(`${at}${version.responseName}`, version.response(question.answers));
    this.set(`${at}result`, correct ? 'correct' : version.wrong);
    this.set(`${at}latency`, version.duration(Date.now() - question.startedAt));
    this.commit();
  }

  commit() {
    if (!this.connected) return;
    this.set(this.version.sessionTime, this.version.duration(Date.now() - this.sessionStart));
    this.call('commit', '');
  }

  // The run ended: `finished` after the score, else the pupil left (ESC, the page left).
  end(finished) {
    if (!this.connected) return;
    const version = this.version;
    const scaled = this.correct / platformQuestionCount;
    this.set(`${version.score}.raw`, this.correct);
    this.set(`${version.score}.min`, 0);
    this.set(`${version.score}.max`, platformQuestionCount);
    if (version.scaledScore) this.set(`${version.score}.scaled`, scaled);
    for (const [element, value] of Object.entries(version.status(finished, scaled, (name) => this.get(name))))
      this.set(element, value);
    this.commit();
    this.ended = true;
    this.call('end', '');
  }
}
