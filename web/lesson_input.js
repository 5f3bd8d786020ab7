// The keys the lesson reads: a key at a pause, and the keys of an answer while it is typed.
// Only presses that come while the lesson asks count; any other press is dropped (a key hit
// during an animation does not run through the next pause). A held key's repeats are dropped
// at a pause and type on in an answer. The page shows what is asked in <body data-asking>
// ("key", "answer" or nothing) and counts the asks in data-asks, for tests to follow.
'use strict';

const noAnswerKeyYet = -1;

class LessonInput {
  constructor(body) {
    this.body = body;
    this.asks = 0;
    this.waitingKey = null;  // resolves a pause's key
    this.answerKeys = null;  // keys of the answer being typed, not yet taken
    this.waitingAnswerKey = null;
    this.setAsking('');
  }

  nextKey() {
    return new Promise((resolve) => {
      this.waitingKey = resolve;
      this.setAsking('key');
    });
  }

  beginAnswer() {
    this.answerKeys = [];
    this.setAsking('answer');
  }

  // The next key of the answer, or noAnswerKeyYet when `timeoutMs` pass first.
  nextAnswerKey(timeoutMs) {
    if (this.answerKeys.length) return Promise.resolve(this.answerKeys.shift());
    return new Promise((resolve) => {
      const timer = setTimeout(() => {
        this.waitingAnswerKey = null;
        resolve(noAnswerKeyYet);
      }, timeoutMs);
      this.waitingAnswerKey = (code) => {
        clearTimeout(timer);
        this.waitingAnswerKey = null;
        resolve(code);
      };
    });
  }

  endAnswer() {
    this.answerKeys = null;
    this.setAsking('');
  }

  isAskingKey() { return this.waitingKey !== null; }
  isAskingAnswer() { return this.answerKeys !== null; }

  // One press of a key with console code `code`; true when the lesson took it.
  press(code, { repeat = false } = {}) {
    if (this.waitingKey && !repeat) {
      const resolve = this.waitingKey;
      this.waitingKey = null;
      this.setAsking('');
      resolve(code);
      return true;
    }
    if (!this.answerKeys) return false;
    if (this.waitingAnswerKey) this.waitingAnswerKey(code);
    else this.answerKeys.push(code);
    return true;
  }

  // Text an on-screen keyboard typed into an answer, a character a key; a character outside
  // printable ASCII is a key with no character, as it is on the keyboard.
  type(text) {
    for (const character of text) {
      const code = character.codePointAt(0);
      this.press(code >= 32 && code <= 126 ? code : 0);
    }
  }

  setAsking(what) {
    if (what) this.asks += 1;
    this.body.dataset.asking = what;
    this.body.dataset.asks = String(this.asks);
    this.onAskingChange?.(what);
  }
}
