// The lesson's waits in the time the pupil sees the page: while the page is hidden the wait
// stands still and goes on from where it was when the page is shown again, so no animation
// step or timed message runs by unseen (a background tab's timers are also slowed down, so a
// wait kept in wall time would end late and at random anyway). With `nowait`, for tests,
// every wait ends at once.
'use strict';

class LessonClock {
  constructor(doc, { nowait }) {
    this.doc = doc;
    this.nowait = nowait;
    this.running = null;
    doc.addEventListener('visibilitychange', () => this.followVisibility());
  }

  sleep(milliseconds) {
    if (this.nowait || milliseconds <= 0) return Promise.resolve();
    return new Promise((resolve) => {
      this.running = { left: milliseconds, resolve, timer: null, since: 0 };
      if (!this.doc.hidden) this.resume();
    });
  }

  resume() {
    const wait = this.running;
    wait.since = performance.now();
    wait.timer = setTimeout(() => {
      this.running = null;
      wait.resolve();
    }, wait.left);
  }

  followVisibility() {
    const wait = this.running;
    if (!wait) return;
    if (this.doc.hidden && wait.timer !== null) {
      clearTimeout(wait.timer);
      wait.timer = null;
      wait.left = Math.max(0, wait.left - (performance.now() - wait.since));
    } else if (!this.doc.hidden && wait.timer === null) {
      this.resume();
    }
  }
}
