// Debian's Chromium, headless, started by playwright-core (which adds --no-sandbox for root
// and a fresh profile folder of its own).
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// `more` are further switches, such as a locked-down browser's.
export function launchChromium(more = []) {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', ...more],
  });
}
