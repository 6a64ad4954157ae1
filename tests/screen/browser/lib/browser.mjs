// Debian's chromium driven by playwright-core: a fresh profile per test, and a screenshot of
// every step kept under the build folder.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { shotsDir } from './paths.mjs';

const chromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

/** The chromium on PATH (or the one QXRVCH_CHROMIUM names), or null. */
export function findChromium() {
  const runnable = (file) => {
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return true;
    } catch {
      return false;
    }
  };
  if (process.env.QXRVCH_CHROMIUM) return runnable(process.env.QXRVCH_CHROMIUM) ? process.env.QXRVCH_CHROMIUM : null;
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (runnable(path.join(dir, name))) return path.join(dir, name);
    }
  }
  return null;
}

/** playwright-core's chromium, or null when the package is not installed. */
export async function loadPlaywright() {
  try {
    return (await import('playwright-core')).chromium;
  } catch {
    return null;
  }
}

/**
 * Opens a browser with a fresh profile; `shot(step)` keeps a numbered screenshot of the page
 * in the test's folder of screenshots.
 */
export async function openBrowser(testName, { viewport = { width: 1400, height: 900 } } = {}) {
  const chromium = await loadPlaywright();
  const executablePath = findChromium();
  if (!chromium || !executablePath) throw new Error('the browser harness is not installed (run scripts/setup.sh)');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qx-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args: chromiumFlags, viewport,
  });
  // A step the page does not take fails within seconds, not at the test's time limit.
  context.setDefaultTimeout(10000);
  const page = context.pages()[0] ?? await context.newPage();
  const dir = path.join(shotsDir, testName);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  let step = 0;
  return {
    context,
    page,
    shotsDir: dir,
    async shot(name) {
      step += 1;
      const file = path.join(dir, `${String(step).padStart(2, '0')}-${name}.png`);
      await page.screenshot({ path: file });
      return file;
    },
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
