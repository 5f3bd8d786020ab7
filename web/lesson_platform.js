// The lesson inside a school's learning platform, through its SCORM run-time API (1.2 or 2004):
// the page looks for the API the standard way, up the chain of parent windows, then the
// opener's; opened outside a platform it finds none, and all here does nothing. Launched by a
// platform it starts the session, gives the learner's name as the pupil's, reports each
// question as an interaction as it ends (after those of an earlier launch of the attempt),
// where the lesson would go on, and at the run's end the score (only of a run that reached
// it, from the lesson's own tally), the status and the session time; it commits after each
// question, when the page is hidden and at the end, and ends the session once: at the
// lesson's end, on ESC or when the page is left.
'use strict';

// Each version's names, vocabulary, lengths and formats. A score is the percentage the
// score screen shows, 0 to 100, as platforms read a raw score against a mastery score.
const scormVersions = [
  {
    apiName: 'API_1484_11',
    calls: {
      start: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', end: 'Terminate',
      lastError: 'GetLastError',
    },
    learnerName: 'cmi.learner_name',
    score: 'cmi.score',
    sessionTime: 'cmi.session_time',
    entry: 'cmi.entry',
    location: 'cmi.location',
    suspendData: 'cmi.suspend_data',
    exit: 'cmi.exit',
    normalExit: 'normal',
    mode: 'cmi.mode',
    credit: 'cmi.credit',
    wrong: 'incorrect',
    responseName: 'learner_response',
    // A fill-in response is a list of strings of up to 250 characters, split by "[,]".
    response: (answers) => answers.map((answer) => cutText(answer.replaceAll('[,]', '[ ,]'), 250)).join('[,]'),
    duration: isoDuration,
    interactionTime: (at) => ({ timestamp: isoTimestamp(at) }),
    scaledScore: true,
    // Success is the platform's passing score against the scaled score; without a grade the
    // status says only whether the lesson was done. A completed attempt stays completed.
    status({ finished, graded, percent }, get) {
      const status = {};
      if (finished || get('cmi.completion_status') !== 'completed')
        status['cmi.completion_status'] = finished ? 'completed' : 'incomplete';
      if (!graded) return status;
      // A run left early tells nothing of success: it stays as it was, unknown for a new attempt.
      if (!finished) return status;
      const passing = Number.parseFloat(get('cmi.scaled_passing_score'));
      status['cmi.success_status'] = Number.isNaN(passing) ? 'unknown' : percent / 100 >= passing ? 'passed' : 'failed';
      return status;
    },
  },
  {
    apiName: 'API',
    calls: {
      start: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish',
      lastError: 'LMSGetLastError',
    },
    learnerName: 'cmi.core.student_name',
    score: 'cmi.core.score',
    sessionTime: 'cmi.core.session_time',
    entry: 'cmi.core.entry',
    location: 'cmi.core.lesson_location',
    suspendData: 'cmi.suspend_data',
    exit: 'cmi.core.exit',
    normalExit: '',
    mode: 'cmi.core.lesson_mode',
    credit: 'cmi.core.credit',
    wrong: 'wrong',
    responseName: 'student_response',
    response: (answers) => cutText(answers.join(','), 255),
    duration: clockDuration,
    interactionTime: (at) => ({ time: clockTime(at) }),
    scaledScore: false,
    // The raw score against the mastery score, both percentages, as the platform compares
    // them; an attempt that has a status of the end keeps it when a later run is left early.
    status({ finished, graded, percent, browsing }, get) {
      if (!finished) {
        const known = ['passed', 'failed', 'completed'].includes(get('cmi.core.lesson_status'));
        return known ? {} : { 'cmi.core.lesson_status': browsing ? 'browsed' : 'incomplete' };
      }
      const mastery = Number.parseFloat(get('cmi.student_data.mastery_score'));
      let status = browsing ? 'browsed' : 'completed';
      if (graded && !Number.isNaN(mastery)) status = percent >= mastery ? 'passed' : 'failed';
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

// HHHH:MM:SS.SS, hours at least two digits; a longer time is the longest the format holds.
function clockDuration(milliseconds) {
  const hundredths = Math.min(Math.round(milliseconds / 10), 9999 * 360000 + 359999);
  const hours = Math.floor(hundredths / 360000);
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

// Makes the call `name` of `platform` and gives its answer; one the platform refused (any answer
// but "true") is logged with the platform's error code, the only place a technician can see why
// a value never reached the platform.
function callLoggingRefusal(platform, name, ...values) {
  const answer = platform.call(name, ...values);
  if (String(answer) !== 'true') {
    const shown = values.map((value) => JSON.stringify(value)).join(', ');
    console.warn(`The learning platform refused ${platform.version.calls[name]}(${shown}): error ${platform.call('lastError')}`);
  }
  return answer;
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

// What the platform says of this launch: a relaunch of an attempt left part way, and whether
// it counts for a grade. A launch in review mode only looks at an attempt, and reports nothing.
function launchFacts(version, get) {
  const mode = get(version.mode) || 'normal';
  return {
    resume: get(version.entry) === 'resume' ? get(version.suspendData) : '',
    reviewing: mode === 'review',
    browsing: mode === 'browse',
    graded: mode === 'normal' && (get(version.credit) || 'credit') === 'credit',
    // New interactions go after those an earlier launch of the attempt stored.
    interactions: Number.parseInt(get('cmi.interactions._count'), 10) || 0,
  };
}

// Outside a platform.
const noLaunch = { resume: '', reviewing: false, browsing: false, graded: false, interactions: 0 };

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
    this.question = null;
    // The lesson's own tally and where it would go on, as it last told them.
    this.lessonTally = { resume: '', correct: 0, tried: 0, percent: null };
    this.savedResume = null;
    this.scoreShown = false;
    if (this.api && String(this.call('start', '')) !== 'true') this.api = null;
    this.launch = this.api ? launchFacts(this.version, (element) => this.get(element)) : noLaunch;
    this.interactions = this.launch.interactions;
  }

  get connected() { return this.api !== null && !this.ended; }

  // Whether the page may write what the pupil does: not while the platform shows a review.
  get reporting() { return this.connected && !this.launch.reviewing; }

  call(name, ...values) {
    return this.api[this.version.calls[name]](...values);
  }

  get(element) { return String(this.call('get', element) ?? ''); }

  set(element, value) { callLoggingRefusal(this, 'set', element, String(value)); }

  // The learner's name as the platform gives it, or '' outside a platform.
  learnerName() {
    return this.connected ? this.get(this.version.learnerName) : '';
  }

  // Where an earlier launch of this attempt left the lesson, to go on there; or ''.
  resumeText() {
    return this.connected ? this.launch.resume : '';
  }

  screenStarted(routine) {
    if (routine === 'show_score') this.scoreShown = true;
  }

  tally(tally) {
    this.lessonTally = tally;
  }

  questionStarted(number) {
    this.question = { number, answers: [], startedAt: Date.now() };
  }

  // Each answer typed, a practice stage's one more try too, as it is typed.
  stageJudged(answer, slips) {
    this.question?.answers.push(answerWithSlips(answer, slips));
  }

  questionMarked(correct) {
    const question = this.question;
    this.question = null;
    if (!this.reporting || !question) return;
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
    this.saveResumePoint();
    this.set(this.version.sessionTime, this.version.duration(Date.now() - this.sessionStart));
    callLoggingRefusal(this, 'commit', '');
  }

  // Where the lesson would go on, kept by the platform for a relaunch of the attempt (a few
  // dozen characters, well within the 4,096 that SCORM 1.2 allows).
  saveResumePoint() {
    const { resume } = this.lessonTally;
    if (!this.reporting || !resume || resume === this.savedResume) return;
    this.savedResume = resume;
    this.set(this.version.suspendData, resume);
    this.set(this.version.location, resume.split(' ')[0]);
  }

  // The run ended, after the score or before it (ESC, the page left). Only a run that reached
  // its score has one to report; one left before it leaves the attempt to be gone on with.
  end() {
    if (!this.connected) return;
    if (this.reporting) this.report();
    this.commit();
    this.ended = true;
    this.call('end', '');
  }

  report() {
    const version = this.version;
    const finished = this.scoreShown;
    const { percent } = this.lessonTally;
    const graded = this.launch.graded && percent !== null;
    if (finished && graded) {
      this.set(`${version.score}.raw`, percent);
      this.set(`${version.score}.min`, 0);
      this.set(`${version.score}.max`, 100);
      if (version.scaledScore) this.set(`${version.score}.scaled`, percent / 100);
    }
    const facts = { finished, graded, percent, browsing: this.launch.browsing };
    for (const [element, value] of Object.entries(version.status(facts, (name) => this.get(name))))
      this.set(element, value);
    this.set(version.exit, finished ? version.normalExit : 'suspend');
  }
}
