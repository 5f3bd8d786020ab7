// What a screen reader hears of the lesson, in the live region #spoken: the lesson's words,
// said together when it next waits or asks (so a text drawn twice, as a shadow, is said
// once), the answer as it is typed, the end. The canvas's name says which screen it shows.
'use strict';

const keptSpokenLines = 30;

class LessonNarration {
  constructor(region, canvas) {
    this.region = region;
    this.canvas = canvas;
    this.pending = [];
    this.answerLine = null;
  }

  // `said`: the name is heard first, before the screen's words.
  nameScreen(name, said) {
    this.canvas.setAttribute('aria-label', name);
    if (said) this.pending.unshift(name);
  }

  addWords(text) {
    if (!this.pending.includes(text)) this.pending.push(text);
  }

  // Says the words drawn since they were last said.
  sayWords() {
    for (const text of this.pending) this.say(text);
    this.pending = [];
  }

  answerTyped(text) {
    const line = `Your answer: ${text || '(empty)'}`;
    if (this.answerLine) this.answerLine.textContent = line;
    else this.answerLine = this.say(line);
  }

  endAnswer() {
    this.answerLine = null;
  }

  say(text) {
    const line = document.createElement('p');
    line.textContent = text;
    this.region.append(line);
    while (this.region.childElementCount > keptSpokenLines) this.region.firstElementChild.remove();
    return line;
  }
}
