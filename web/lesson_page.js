// The page around the lesson, once its cover is up (lesson_cover.js): the canvas it draws
// on, the keys, taps and on-screen keyboard it reads, full screen, what a screen reader hears,
// the page that says it has ended with the teacher's buttons, the notice when it cannot go on,
// the record kept in the browser and a learning platform around the page. The lesson module
// reaches all of it through `page`, the bridge its back end calls.
'use strict';

(() => {
  const tapKey = 13;  // a tap at a pause goes on, as Enter does
  const escKey = 27;
  // What every wait and read gives once the page is being left (the back end's page_closed).
  const pageClosedCode = -2;
  const controlsMargin = 8;  // between the buttons' strip and the edges of the page in view
  const keptPupilKey = 'fractions-lesson-pupil';

  const body = document.body;
  const canvas = document.getElementById('surface');
  const failure = document.getElementById('failure');
  const ended = document.getElementById('ended');
  const endedScore = document.getElementById('ended-score');
  const restartButton = document.getElementById('restart');
  const morePracticeButton = document.getElementById('more-practice');
  const controls = document.getElementById('controls');
  const leaveButton = document.getElementById('leave');
  const fullScreenButton = document.getElementById('full-screen');
  const answerField = document.getElementById('answer-field');
  const downloadButton = document.getElementById('download-results');
  const clearButton = document.getElementById('clear-results');
  const clearConfirm = document.getElementById('clear-confirm');

  const { asked, platform, cover } = pageStart;
  const clock = new LessonClock(document, { nowait: asked.nowait });
  const input = new LessonInput(body);
  const picture = new LessonPicture(canvas);
  const narration = new LessonNarration(document.getElementById('spoken'), canvas);
  const fullScreenAllowed = Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
  const offline = new LessonOffline(window);
  const recordNotice = document.getElementById('record-notice');
  const record = new LessonRecord({ onTrouble: () => { recordNotice.hidden = false; fitPage(); } });

  const newSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];
  // Without a seed, or with one out of range, each start of a practice set gets a new set.
  function askedSeed() {
    if (!asked.practice) return -1;
    return asked.seed ?? newSeed();
  }
  let practiceSeed = askedSeed();

  let leaving = false;
  let resumeOnLeaving = null;
  // What the answer field holds: the answer as the lesson took it.
  let shownAnswer = '';
  // Whether this start's module has loaded: a key may start the lesson before it has.
  let loaded = false;

  // The lesson starts once the pupil has started on the cover; its words are said as it waits
  // or asks. Every wait and read ends with pageClosedCode once the page is being left.
  const afterStart = (step) => async (...values) => {
    if (leaving) return pageClosedCode;
    await cover.started;
    narration.sayWords();
    return step(...values);
  };
  const page = {
    // The lesson waits or reads until `settled` gives its value, or until the page is left:
    // then `resume` is called at once with pageClosedCode, inside the pagehide event.
    resumeWhenSettled(settled, resume) {
      let resumed = false;
      const once = (value) => {
        if (resumed) return;
        resumed = true;
        resumeOnLeaving = null;
        resume(value);
      };
      resumeOnLeaving = () => once(pageClosedCode);
      settled.then(once);
    },
    started: () => cover.started,
    startSetting: (name) => cover.settings[name],
    refusePupilName(problem) { cover.refuseName(problem); },
    record,
    screenStarted(routine, question) {
      platform.screenStarted(routine);
      if (question > 0) platform.questionStarted(question);
    },
    tally: (tally) => platform.tally(tally),
    stageJudged: (answer, right, slips) => platform.stageJudged(answer, slips),
    secondTryJudged: (answer) => platform.stageJudged(answer, ''),
    // Saved once the lesson next waits: the record writes the row after the page is told.
    questionMarked(correct) {
      platform.questionMarked(correct);
      record.save();
    },
    present(rgba) { picture.put(rgba); },
    // Tests set lessonFrameWatcher to see the canvas at each of the lesson's waits and reads.
    noteBlockingFrame() { globalThis.lessonFrameWatcher?.(picture.pixels()); },
    sleep: afterStart((milliseconds) => clock.sleep(milliseconds)),
    nextKey: afterStart(() => input.nextKey()),
    beginAnswer() {
      narration.sayWords();
      input.beginAnswer();
      showAnswer('');
      answerField.focus({ preventScroll: true });
    },
    nextAnswerKey: afterStart((timeoutMs) => input.nextAnswerKey(timeoutMs)),
    answerTyped(text) {
      showAnswer(text);
      narration.answerTyped(text);
    },
    endAnswer() {
      input.endAnswer();
      narration.endAnswer();
      showAnswer('');
      answerField.blur();
    },
    closeSurface() { picture.clear(); },
    nameScreen(name, said) { narration.nameScreen(name, said); },
    addWords(text) { narration.addWords(text); },
    practiceSeed() { return practiceSeed; },
    // ?check-up runs the check-up instead of the lesson (a practice set asked for wins).
    checkUpAsked() { return asked.checkUp; },
    lessonEnded(status, correct, tried) {
      platform.end();
      downloadButton.disabled = !record.hasRuns();
      clearButton.disabled = downloadButton.disabled;
      narration.sayWords();
      body.dataset.lesson = 'ended';
      // A run left before its first question has no score to repeat.
      const score = tried > 0 ? `${correct} of ${tried} correct` : '';
      endedScore.textContent = score;
      endedScore.hidden = !score;
      ended.hidden = false;
      narration.say(score ? `The lesson has ended: ${score}.` : 'The lesson has ended.');
      // Not on "Start again": the key that ended the lesson, or the next, must not restart it.
      ended.focus({ preventScroll: true });
    },
  };

  function showAnswer(text) {
    shownAnswer = text;
    answerField.value = text;
    answerField.setSelectionRange(text.length, text.length);
  }

  // The first failure is the one that says what happened; it stays until the page is loaded again.
  function fail(title, message) {
    if (body.dataset.lesson === 'failed') return;
    body.dataset.lesson = 'failed';
    document.getElementById('failure-title').textContent = title;
    document.getElementById('failure-message').textContent = message;
    cover.hide();
    ended.hidden = true;
    failure.hidden = false;
    answerField.blur();
  }

  const reloadAdvice = 'then reload the page.';
  const noWebAssembly = 'This browser does not run WebAssembly, which the lesson needs (a locked-down ' +
    'browser may have it turned off). Open the page in a browser that runs it, or ask whoever looks ' +
    `after this computer to allow it, ${reloadAdvice}`;
  const missingFile = (file) => `The lesson's file ${file} could not be loaded from the web server. ` +
    `Check that it is in the same folder as this page, ${reloadAdvice}`;

  // Why the lesson could not be loaded, from what the page can find out for itself.
  async function whyNotLoaded(error) {
    if (typeof WebAssembly !== 'object') return noWebAssembly;
    // Browsers let no page read its data files from a folder: only the one-file build opens there.
    if (location.protocol === 'file:')
      return 'The lesson could not be loaded from this folder: open lesson-single.html instead.';
    // A frame sandboxed without allow-same-origin has an origin of its own that may read nothing.
    if (self.origin === 'null')
      return 'This page is in a frame that may not load the lesson\'s files (a sandbox without ' +
        'allow-same-origin). Put lesson-single.html in the frame instead, or open the page on its own.';
    for (const file of ['lesson.wasm', 'lesson.data']) {
      const found = await fetch(file, { method: 'HEAD', cache: 'no-store' }).then((response) => response.ok, () => false);
      if (!found) return missingFile(file);
    }
    return `The lesson could not be loaded (${error}). Check the connection, ${reloadAdvice}`;
  }

  function loadFailed(error) {
    console.error(error);
    whyNotLoaded(error).then((message) => fail('The lesson cannot start', message));
  }

  function stopped(error) {
    fail('The lesson stopped', `Something went wrong and the lesson cannot go on (${error}). ` +
      'Reload the page to start it again.');
  }

  function onError(error) {
    if (!loaded) loadFailed(error);
    else stopped(error);
  }

  // The module's script, fetched once the cover is up (see below). (The one-file page has it
  // written in before this script.)
  function moduleScript() {
    if (typeof createLessonModule === 'function') return Promise.resolve();
    return new Promise((resolve) => {
      const script = document.createElement('script');
      script.src = 'lesson.js';
      script.onload = resolve;
      script.onerror = resolve;
      body.append(script);
    });
  }

  // Each start is a new instance of the module, so every run begins from the program's state.
  function runLesson() {
    loaded = false;
    moduleScript().then(() => {
      if (typeof createLessonModule !== 'function') {
        fail('The lesson cannot start', typeof WebAssembly !== 'object' ? noWebAssembly : missingFile('lesson.js'));
        return;
      }
      createLessonModule({ page, onAbort: onError }).then(() => { loaded = true; }, onError);
    });
  }

  // Earlier versions kept the last name typed in this browser, for any pupil after to see.
  function forgetKeptPupilName() {
    try {
      localStorage.removeItem(keptPupilKey);
    } catch {
      // storage blocked: nothing was kept either
    }
  }

  // "Start again" runs what the address asks for; "More practice" a new practice set.
  function restart(seed) {
    if (offline.replaced) {
      location.reload();
      return;
    }
    practiceSeed = seed;
    ended.hidden = true;
    document.activeElement?.blur();
    body.dataset.lesson = 'running';
    runLesson();
  }

  function downloadResults() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([record.bytes()], { type: 'text/csv' }));
    link.download = 'results.csv';
    link.click();
    // After the click's download has started.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // "Keep them" takes the focus: focus given by the page, since a frame of another site may
  // not take it by the autofocus attribute.
  function askToClear() {
    clearConfirm.showModal();
    document.getElementById('clear-cancelled').focus();
  }

  async function clearResults() {
    clearConfirm.close();
    await record.clear();
    downloadButton.disabled = true;
    clearButton.disabled = true;
    ended.focus({ preventScroll: true });
  }

  function switchFullScreen() {
    if (!fullScreenAllowed) return;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      const root = document.documentElement;
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      request?.call(root)?.catch?.(() => {});
    }
  }

  // In full screen ESC is the lesson's where the browser can lock it (holding it down still
  // leaves full screen); outside, ESC is the browser's again.
  function onFullScreenChange() {
    if (document.fullscreenElement || document.webkitFullscreenElement)
      navigator.keyboard?.lock?.(['Escape']).catch(() => {});
    else
      navigator.keyboard?.unlock?.();
    fitPage();
  }

  // The buttons' strip as a row below the picture and as a column beside it, in CSS pixels.
  function controlsSizes() {
    const style = getComputedStyle(controls);
    const gap = parseFloat(style.columnGap) || 0;
    const margin = 2 * controlsMargin;
    const boxes = [...controls.children].filter((button) => !button.hidden)
      .map((button) => button.getBoundingClientRect());
    const sum = (side) => boxes.reduce((total, box) => total + box[side], 0) + gap * (boxes.length - 1);
    const most = (side) => Math.max(0, ...boxes.map((box) => box[side]));
    return {
      row: { width: sum('width') + margin, height: most('height') + margin },
      column: { width: most('width') + margin, height: sum('height') + margin },
    };
  }

  // The part of the page in view: on a phone, what the on-screen keyboard leaves of it. A
  // pupil who zooms in means to see the picture larger: then the page keeps its layout.
  function pageInView() {
    const view = window.visualViewport;
    if (!view || view.scale > 1) return { left: 0, top: 0, width: innerWidth, height: innerHeight };
    return { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height };
  }

  // What the notice about the record leaves of `view`: it takes a band across the top.
  function besideNotice(view) {
    Object.assign(recordNotice.style, { left: `${view.left + controlsMargin}px`, top: `${view.top + controlsMargin}px`,
      width: `${Math.max(0, view.width - 2 * controlsMargin)}px` });
    if (recordNotice.hidden) return view;
    const band = recordNotice.getBoundingClientRect().height + 2 * controlsMargin;
    return { ...view, top: view.top + band, height: Math.max(0, view.height - band) };
  }

  // Lays the picture and the buttons out in the part of the page in view, before the page is
  // first shown and whenever that part changes; the answer field sits on the picture, where
  // a browser that brings a focused field into view leaves the picture in view too.
  function fitPage() {
    const ratio = window.devicePixelRatio || 1;
    const inView = pageInView();
    const view = besideNotice(inView);
    const layout = layOutPage(view, ratio, controlsSizes());
    body.dataset.controls = layout.controls;
    const { left, top, width, height } = layout.picture;
    const place = { left: `${view.left + left / ratio}px`, top: `${view.top + top / ratio}px` };
    Object.assign(canvas.style, place, { width: `${width / ratio}px`, height: `${height / ratio}px` });
    Object.assign(answerField.style, place);
    Object.assign(controls.style, {
      right: `${innerWidth - inView.left - inView.width + controlsMargin}px`,
      bottom: `${innerHeight - inView.top - inView.height + controlsMargin}px`,
    });
    picture.resize(width, height);
    body.dataset.laidOut = '';
  }

  function onKeyDown(event) {
    if (body.dataset.lesson === 'failed') return;  // the message stays until the page is reloaded
    if (switchesFullScreen(event)) {
      event.preventDefault();
      if (!event.repeat) switchFullScreen();
      return;
    }
    const code = consoleKey(event);
    if (code === null) return;
    if (body.dataset.lesson === 'ended') return;  // the ended page's buttons take their keys
    event.preventDefault();  // Tab, Backspace, Space and the rest are the lesson's
    input.press(code, { repeat: event.repeat });
  }

  function onStageClick(event) {
    if (body.dataset.lesson === 'failed' || body.dataset.lesson === 'ended') return;
    if (input.isAskingKey()) {
      input.press(tapKey);
    } else if (input.isAskingAnswer()) {
      answerField.focus({ preventScroll: true });  // inside the tap, so the keyboard opens
    }
    event.preventDefault();
  }

  // An on-screen keyboard types into the field; its keys go to the answer, and the field
  // shows the answer as the lesson took it.
  function onFieldBeforeInput(event) {
    switch (event.inputType) {
    case 'insertText': input.type(event.data ?? ''); break;
    case 'deleteContentBackward': input.press(8); break;
    case 'insertLineBreak': case 'insertParagraph': input.press(13); break;
    default: return;  // a composition's text arrives when it ends
    }
    event.preventDefault();
  }

  // A composition's text, or any other the field took in by itself, goes to the answer.
  function onFieldTextSettled(event) {
    if (event.isComposing) return;
    const value = answerField.value;
    const added = value.startsWith(shownAnswer) ? value.slice(shownAnswer.length) : value;
    showAnswer(shownAnswer);
    if (added) input.type(added);
  }

  // While a lesson runs, leaving the page (reload, back, closing the tab) asks first.
  function onBeforeUnload(event) {
    if (body.dataset.lesson !== 'running') return;
    event.preventDefault();
    event.returnValue = '';
  }

  fullScreenButton.hidden = !fullScreenAllowed;
  input.onAskingChange = (what) => { leaveButton.disabled = what !== 'key'; };
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', fitPage);
  window.visualViewport?.addEventListener('resize', fitPage);
  window.visualViewport?.addEventListener('scroll', fitPage);
  window.addEventListener('beforeunload', onBeforeUnload);
  window.addEventListener('error', (event) => onError(event.error ?? event.message));
  window.addEventListener('unhandledrejection', (event) => onError(event.reason));
  document.addEventListener('fullscreenchange', onFullScreenChange);
  document.addEventListener('webkitfullscreenchange', onFullScreenChange);
  document.getElementById('stage').addEventListener('click', onStageClick);
  leaveButton.addEventListener('click', () => { leaveButton.blur(); input.press(escKey); });
  fullScreenButton.addEventListener('click', () => { fullScreenButton.blur(); switchFullScreen(); });
  restartButton.addEventListener('click', () => restart(askedSeed()));
  morePracticeButton.addEventListener('click', () => restart(newSeed()));
  downloadButton.addEventListener('click', downloadResults);
  clearButton.addEventListener('click', askToClear);
  document.getElementById('clear-confirmed').addEventListener('click', clearResults);
  document.getElementById('clear-cancelled').addEventListener('click', () => clearConfirm.close());
  // Browsers no longer let a page finish its work on unload: the run ends here, while the page
  // may still write its record and tell the platform.
  window.addEventListener('pagehide', () => {
    record.leave();
    leaving = true;
    resumeOnLeaving?.();
    platform.end();
  });
  document.addEventListener('visibilitychange', () => { if (document.hidden) platform.commit(); });
  answerField.addEventListener('beforeinput', onFieldBeforeInput);
  answerField.addEventListener('input', onFieldTextSettled);
  answerField.addEventListener('compositionend', onFieldTextSettled);
  // The cover is up already and takes the start: the lesson waits for its module if the pupil
  // starts before it has loaded. The page is laid out before it is first drawn, and the rest
  // begins after that frame (a page out of sight draws none: at once).
  fitPage();
  const afterCover = () => {
    forgetKeptPupilName();
    offline.keepFiles();
    runLesson();
  };
  if (document.visibilityState === 'visible') requestAnimationFrame(() => setTimeout(afterCover));
  else afterCover();
})();
