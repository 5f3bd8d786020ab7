// The served page after one visit: it reloads and runs a whole lesson with the network cut,
// its manifest makes it installable, and a new build's files replace the old ones in the
// browser on the next visit.
import assert from 'node:assert/strict';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { openLesson, walkLesson } from './support/lesson_page.mjs';
import { distFolder, useBrowserAndFolder } from './support/suite.mjs';

// A copy of the build of its own, which the second test changes as a new build would.
const shared = useBrowserAndFolder('lesson-offline-', (folder) => cpSync(distFolder, folder, { recursive: true }));

// The page at its cover, once its service worker keeps every file and controls the page.
async function firstVisit(context) {
  const lesson = await openLesson(context, `${shared.server.url}?nowait`);
  await lesson.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  return lesson;
}

test('after one visit the page reloads with the network cut and runs a whole lesson; it is installable', async () => {
  const context = await shared.browser.newContext();
  const { page, errors } = await firstVisit(context);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // A test's fresh browser context counts as a private window, where no page may be installed.
  assert.deepEqual(installabilityErrors.filter((error) => error.errorId !== 'in-incognito'), []);

  await context.setOffline(true);
  const asked = shared.server.missing.length;
  await page.reload();
  await page.waitForSelector('body[data-lesson="cover"]');
  await page.keyboard.press('Enter');
  await walkLesson(page);
  await page.waitForSelector('body[data-lesson="ended"]');
  assert.match(await page.textContent('#ended-score'), /10 of 10 correct/);
  assert.equal(shared.server.missing.length, asked);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new build replaces the kept files on the next visit', async () => {
  const context = await shared.browser.newContext();
  const { page } = await firstVisit(context);
  const worker = path.join(shared.folder, 'service-worker.js');
  const notice = path.join(shared.folder, 'font-acknowledgement.txt');
  writeFileSync(notice, `${readFileSync(notice, 'utf8')}A new build.\n`);
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/(const cacheName = `\$\{cachePrefix\})(\w+)/, '$1$2new'));
  const kept = () => page.evaluate(async () => ({
    caches: await caches.keys(),
    notice: await (await fetch('font-acknowledgement.txt')).text(),
  }));
  const before = await kept();
  assert.equal(before.caches.length, 1);
  assert.doesNotMatch(before.notice, /A new build/);

  await page.addInitScript(() => {
    navigator.serviceWorker.addEventListener('controllerchange', () => { window.newWorker = true; });
  });
  await page.reload();
  await page.waitForFunction(() => window.newWorker);
  // The new worker controls the page as it activates, before it has removed the old cache.
  await page.evaluate(async () => {
    const worker = navigator.serviceWorker.controller;
    if (worker.state !== 'activated')
      await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve()));
  });
  await context.setOffline(true);
  const now = await kept();
  assert.equal(now.caches.length, 1, 'the old build\'s cache is gone');
  assert.notEqual(now.caches[0], before.caches[0]);
  assert.match(now.notice, /A new build/);
  await context.close();
});
