// The layout tools at the screen, from the designer's toolbar: nudge a field with the keys and
// see it move, align two fields, back the layout up and restore it, delete a field, set up
// printing. Every step is also written as a script line; at the end the workbook saved at the
// screen equals the one the script saved.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import {
  activateSheet, answer, boxOf, byName, cellMenu, closeForm, formShown, row, typeText, until, untilShows,
} from './lib/page.mjs';
import { fieldsOf } from './lib/documents.mjs';
import { assertSameFields } from './lib/compare.mjs';
import { examplesDir, qxrvch } from './lib/paths.mjs';
import { execFileSync } from 'node:child_process';

await requireHarness();

const password = 'lay2026';
const payer = '付款人全称_fkrmc_1';
let s;
const script = ['open voucher.json', 'activate 电汇凭证'];

before(async () => {
  s = await openSession('layout', 'voucher.json', { prepare: (ws) => ws.makeAdministrator(password) });
  await activateSheet(s.page, '电汇凭证');
});
after(async () => { await s?.end(); });

/** The field's box on the page, in CSS pixels. */
const placeOf = (name) => boxOf(s.page, name);

async function openDesigner() {
  const { page } = s;
  await cellMenu(page, '澜坤银行', '界面设计');
  const gate = await formShown(page, 'frmPassword');
  await byName(gate, 'TextBox1').click();
  await typeText(page, password);
  await page.keyboard.press('Enter');
  return formShown(page, 'frmModel');
}

test('Alt and Shift with the arrows move and widen the field at once', async () => {
  const { page } = s;
  const before = await placeOf(payer);
  const scale = before.width / 160;
  await byName(page, payer).click();
  for (const key of ['Alt+ArrowRight', 'Alt+ArrowRight', 'Alt+ArrowDown', 'Shift+ArrowRight']) {
    await page.keyboard.press(key);
  }
  const moved = await until(() => placeOf(payer), (b) => Math.abs(b.x - before.x - 2 * scale) < 0.6
    && Math.abs(b.y - before.y - 1 * scale) < 0.6 && Math.abs(b.width - before.width - 2 * scale) < 0.6,
  { what: 'the field to move 2 right, 1 down and grow 2 wider' });
  assert.ok(moved);
  await s.shot('nudged');
  script.push(`click ${payer}`, `key ${payer} Right Alt`, `key ${payer} Right Alt`, `key ${payer} Down Alt`,
    `key ${payer} Right Shift`, `leave ${payer}`);
});

test('the adjustment form aligns the bottoms of two fields', async () => {
  const { page } = s;
  const designer = await openDesigner();
  await s.shot('designer');
  await byName(designer, 'CmdAdjust').click();
  const adjust = await formShown(page, 'frmAdjust');
  const list = byName(adjust, 'ListBox1');
  // What the host's list has selected, as the window's description says.
  const selectedRows = () => page.evaluate(() => fetch('/api/window').then((r) => r.json())).then((r) => r.window.forms
    .find((f) => f.name === 'frmAdjust').controls.find((c) => c.name === 'ListBox1').selected.filter(Boolean).length);
  // Ctrl+click on the only row selected leaves none.
  await row(list, '付款人账号').click();
  await until(selectedRows, (n) => n === 1, { what: 'one row selected' });
  await row(list, '付款人账号').click({ modifiers: ['Control'] });
  await until(selectedRows, (n) => n === 0, { what: 'no row selected' });
  await row(list, '付款人账号').click();
  await row(list, '小写金额').click({ modifiers: ['Control'] });
  await byName(adjust, 'CommandMore').click();
  await byName(adjust, 'CmdBottom').click();
  await s.shot('bottom-clicked');
  await until(async () => {
    const a = await placeOf('付款人账号_fkrzh_1');
    const b = await placeOf('小写金额_xxje_1');
    return Math.abs(a.y + a.height - (b.y + b.height));
  }, (d) => d < 0.6, { what: 'the two bottoms to line up' });
  await s.shot('aligned');
  script.push('menu 界面设计', `in frmPassword type TextBox1 ${password}`, 'in frmPassword key TextBox1 Enter',
    'in frmModel click CmdAdjust', 'in frmAdjust select ListBox1 付款人账号', 'in frmAdjust select-none ListBox1',
    'in frmAdjust select ListBox1 付款人账号 小写金额',
    'in frmAdjust click CommandMore', 'in frmAdjust click CmdBottom');
});

test('a backed-up layout comes back after a nudge', async () => {
  const { page } = s;
  const adjust = await formShown(page, 'frmAdjust');
  await byName(adjust, 'Label6').click();
  await answer(page, 'Yes');
  await answer(page, 'OK');
  assert.ok(fs.existsSync(path.join(s.ws.root, '备份', '电汇凭证.dat')), 'the backup file beside the workbook');
  const kept = await placeOf('收款人全称_skrmc_1');
  await row(byName(adjust, 'ListBox1'), '收款人全称').click();
  await byName(adjust, 'Image3').click();
  await byName(adjust, 'Image3').click();
  await until(() => placeOf('收款人全称_skrmc_1'), (b) => b.x > kept.x + 1, { what: 'the nudge to the right' });
  await s.shot('nudged-right');
  await byName(adjust, 'Label7').click();
  await answer(page, 'Yes');
  await answer(page, 'OK');
  await until(() => placeOf('收款人全称_skrmc_1'), (b) => Math.abs(b.x - kept.x) < 0.6, { what: 'the restored place' });
  await s.shot('restored');
  await closeForm(page, 'frmAdjust');
  script.push('in frmAdjust click Label6', 'answer Yes', 'answer OK', 'in frmAdjust select ListBox1 收款人全称',
    'in frmAdjust click Image3', 'in frmAdjust click Image3', 'in frmAdjust click Label7', 'answer Yes',
    'answer OK', 'in frmAdjust close');
});

