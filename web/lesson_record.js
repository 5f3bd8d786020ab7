// The teacher's record as the page keeps it: the lesson writes it into a folder of its file
// system that emscripten keeps in the browser's IndexedDB, so that it outlives a reload, a
// closed tab and a restarted browser. The folder is read in as each run starts and written out
// after each question and at the end. Storage that is blocked, missing or full gives one
// notice; the lesson goes on the same, its record then kept for this page only.
//
// A page being left may no longer finish a write to IndexedDB (the browser closes it as the
// page goes), so the rows written then, the end of a run cut short, are kept in localStorage,
// which writes at once, and go into the record when the page next opens it. Every write-out
// passes here, the lesson's own (its fsync writes the folder out) as well as the page's.
// localStorage is the origin's to write, not the lesson's alone: what it holds goes into the
// record only as whole rows of the record's format, and the record always begins with its
// header.
//
// Tabs of the page share the stored record: each write-out first takes in the rows other tabs
// stored since (rows are whole lines, each of one run), and tabs take turns at it, so that no
// tab's write-out drops another's runs.
'use strict';

// A storage that never answers counts as missing, rather than holding up the lesson.
const recordStorageTimeoutMs = 5000;
const unsavedRowsKey = 'fractions-lesson-unsaved-rows';
const lineEnd = '\r\n';

// The fields of one CSV line (RFC 4180, its ending taken off), or null where it is none: a
// quote left open, a quote inside an unquoted field, text after a closing quote, a line break.
function csvFields(line) {
  if (/[\r\n]/.test(line)) return null;
  const fields = [];
  let at = 0;
  for (;;) {
    let field = '';
    if (line[at] === '"') {
      for (at += 1; ; at += 1) {
        if (at >= line.length) return null;
        if (line[at] !== '"') field += line[at];
        else if (line[at + 1] === '"') { field += '"'; at += 1; }
        else { at += 1; break; }
      }
    } else {
      const comma = line.indexOf(',', at);
      const end = comma < 0 ? line.length : comma;
      field = line.slice(at, end);
      if (field.includes('"')) return null;
      at = end;
    }
    fields.push(field);
    if (at === line.length) return fields;
    if (line[at] !== ',') return null;
    at += 1;
  }
}

// The lines of `text` that are whole rows of `format` ({ header, format }: a CSV line ended by
// CR LF, as many fields as the header, the format's number first), as one text; and how many
// lines were dropped. At the start of the record (`atStart`) the text begins with the header,
// its own or the one given it.
function wholeRows(text, { header, format }, atStart) {
  const columns = csvFields(header.slice(0, -lineEnd.length)).length;
  const lines = text.split(lineEnd);
  let dropped = lines.pop() === '' ? 0 : 1;  // a line without its ending was torn
  let rows = '';
  lines.forEach((line, index) => {
    if (atStart && index === 0 && `${line}${lineEnd}` === header) return;
    const fields = csvFields(line);
    if (fields?.length === columns && fields[0] === String(format)) rows += `${line}${lineEnd}`;
    else dropped += 1;
  });
  return { rows: atStart && rows ? header + rows : rows, dropped };
}

// What a page being left kept, { after, rows }, or null where it is no such thing.
function keptRows(text) {
  try {
    const kept = JSON.parse(text);
    return Number.isSafeInteger(kept?.after) && kept.after >= 0 && typeof kept.rows === 'string'
      ? kept : null;
  } catch {
    return null;
  }
}
const recordLockName = 'fractions-lesson-record';

class LessonRecord {
  constructor({ onTrouble }) {
    this.files = null;  // the file system of the module running now: { FS, IDBFS }
    this.path = '';
    this.saving = Promise.resolve();
    this.onTrouble = onTrouble;
    this.troubled = false;
    this.stamp = 0;
    this.savedLength = 0;  // how much of the file IndexedDB holds
    this.leaving = false;
    this.format = null;  // the record's { header, format }, as the lesson gives them
    this.storedRows = new Set();  // the rows as the stored record last had them
  }

  // Mounts `folder` in a new module's file system and reads in what the browser keeps there,
  // once the last run's record is written out. `format`: the record's { header, format }.
  async open(files, folder, format) {
    await this.saving;
    this.files = files;
    this.format = format;
    this.path = `${folder}/results.csv`;
    files.FS.mkdir(folder);
    const { IDBFS } = files;
    files.FS.mount({
      ...IDBFS,
      syncfs: (mount, populate, done) => {
        if (!populate && this.leaving) this.keepUnsavedRows();
        IDBFS.syncfs(mount, populate, (failure) => {
          if (failure) this.trouble(failure);
          done(failure);
        });
      },
    }, {}, folder);
    await this.sync(true);
    this.savedLength = this.bytes().length;
    this.storedRows = new Set(recordRows(this.bytes()));
    if (this.takeUnsavedRows()) await this.save();
  }

  // Writes the folder out, after any save still under way (the file system takes one at once),
  // with the rows other tabs stored meanwhile; `merging` false writes this tab's record as it
  // is (once cleared).
  save({ merging = true } = {}) {
    this.saving = this.saving.then(() => inTurn(async () => {
      if (merging) this.takeStoredRows(await this.storedBytes());
      this.touch();
      const bytes = this.bytes();
      if (await this.sync(false)) {
        this.savedLength = bytes.length;
        this.storedRows = new Set(recordRows(bytes));
      }
    }));
    return this.saving;
  }

