// What every browser test file shares: the built page, served on 127.0.0.1, and one Chromium.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';

import { launchChromium } from './browser.mjs';
import { startPageServer } from './page_server.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const distFolder = process.env.LESSON_DIST ?? path.join(repository, 'build-web/dist');
export const screenshotFolder = path.join(distFolder, '../screenshots');

// Starts the server and the browser before the file's tests and stops both after them.
export function useBrowserAndServer() {
  const shared = {};
  before(async () => {
    shared.server = await startPageServer(distFolder);
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