test('the delete-field form takes a field off the sheet with its event code', async () => {
  const { page } = s;
  const designer = await formShown(page, 'frmModel');
  await byName(designer, 'CmdTxb').click();
  await byName(designer, 'CmdDel').click();
  const del = await formShown(page, 'frmDeltextbox');
  await row(byName(del, 'ListBox1'), '13_支付密码').click();
  await s.shot('chosen-for-deletion');
  await byName(del, 'CommandButton1').click();
  await answer(page, 'Yes');
  await byName(page, '支付密码_zfmm_1').waitFor({ state: 'detached' });
  await s.shot('deleted');
  await closeForm(page, 'frmDeltextbox');
  script.push('in frmModel click CmdTxb', 'in frmModel click CmdDel', 'in frmDeltextbox select ListBox1 13_支付密码',
    'in frmDeltextbox click CommandButton1', 'answer Yes', 'in frmDeltextbox close');
});

test('print setup sets the margins from the measured blanks', async () => {
  const { page } = s;
  const designer = await formShown(page, 'frmModel');
  await byName(designer, 'CmdPage').click();
  const setup = await formShown(page, 'frmPagesetup');
  await s.shot('print-setup');
  // Each blank box shows "0.00": End, four Backspaces, then the measured blank.
  for (const [box, text] of [['TextBox6', '1.2'], ['TextBox8', '0.8']]) {
    await byName(setup, box).click();
    await page.keyboard.press('End');
    for (let i = 0; i < 4; i += 1) await page.keyboard.press('Backspace');
    await typeText(page, text);
    await untilShows(byName(setup, box), text);
  }
  await s.shot('blanks-typed');
  await byName(setup, 'CmdUpdate').click();
  // The blanks lie beyond the print area's edge: a warning for the top and one for the left.
  for (const title of ['警告', '警告', '打印页边距设置']) {
    await page.getByRole('alertdialog', { name: title }).waitFor();
    await answer(page, 'OK');
  }
  await closeForm(page, 'frmPagesetup');
  await closeForm(page, 'frmModel');
  await page.keyboard.press('Control+s');
  const blank = (box, text) => [`in frmPagesetup click ${box}`, `in frmPagesetup key ${box} End`,
    ...Array(4).fill(`in frmPagesetup key ${box} Backspace`), `in frmPagesetup type ${box} ${text}`];
  script.push('in frmModel click CmdPage', ...blank('TextBox6', '1.2'), ...blank('TextBox8', '0.8'),
    'in frmPagesetup click CmdUpdate', 'in frmPagesetup close', 'in frmModel close');
});

test('the workbook saved at the screen equals the scripted one', async () => {
  const saved = await until(() => fieldsOf(s.workbook), (f) => !f['电汇凭证!支付密码_zfmm_1'], { what: 'the save' });
  // The script works in a folder of its own, so that its backup file is its own too.
  const dir = path.join(s.ws.root, 'script');
  fs.mkdirSync(dir);
  fs.copyFileSync(path.join(examplesDir, 'voucher.json'), path.join(dir, 'voucher.json'));
  fs.writeFileSync(path.join(dir, 'layout.txt'), [...script, 'save out.json', ''].join('\n'));
  execFileSync(qxrvch, ['run', '--settings', s.ws.settings, 'layout.txt'], { cwd: dir, env: s.ws.env(), stdio: 'pipe' });
  const out = path.join(dir, 'out.json');
  assertSameFields(s.workbook, out);
  const sheetOf = (file) => JSON.parse(fs.readFileSync(file, 'utf8')).sheets.find((x) => x.name === '电汇凭证');
  assert.deepEqual(sheetOf(s.workbook).pageSetup, sheetOf(out).pageSetup, 'the same page setup');
  const blanks = (file) => {
    const cells = JSON.parse(fs.readFileSync(file, 'utf8')).sheets.find((x) => x.name === '参数管理').cells;
    return [cells.F3?.value, cells.F4?.value];
  };
  assert.deepEqual(blanks(s.workbook), ['1.2', '0.8'], 'the blanks kept for the other sheets');
  assert.deepEqual(blanks(out), blanks(s.workbook));
  const moduleOf = (file) => JSON.parse(fs.readFileSync(file, 'utf8')).macroModules.find((m) => m.name === 'Sheet4').lines;
  assert.deepEqual(moduleOf(s.workbook), moduleOf(out), 'the same event code');
  assert.ok(!moduleOf(s.workbook).some((l) => l.includes('支付密码_zfmm_1')), 'the deleted field left no code');
  assert.equal(saved['电汇凭证!付款人全称_fkrmc_1'].left, 92);
});
