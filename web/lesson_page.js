// The page around the lesson: the cover that starts it (with the pupil's name), the canvas it
// draws on, the keys, taps and on-screen keyboard it reads, full screen, the notice when it has
// ended with the teacher's buttons, the record kept in the browser and a learning platform
// around the page. The lesson module reaches all of it through `page`, the bridge its back end
// calls.
'use strict';

(() => {
  const width = 640;
  const height = 480;
  const tapKey = 13;  // a tap at a pause goes on, as Enter does
  const escKey = 27;
  // What every wait and read gives once the page is being left (the back end's page_closed).
  const pageClosedCode = -2;
  const longestPupilName = 64;
  const pupilKey = 'fractions-lesson-pupil';

  const body = document.body;
  const canvas = document.getElementById('surface');
  const context = canvas.getContext('2d', { alpha: false });
  const cover = document.getElementById('cover');
  const coverPrompt = document.getElementById('cover-prompt');
  const ended = document.getElementById('ended');
  const restartButton = document.getElementById('restart');
  const leaveButton = document.getElementById('leave');
  const fullScreenButton = document.getElementById('full-screen');
  const answerField = document.getElementById('answer-field');
  const pupilLine = document.getElementById('pupil-line');
  const pupilField = document.getElementById('pupil-name');
  const pupilProblem = document.getElementById('pupil-problem');
  const downloadButton = document.getElementById('download-results');
  const clearButton = document.getElementById('clear-results');
  const clearConfirm = document.getElementById('clear-confirm');

  const query = new URLSearchParams(location.search);
  const clock = new LessonClock(document, { nowait: query.has('nowait') });
  const input = new LessonInput(body);
  const platform = new LessonPlatform(window);
  const record = new LessonRecord({ onTrouble: () => { document.getElementById('record-notice').hidden = false; } });

  // The pupil's name: the platform's learner, else ?pupil=NAME, else what the cover's field
  // holds (kept in this browser for the next run). `clock` fixes the record's start, for tests.
  const settings = { pupil: '', clock: query.get('clock') ?? '' };
  const platformName = Array.from(platform.learnerName()).slice(0, longestPupilName).join('');
  const nameFromPage = platformName || query.get('pupil') || '';

  let startLesson;
  let startGiven;
  const askStart = () => { startGiven = new Promise((resolve) => { startLesson = resolve; }); };
  askStart();
  let leaving = false;
  let resumeOnLeaving = null;

  // The lesson starts once the pupil has started on the cover; every wait and read then goes
  // on, and ends with pageClosedCode once the page is being left.
  const afterStart = (step) => (...values) =>
    (leaving ? Promise.resolve(pageClosedCode) : startGiven.then(() => step(...values)));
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
    started: () => startGiven,
    startSetting: (name) => settings[name],
    // The record cannot take the name: the cover shows it with the reason, to start again.
    refusePupilName(problem) {
      askStart();
      showCover();
      pupilLine.hidden = false;
      pupilField.value = settings.pupil;
      pupilProblem.textContent = problem;
      pupilField.focus();
    },
    record,
    questionStarted: (number) => platform.questionStarted(number),
    stageJudged: (answer) => platform.stageJudged(answer),
    // Saved once the lesson next waits: the record writes the row after the page is told.
    questionMarked(correct) {
      platform.questionMarked(correct);
      record.save();
    },
    present(rgba) {
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
    },
    // Tests set lessonFrameWatcher to see the canvas at each of the lesson's waits and reads.
    noteBlockingFrame() {
      globalThis.lessonFrameWatcher?.(context.getImageData(0, 0, width, height).data);
    },
    sleep: afterStart((milliseconds) => clock.sleep(milliseconds)),
    nextKey: afterStart(() => input.nextKey()),
    beginAnswer() {
      input.beginAnswer();
      answerField.focus({ preventScroll: true });
    },
    nextAnswerKey: afterStart((timeoutMs) => input.nextAnswerKey(timeoutMs)),
    endAnswer() {
      input.endAnswer();
      answerField.blur();
    },
    closeSurface() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, width, height);
    },
    lessonEnded(status) {
      platform.end(status === 0);
      downloadButton.disabled = !record.hasRuns();
      clearButton.disabled = downloadButton.disabled;
      body.dataset.lesson = 'ended';
      ended.hidden = false;
      restartButton.focus();
    },
  };

  // Each start is a new instance of the module, so every run begins from the program's state.
  function runLesson() {
    createLessonModule({ page }).then(() => {
      if (body.dataset.lesson !== 'loading') return;
      showCover();
    }, (error) => {
      // Browsers let no page read its data files from a folder: only the one-file build opens there.
      coverPrompt.textContent = location.protocol === 'file:'
        ? 'The lesson could not be loaded from this folder: open lesson-single.html instead.'
        : 'The lesson could not be loaded.';
      console.error(error);
    });
  }

  // A name the page was given goes in as it is; without one the cover asks for it.
  function showCover() {
    cover.hidden = false;
    body.dataset.lesson = 'cover';
    coverPrompt.textContent = 'Click, tap or press a key to start';
    settings.pupil = nameFromPage;
    if (nameFromPage) return;
    pupilLine.hidden = false;
    pupilField.value = keptPupilName();
  }

  function keptPupilName() {
    try {
      return localStorage.getItem(pupilKey) ?? '';
    } catch {
      return '';  // storage blocked: the field starts empty
    }
  }

  // The field's name (one of blanks only is none), kept for the next run in this browser.
  function takeFieldName() {
    settings.pupil = pupilField.value.trim() ? pupilField.value : '';
    pupilProblem.textContent = '';
    try {
      localStorage.setItem(pupilKey, settings.pupil);
    } catch {
      // storage blocked: the name is asked again next time
    }
  }

  function dismissCover() {
    if (!cover.hidden && body.dataset.lesson === 'cover') {
      if (!pupilLine.hidden) takeFieldName();
      pupilField.blur();
      cover.hidden = true;
      body.dataset.lesson = 'running';
      startLesson();
    }
  }

  function downloadResults() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([record.bytes()], { type: 'text/csv' }));
    link.download = 'results.csv';
    link.click();
    // After the click's download has started.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  async function clearResults() {
    clearConfirm.close();
    await record.clear();
    downloadButton.disabled = true;
    clearButton.disabled = true;
    restartButton.focus();
  }

  function restart() {
    ended.hidden = true;
    restartButton.blur();
    body.dataset.lesson = 'running';
    runLesson();
  }

  function switchFullScreen() {
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      const root = document.documentElement;
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      request?.call(root)?.catch?.(() => {});
    }
  }

  // The largest whole enlargement in device pixels that fits, or a reduction on a screen
  // smaller than the surface.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(innerWidth * ratio / width, innerHeight * ratio / height);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    body.style.setProperty('--scale', String(scale / ratio));
  }

  function onKeyDown(event) {
    if (switchesFullScreen(event)) {
      event.preventDefault();
      if (!event.repeat) switchFullScreen();
      return;
    }
    if (event.target === pupilField) {
      if (event.key === 'Enter') dismissCover();
      return;  // the field takes the other keys
    }
    const code = consoleKey(event);
    if (code === null) return;
    if (body.dataset.lesson === 'ended') return;  // the notice's button takes Enter and Space
    event.preventDefault();  // Tab, Backspace, Space and the rest are the lesson's
    if (!cover.hidden) {
      dismissCover();
      return;
    }
    input.press(code, { repeat: event.repeat });
  }

  function onStageClick(event) {
    if (event.target === pupilField) return;  // into the name field
    if (clearConfirm.contains(event.target)) return;
    if (!cover.hidden) {
      dismissCover();
    } else if (input.isAskingKey()) {
      input.press(tapKey);
    } else if (input.isAskingAnswer()) {
      answerField.focus({ preventScroll: true });  // inside the tap, so the keyboard opens
    }
    event.preventDefault();
  }

  // An on-screen keyboard types into the hidden field; its text goes to the answer instead.
  function onFieldBeforeInput(event) {
    switch (event.inputType) {
    case 'insertText': input.type(event.data ?? ''); break;
    case 'deleteContentBackward': input.press(8); break;
    case 'insertLineBreak': case 'insertParagraph': input.press(13); break;
    default: return;  // a composition's text arrives when it ends
    }
    event.preventDefault();
  }

  function onFieldTextSettled(event) {
    if (event.isComposing || !answerField.value) return;
    input.type(answerField.value);
    answerField.value = '';
  }

  input.onAskingChange = (what) => { leaveButton.disabled = what !== 'key'; };
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  document.getElementById('stage').addEventListener('click', onStageClick);
  leaveButton.addEventListener('click', () => { leaveButton.blur(); input.press(escKey); });
  fullScreenButton.addEventListener('click', () => { fullScreenButton.blur(); switchFullScreen(); });
  restartButton.addEventListener('click', restart);
  downloadButton.addEventListener('click', downloadResults);
  clearButton.addEventListener('click', () => clearConfirm.showModal());
  document.getElementById('clear-confirmed').addEventListener('click', clearResults);
  document.getElementById('clear-cancelled').addEventListener('click', () => clearConfirm.close());
  // Browsers no longer let a page finish its work on unload: the run ends here, while the page
  // may still write its record and tell the platform.
  window.addEventListener('pagehide', () => {
    record.leave();
    leaving = true;
    resumeOnLeaving?.();
    platform.end(false);
  });
  document.addEventListener('visibilitychange', () => { if (document.hidden) platform.commit(); });
  answerField.addEventListener('beforeinput', onFieldBeforeInput);
  answerField.addEventListener('input', onFieldTextSettled);
  answerField.addEventListener('compositionend', onFieldTextSettled);
  fitCanvas();
  runLesson();
})();
