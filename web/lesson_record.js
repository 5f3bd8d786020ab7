// The teacher's record as the page keeps it: the lesson writes it into a folder of its file
// system that emscripten keeps in the browser's IndexedDB, so that it outlives a reload, a
// closed tab and a restarted browser. The folder is read in as each run starts and written out
// after each question and at the end. Storage that is blocked, missing or full gives one
// notice; the lesson goes on the same, its record then kept for this page only.
'use strict';

// A storage that never answers counts as missing, rather than holding up the lesson.
const recordStorageTimeoutMs = 5000;

class LessonRecord {
  constructor({ onTrouble }) {
    this.files = null;  // the file system of the module running now: { FS, IDBFS }
    this.path = '';
    this.saving = Promise.resolve();
    this.onTrouble = onTrouble;
    this.troubled = false;
    this.stamp = 0;
  }

  // Mounts `folder` in a new module's file system and reads in what the browser keeps there,
  // once the last run's record is written out.
  async open(files, folder) {
    await this.saving;
    this.files = files;
    this.path = `${folder}/results.csv`;
    files.FS.mkdir(folder);
    files.FS.mount(files.IDBFS, {}, folder);
    await this.sync(true);
  }

  // Writes the folder out, after any save still under way (the file system takes one at once).
  save() {
    this.saving = this.saving.then(() => {
      this.touch();
      return this.sync(false);
    });
    return this.saving;
  }

  // The record's bytes as the desktop's file would hold them; empty when nothing is kept.
  bytes() {
    const { FS } = this.files ?? {};
    return FS?.analyzePath(this.path).exists ? FS.readFile(this.path) : new Uint8Array();
  }

  hasRuns() { return this.bytes().length > 0; }

  async clear() {
    const { FS } = this.files;
    if (FS.analyzePath(this.path).exists) FS.unlink(this.path);
    await this.save();
  }

  // IndexedDB's copy is written only when the file's time differs from the one it keeps: two
  // saves in one millisecond must differ all the same.
  touch() {
    const { FS } = this.files;
    if (!FS.analyzePath(this.path).exists) return;
    this.stamp = Math.max(Date.now(), this.stamp + 1);
    FS.utime(this.path, this.stamp, this.stamp);
  }

  sync(populate) {
    return new Promise((resolve) => {
      let settled = false;
      const done = (failure) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        if (failure) this.trouble(failure);
        resolve();
      };
      const timer = setTimeout(() => done(new Error('no answer from the storage')), recordStorageTimeoutMs);
      try {
        this.files.FS.syncfs(populate, done);
      } catch (error) {
        done(error);
      }
    });
  }

  trouble(failure) {
    console.warn('The results could not be kept in this browser:', failure);
    if (this.troubled) return;
    this.troubled = true;
    this.onTrouble();
  }
}
