// The cover that starts the lesson, up before the rest of the page is: this script and the
// few it needs run first, so that the pupil can start at once. It asks for the pupil's name
// where the page was given none, offers a platform's attempt left part way to go on where it
// was left, and takes the start (a key, a click or a tap) whenever it comes: the lesson, once
// its module has loaded, waits for `started`. lesson_page.js takes the page over from here.
'use strict';

const longestPupilName = 64;

class LessonCover {
  constructor(doc, asked, platform) {
    this.body = doc.body;
    this.element = doc.getElementById('cover');
    this.prompt = doc.getElementById('cover-prompt');
    this.nameLine = doc.getElementById('pupil-line');
    this.nameField = doc.getElementById('pupil-name');
    this.nameProblem = doc.getElementById('pupil-problem');
    this.resumeLine = doc.getElementById('resume-line');
    this.goOnButton = doc.getElementById('go-on');
    this.platform = platform;
    // The pupil's name: the platform's learner, else ?pupil=NAME, else what the cover's field
    // holds. `clock` fixes the record's start, for tests.
    this.settings = { pupil: '', clock: asked.clock, resume: '' };
    const platformName = cutText(platform.learnerName(), longestPupilName);
    this.nameFromPage = platformName || asked.pupil;
    this.askStart();
    // The cover's lines are there from the first paint, so that nothing moves as it loads.
    this.nameLine.hidden = Boolean(this.nameFromPage);
    this.resumeLine.hidden = platform.resumeText() === '';
    // Before the page's own: the cover's keys and clicks are the cover's alone.
    doc.defaultView.addEventListener('keydown', (event) => this.onKeyDown(event));
    doc.getElementById('stage').addEventListener('click', (event) => this.onClick(event));
    // The click goes on to the stage, which starts the lesson.
    doc.getElementById('start-over').addEventListener('click', () => { this.settings.resume = ''; });
    this.show();
  }

  get shown() { return !this.element.hidden; }

  askStart() {
    this.started = new Promise((resolve) => { this.start = resolve; });
  }

  // A name the page was given goes in as it is; without one the cover asks for it, and offers
  // no name of an earlier pupil. A platform's attempt left part way may go on where it was left.
  show() {
    this.element.hidden = false;
    this.body.dataset.lesson = 'cover';
    this.settings.resume = this.platform.resumeText();
    this.prompt.textContent = this.settings.resume ? 'Click, tap or press a key to go on where you left off'
      : 'Click, tap or press a key to start';
    if (this.settings.resume) this.goOnButton.focus({ preventScroll: true });
    this.settings.pupil = this.nameFromPage;
  }

  // The record cannot take the name: the cover shows it with the reason, to start again.
  refuseName(problem) {
    this.askStart();
    this.show();
    this.nameLine.hidden = false;
    this.nameField.value = this.settings.pupil;
    this.nameProblem.textContent = problem;
    this.nameField.focus();
  }

  // The page cannot go on: the cover goes, and no start with it.
  hide() {
    this.element.hidden = true;
  }

  dismiss() {
    if (!this.shown) return;
    // The field's name (one of blanks only is none).
    if (!this.nameLine.hidden) {
      this.settings.pupil = this.nameField.value.trim() ? this.nameField.value : '';
      this.nameProblem.textContent = '';
    }
    this.nameField.blur();
    this.element.hidden = true;
    this.body.dataset.lesson = 'running';
    this.start();
  }

  // Full screen is the page's to switch, the cover up or not.
  onKeyDown(event) {
    if (!this.shown || switchesFullScreen(event)) return;
    event.stopImmediatePropagation();
    if (event.target === this.nameField) {
      if (event.key === 'Enter') this.dismiss();
      return;  // the field takes the other keys
    }
    // The cover's two choices take the keys that press buttons, and Tab between them.
    if (this.resumeLine.contains(event.target) && ['Enter', ' ', 'Tab'].includes(event.key)) return;
    if (consoleKey(event) === null) return;
    event.preventDefault();
    this.dismiss();
  }

  onClick(event) {
    if (!this.shown) return;
    event.stopImmediatePropagation();
    if (event.target === this.nameField) return;  // into the name field
    this.dismiss();
    event.preventDefault();
  }
}

// Up as soon as this has run, with what the page's address asks for and the learning platform
// around the page, which lesson_page.js takes over.
const pageStart = (() => {
  const asked = pageAddressSettings(location.search);
  const platform = new LessonPlatform(window);
  return { asked, platform, cover: new LessonCover(document, asked, platform) };
})();
