// What every browser test file shares: the built page, served on 127.0.0.1, and one Chromium.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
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

// The same for a folder of the test file's own under the system's temporary folder, named
// from `prefix`, which `fill(folder)` writes before the server starts; it is removed after.
export function useBrowserAndFolder(prefix, fill) {
  const shared = {};
  before(async () => {
    shared.folder = mkdtempSync(path.join(tmpdir(), prefix));
    fill(shared.folder);
    shared.server = await startPageServer(shared.folder);
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
    if (shared.folder) rmSync(shared.folder, { recursive: true, force: true });
  });
  return shared;
}
