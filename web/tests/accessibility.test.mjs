// The page against the WCAG 2.2 A and AA rules that axe-core checks, as a pupil meets it: the
// cover, a pause, a question and the ended page; and the focus where a frame of another site
// puts the page.
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

import { nextAsk, openLesson, walkLesson } from './support/lesson_page.mjs';
import { startPageServer } from './support/page_server.mjs';
import { distFolder, useBrowserAndServer } from './support/suite.mjs';

const shared = useBrowserAndServer();
const axeScript = path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules/axe-core/axe.min.js');
const wcag22 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The rules broken on the page as it is now, each with the elements that break it.
async function violations(page) {
  if (!await page.evaluate(() => 'axe' in window)) await page.addScriptTag({ path: axeScript });
  const found = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), wcag22);
  return found.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

test('axe finds nothing against WCAG 2.2 A and AA on the cover, a pause, a question and the ended page', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1024, height: 768 } });
  const { page } = await openLesson(context, `${shared.server.url}?nowait`);
  const found = { cover: await violations(page) };
  await page.keyboard.press('Enter');
  await nextAsk(page, 0);
  found.pause = await violations(page);
  await walkLesson(page, { stopAfter: 18 });
  await nextAsk(page, 18);
  found.question = await violations(page);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-lesson="ended"]');
  found.ended = await violations(page);
  assert.deepEqual(found, { cover: [], pause: [], question: [], ended: [] });
  await context.close();
});

test('in a frame of another site the Clear question puts the focus on "Keep them", without a console message', async () => {
  const host = await startPageServer(distFolder, {
    pages: { '/host.html': `<!DOCTYPE html><link rel="icon" href="data:,"><iframe src="${shared.server.url}?nowait" width="800" height="600"></iframe>` },
  });
  const context = await shared.browser.newContext();
  try {
    const page = await context.newPage();
    const messages = [];
    page.on('console', (message) => messages.push(message.text()));
    await page.goto(`${host.url}host.html`);
    const frame = await (await page.waitForSelector('iframe')).contentFrame();
    await frame.waitForSelector('body[data-lesson="cover"]');
    await frame.click('#cover-prompt');
    await nextAsk(frame, 0);
    await page.keyboard.press('Escape');
    await frame.waitForSelector('body[data-lesson="ended"]');
    await frame.click('#clear-results');
    assert.equal(await frame.evaluate(() => document.activeElement.id), 'clear-cancelled');
    assert.deepEqual(messages, []);
  } finally {
    await context.close();
    await host.close();
  }
});
