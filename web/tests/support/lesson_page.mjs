// Driving the lesson's page as a pupil would: wait until the lesson asks, then answer.
import { frameWatcherScript } from './frame_hash.mjs';

// The right answer of every stage of the ten questions, in the order the lesson asks them.
export const rightAnswers = [
  '7', '4/5', '3',
  '11', '6/8', '1', '1 3/4',
  '17', '10/12', '2', '2 5/6',
  '13', '6/8', '2', '2 3/4',
  '7', '3/5', '4',
  '11', '4/8', '2', '2 1/2',
  '7', '2/6', '2', '2 1/3',
  '9', '6/7', '2',
  '13', '6/10', '2', '2 3/5',
  '5', '2/4', '3', '3 1/2',
];

// A page of `context` on `url`, watching the canvas at each blocking point, at its cover.
export async function openLesson(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.addInitScript(frameWatcherScript);
  await page.goto(url);
  await page.waitForSelector('body[data-lesson="cover"]');
  return { page, errors };
}

// What the lesson asks next after `seen` asks: "key", "answer", or "ended" once it is over.
export async function nextAsk(page, seen) {
  const handle = await page.waitForFunction((count) => {
    const { lesson, asking, asks } = document.body.dataset;
    if (lesson === 'ended') return { kind: 'ended', asks: Number(asks) };
    if (asking && Number(asks) > count) return { kind: asking, asks: Number(asks) };
    return null;
  }, seen, { polling: 'raf' });
  return handle.jsonValue();
}

export const frames = (page) => page.evaluate(() => window.lessonFrames);

// The stages asked of each question, in order: a wrong answer ends its question.
const stagesAsked = [3, 4, 4, 4, 3, 4, 4, 3, 4, 4];

// The answers typed when question N (from 1) is answered `wrong[N] = [stage, answer]` (stage
// from 0) and the others right.
export function answersWith(wrong) {
  const answers = [];
  let at = 0;
  stagesAsked.forEach((stages, index) => {
    const slip = wrong[index + 1];
    const typed = rightAnswers.slice(at, at + stages);
    answers.push(...(slip ? [...typed.slice(0, slip[0]), slip[1]] : typed));
    at += stages;
  });
  return answers;
}

// Presses K at each pause and types `answers` (the right ones unless given) until the lesson
// ends, or until it has answered `stopAfter` asks; gives the keys the replay tool needs for the
// same run.
export async function walkLesson(page, { stopAfter = Infinity, answers: typedAnswers = rightAnswers } = {}) {
  let replayKeys = '';
  let answers = 0;
  for (let seen = 0; seen < stopAfter;) {
    const ask = await nextAsk(page, seen);
    if (ask.kind === 'ended') break;
    if (ask.kind === 'key') {
      await page.keyboard.press('k');
      replayKeys += 'k';
    } else {
      const answer = typedAnswers[answers++];
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
      replayKeys += `${answer}\n`;
    }
    seen = ask.asks;
  }
  return replayKeys;
}
