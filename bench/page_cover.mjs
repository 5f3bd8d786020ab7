// The page's figure: from navigation to the cover ready to start, against a blank page served
// the same way (by the same server, in a new browser context each time, so neither is cached),
// to its DOMContentLoaded. Prints one line; exits 1 when the ratio misses its target.
// Usage: node bench/page_cover.mjs [DIST_FOLDER]
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium } from '../web/tests/support/browser.mjs';
import { startPageServer } from '../web/tests/support/page_server.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const dist = process.argv[2] ?? path.join(repository, 'build-web/dist');
const rounds = 15;
const target = 1.5;

// In the page's own clock, from navigation: when the body first says the cover is up (the
// observer is told once the script that said so has run).
const coverWatch = `
  new MutationObserver(() => {
    if (document.body?.dataset.lesson === 'cover') window.coverReady ??= performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-lesson'] });
`;

async function timed(browser, url, measure) {
  const context = await browser.newContext();
  await context.addInitScript(coverWatch);
  const page = await context.newPage();
  await page.goto(url);
  const time = await page.waitForFunction(measure).then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startPageServer(dist, {
  pages: { '/blank.html': '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>Blank</title></head><body></body></html>\n' },
});
const browser = await launchChromium();
try {
  const cover = [];
  const blank = [];
  // Taken in turns, so that a busy moment of the machine weighs on both alike.
  for (let round = 0; round < rounds + 1; ++round) {
    const lesson = await timed(browser, server.url, () => window.coverReady);
    const reference = await timed(browser, `${server.url}blank.html`,
      () => performance.getEntriesByType('navigation')[0]?.domContentLoadedEventEnd || undefined);
    // The first round warms the browser and the server up.
    if (round === 0) continue;
    cover.push(lesson);
    blank.push(reference);
  }
  const ratio = median(cover) / median(blank);
  console.log(`page cover ready: ${median(cover).toFixed(1)} ms (reference a blank page served the same ` +
    `way ${median(blank).toFixed(1)} ms, ratio ${ratio.toPrecision(3)}, target at most ${target})` +
    (ratio <= target ? '' : ' MISSED'));
  process.exitCode = ratio <= target ? 0 : 1;
} finally {
  await browser.close();
  await server.close();
}
