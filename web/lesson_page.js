// The page around the lesson: the cover that starts it, the canvas it draws on, the keys, taps
// and on-screen keyboard it reads, full screen, and the notice when it has ended. The lesson
// module reaches all of it through `page`, the bridge its back end calls.
'use strict';

(() => {
  const width = 640;
  const height = 480;
  const tapKey = 13;  // a tap at a pause goes on, as Enter does
  const escKey = 27;

  const body = document.body;
  const canvas = document.getElementById('surface');
  const context = canvas.getContext('2d', { alpha: false });
  const cover = document.getElementById('cover');
  const coverPrompt = document.getElementById('cover-prompt');
  const ended = document.getElementById('ended');
  const restartButton = document.getElementById('restart');
  const morePracticeButton = document.getElementById('more-practice');
  const leaveButton = document.getElementById('leave');
  const fullScreenButton = document.getElementById('full-screen');
  const answerField = document.getElementById('answer-field');

  const query = new URLSearchParams(location.search);
  const clock = new LessonClock(document, { nowait: query.has('nowait') });
  const input = new LessonInput(body);

  const newSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];
  // ?practice runs a practice set instead of the lesson, &seed=N (0 to 4294967295) that set;
  // without a seed, or with one out of range, each start gets a new set.
  function askedSeed() {
    if (!query.has('practice')) return -1;
    const given = query.get('seed') ?? '';
    return /^[0-9]{1,10}$/.test(given) && Number(given) <= 0xFFFFFFFF ? Number(given) : newSeed();
  }
  let practiceSeed = askedSeed();

  let startLesson;
  const startGiven = new Promise((resolve) => { startLesson = resolve; });

  // The lesson draws its first screen at once, behind the cover; its first wait or read goes
  // on only once the pupil has started.
  const afterStart = (step) => async (...values) => { await startGiven; return step(...values); };
  const page = {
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
    practiceSeed() { return practiceSeed; },
    lessonEnded() {
      body.dataset.lesson = 'ended';
      ended.hidden = false;
      restartButton.focus();
    },
  };

  // Each start is a new instance of the module, so every run begins from the program's state.
  function runLesson() {
    createLessonModule({ page }).then(() => {
      if (body.dataset.lesson !== 'loading') return;
      body.dataset.lesson = 'cover';
      coverPrompt.textContent = 'Click, tap or press a key to start';
    }, (error) => {
      // Browsers let no page read its data files from a folder: only the one-file build opens there.
      coverPrompt.textContent = location.protocol === 'file:'
        ? 'The lesson could not be loaded from this folder: open lesson-single.html instead.'
        : 'The lesson could not be loaded.';
      console.error(error);
    });
  }

  function dismissCover() {
    if (!cover.hidden) {
      cover.hidden = true;
      body.dataset.lesson = 'running';
      startLesson();
    }
  }

  // "Start again" runs what the address asks for; "More practice" a new practice set.
  function restart(seed) {
    practiceSeed = seed;
    ended.hidden = true;
    document.activeElement?.blur();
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
  restartButton.addEventListener('click', () => restart(askedSeed()));
  morePracticeButton.addEventListener('click', () => restart(newSeed()));
  answerField.addEventListener('beforeinput', onFieldBeforeInput);
  answerField.addEventListener('input', onFieldTextSettled);
  answerField.addEventListener('compositionend', onFieldTextSettled);
  fitCanvas();
  runLesson();
})();
