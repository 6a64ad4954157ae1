// Whether the browser harness (chromium and playwright-core) is here. Where it is not, a test
// program says so and ends with the status ctest counts as skipped; in CI, whose set-up installs
// both, a missing harness is a failure.
import { findChromium, loadPlaywright } from './browser.mjs';

export const skipStatus = 77;

export async function requireHarness() {
  const missing = [];
  if (!findChromium()) missing.push('chromium (not on PATH)');
  if (!(await loadPlaywright())) missing.push('the npm package playwright-core (tests/screen/browser/node_modules)');
  if (!missing.length) return;
  console.error(`browser harness missing: ${missing.join(', ')}; scripts/setup.sh installs it`);
  process.exit(process.env.CI ? 1 : skipStatus);
}
