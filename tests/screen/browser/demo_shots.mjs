// Screenshots of the host's window in the browser for the README, made by scripts/demo.sh:
// the filled voucher, and the designer open over the voucher sheet.
//
//     node tests/screen/browser/demo_shots.mjs OUT SETTINGS FILLED.json PASSWORD
//
// OUT gets screen-voucher.png and screen-designer.png. The workbook is served from a copy, so
// the demo's files stay as the scripts left them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startServe } from './lib/serve.mjs';
import { openBrowser } from './lib/browser.mjs';
import { activateSheet, byName, cellMenu, formShown, named, typeText } from './lib/page.mjs';

const [out, settings, filled, password] = process.argv.slice(2);
if (!password) {
  console.error('usage: demo_shots.mjs OUT SETTINGS FILLED.json PASSWORD');
  process.exit(2);
}

const root = fs.mkdtempSync(path.join(os.tmpdir(), 'qx-demo-shots-'));
const workbook = path.join(root, path.basename(filled));
fs.copyFileSync(filled, workbook);
const ws = {
  root,
  settings: path.resolve(settings),
  env: () => ({ ...process.env, XDG_DATA_HOME: path.join(root, 'data') }),
};
const server = await startServe(ws, workbook);
const web = await openBrowser('demo', { viewport: { width: 1000, height: 640 } });
try {
  const { page } = web;
  await page.goto(server.url);
  await activateSheet(page, '电汇凭证');
  await page.locator(named('付款人全称_fkrmc_1')).waitFor();
  await page.screenshot({ path: path.join(out, 'screen-voucher.png') });

  await cellMenu(page, '澜坤银行', '界面设计');
  const gate = await formShown(page, 'frmPassword');
  await byName(gate, 'TextBox1').click();
  await typeText(page, password);
  await page.keyboard.press('Enter');
  const designer = await formShown(page, 'frmModel');
  await byName(designer, 'CmdTxb').click();
  for (const box of ['Xnian', 'fkrmc', 'fkrzh', 'xxje']) await byName(designer, box).click();
  await page.waitForFunction(() => document.querySelector('[data-name="xxje"]')?.getAttribute('aria-checked') === 'true');
  await page.screenshot({ path: path.join(out, 'screen-designer.png') });
  console.log(`screenshots: ${path.join(out, 'screen-voucher.png')} ${path.join(out, 'screen-designer.png')}`);
} finally {
  await web.close();
  await server.stop();
  fs.rmSync(root, { recursive: true, force: true });
}
