// The page's figures, printed for the record by bench/run (nothing here is asserted: they are
// timings): gzipped sizes of the served files, the time to the first frame, and the CPU that
// all of Chromium's processes use over 10 s at a pause and at an answer, against a blank page.
// It uses the browser suite's helpers and packages (web/tests).
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { nextAsk, openLesson, walkLesson } from '../web/tests/support/lesson_page.mjs';
import { distFolder, useBrowserAndServer } from '../web/tests/support/suite.mjs';

const shared = useBrowserAndServer();
const measuredSeconds = 10;
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString());

test('gzipped sizes of the page files', () => {
  let total = 0;
  for (const name of readdirSync(distFolder).sort()) {
    const size = gzipSync(readFileSync(path.join(distFolder, name)), { level: 9 }).length;
    if (name !== 'lesson-single.html' && !name.endsWith('.zip')) total += size;
    console.log(`figure: ${name} ${(size / 1024).toFixed(1)} KiB gzipped`);
  }
  console.log(`figure: served page in all ${(total / 1024).toFixed(1)} KiB gzipped`);
});

// When the cover is ready, in the page's own clock (from navigation): the page's script says
// so as it runs, before DOMContentLoaded.
const timingScript = `
  window.lessonTimes = {};
  new MutationObserver(() => {
    if (document.body?.dataset.lesson === 'cover') window.lessonTimes.coverReady ??= performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-lesson'] });
`;

test('time from navigation to the first frame', async () => {
  const context = await shared.browser.newContext();
  await context.addInitScript(timingScript);
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  const times = await page.evaluate(() => ({ ...window.lessonTimes, firstFrame: window.lessonFrameTimes[0] }));
  console.log(`figure: navigation to the first frame (the title, once started on the cover) ${times.firstFrame.toFixed(0)} ms`);
  console.log(`figure: navigation to the cover ready to start ${times.coverReady.toFixed(0)} ms`);
  await context.close();
});

// CPU seconds so far of each process descended from this one: the browser and its children.
function chromiumCpuSeconds() {
  const parents = new Map();
  const cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'latin1');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / clockTicks);
    } catch {
      // the process ended while the list was read
    }
  }
  const descends = (pid) => {
    for (let parent = parents.get(pid); parent; parent = parents.get(parent)) if (parent === process.pid) return true;
    return false;
  };
  return new Map([...cpu].filter(([pid]) => descends(pid)));
}

// The share of one core all of Chromium used over `seconds` (a process that ends meanwhile
// takes its time with it; none does while a page stays put).
async function cpuOver(page, seconds) {
  await page.waitForTimeout(1000);  // let what the last step started settle
  const before = chromiumCpuSeconds();
  await page.waitForTimeout(seconds * 1000);
  let used = 0;
  for (const [pid, total] of chromiumCpuSeconds()) used += total - (before.get(pid) ?? 0);
  return used / seconds;
}

test('CPU of Chromium over 10 s: a blank page, the lesson at a pause, at an answer', async () => {
  const context = await shared.browser.newContext();
  const page = await context.newPage();
  const blankShare = await cpuOver(page, measuredSeconds);
  await page.close();
  const lesson = await openLesson(context, `${shared.server.url}?nowait`);
  await lesson.page.keyboard.press('Enter');
  await nextAsk(lesson.page, 0);
  const pauseShare = await cpuOver(lesson.page, measuredSeconds);
  await walkLesson(lesson.page, { stopAfter: 18 });
  const { kind } = await nextAsk(lesson.page, 18);
  const answerShare = await cpuOver(lesson.page, measuredSeconds);
  const percent = (share) => `${(share * 100).toFixed(2)} % of one core`;
  console.log(`figure: CPU, blank page ${percent(blankShare)}`);
  console.log(`figure: CPU, lesson at its first pause ${percent(pauseShare)}`);
  console.log(`figure: CPU, lesson at question 1's ${kind}, caret blinking ${percent(answerShare)}`);
  await context.close();
});