  // The stored record's bytes as another tab may have left them; null when they cannot be read.
  storedBytes() {
    const { IDBFS } = this.files;
    const folder = this.path.slice(0, this.path.lastIndexOf('/'));
    return new Promise((resolve) => {
      setTimeout(() => resolve(null), recordStorageTimeoutMs);
      try {
        IDBFS.getDB(folder, (failure, db) => {
          if (failure) return resolve(null);
          const store = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
          IDBFS.loadRemoteEntry(store, this.path, (missing, entry) => resolve(missing ? null : entry?.contents ?? new Uint8Array()));
        });
      } catch {
        resolve(null);  // storage blocked: the write-out says so
      }
    });
  }

  // The stored rows, then the rows this tab wrote that they lack; rows this tab read before and
  // no longer stored (another tab cleared them) stay gone.
  takeStoredRows(stored) {
    if (!stored) return;
    const ours = recordRows(this.bytes());
    const theirs = recordRows(stored);
    const merged = theirs.length ? [...theirs] : ours.slice(0, 1);  // the header, once
    const present = new Set(merged);
    for (const row of ours) {
      if (present.has(row) || this.storedRows.has(row)) continue;
      merged.push(row);
      present.add(row);
    }
    const same = merged.length === ours.length && merged.every((row, at) => row === ours[at]);
    if (!same) this.files.FS.writeFile(this.path, new TextEncoder().encode(merged.map((row) => row + lineEnd).join('')));
  }

  // The page is being left: the rows IndexedDB may not have yet, and what is written from now
  // on (the run's end, within the same event), are kept in localStorage as well.
  leave() {
    this.leaving = true;
    this.keepUnsavedRows();
  }

  keepUnsavedRows() {
    if (!this.files) return;
    const bytes = this.bytes();
    if (bytes.length <= this.savedLength) return;
    const rows = new TextDecoder().decode(bytes.subarray(this.savedLength));
    try {
      localStorage.setItem(unsavedRowsKey, JSON.stringify({ after: this.savedLength, rows }));
    } catch (failure) {
      this.trouble(failure);
    }
  }

  // Appends the rows a page left before IndexedDB took them, those of them it holds by now
  // apart (a save may have ended as the page went), and only whole rows of the record; true
  // when there were such others.
  takeUnsavedRows() {
    let text = null;
    try {
      text = localStorage.getItem(unsavedRowsKey);
      localStorage.removeItem(unsavedRowsKey);
    } catch {
      return false;  // storage blocked: there is nothing kept either
    }
    if (text === null) return false;
    const kept = keptRows(text);
    if (!kept) {
      console.warn('The rows kept from a page that was closed are dropped: they are no rows of the record.');
      return false;
    }
    const file = this.bytes();
    if (file.length < kept.after) return false;
    const rows = new TextEncoder().encode(kept.rows);
    const saved = file.subarray(kept.after);
    if (saved.length >= rows.length || !saved.every((byte, at) => byte === rows[at])) return false;
    // What IndexedDB holds ends where a row does: the rest begins with a row, or is no record's.
    const unsaved = new TextDecoder().decode(rows.subarray(saved.length));
    const whole = wholeRows(unsaved, this.format, file.length === 0);
    if (whole.dropped > 0) {
      console.warn(`Of the rows kept from a page that was closed, ${whole.dropped} ` +
        `${whole.dropped === 1 ? 'line is' : 'lines are'} dropped: no whole row of the record.`);
    }
    if (!whole.rows) return false;
    const added = new TextEncoder().encode(whole.rows);
    const grown = new Uint8Array(file.length + added.length);
    grown.set(file);
    grown.set(added, file.length);
    this.files.FS.writeFile(this.path, grown);
    return true;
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
    await this.save({ merging: false });
  }

  // IndexedDB's copy is written only when the file's time differs from the one it keeps: two
  // saves in one millisecond must differ all the same.
  touch() {
    const { FS } = this.files;
    if (!FS.analyzePath(this.path).exists) return;
    this.stamp = Math.max(Date.now(), this.stamp + 1);
    FS.utime(this.path, this.stamp, this.stamp);
  }

  // True when the storage took it.
  sync(populate) {
    return new Promise((resolve) => {
      let settled = false;
      const done = (failure) => {
        if (settled) return;
        settled = true;
        clearTimeout(timer);
        resolve(!failure);
      };
      const fail = (failure) => {
        this.trouble(failure);
        done(failure);
      };
      const timer = setTimeout(() => fail(new Error('no answer from the storage')), recordStorageTimeoutMs);
      try {
        this.files.FS.syncfs(populate, done);  // its failures are told by the mount's syncfs
      } catch (error) {
        fail(error);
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

// The record's rows, each a line without its end.
function recordRows(bytes) {
  const rows = new TextDecoder().decode(bytes).split(lineEnd);
  if (rows.at(-1) === '') rows.pop();
  return rows;
}

// Runs `job` while no other tab of the page runs one, where the browser can tell (Web Locks).
// Where it refuses the lock (a frame of no origin) no other tab shares this record anyway.
async function inTurn(job) {
  const locks = globalThis.navigator?.locks;
  if (!locks) return job();
  let ran = false;
  try {
    return await locks.request(recordLockName, () => {
      ran = true;
      return job();
    });
  } catch (failure) {
    if (ran) throw failure;
    return job();
  }
}
