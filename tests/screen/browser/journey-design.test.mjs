// The administrator's journey at the screen, on a new template: the cell menu's "界面设计", the
// password form, the designer's field-type panel ticked with the mouse, "新增" confirmed, the
// sample texts cleared with the TxbClear macro (Macros…), the new fields typed into (the details
// add up to the total, the amount form fills the grid and the capitals), and the workbook saved
// under a new name. The fields and their event code equal those of examples/design-voucher.txt
// run as a script.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { runExample } from './lib/script_run.mjs';
import {
  activateSheet, answer, byName, cellMenu, closeForm, formShown, named, shownText, typeInto, typeText, until,
  untilShows,
} from './lib/page.mjs';
import { assertSameFields } from './lib/compare.mjs';

await requireHarness();

const password = 'demo2026';
let s;
after(async () => { await s?.end(); });

/** Fills in the window's own question (Macros…, Save As…) and confirms it. */
async function fillIn(page, dialogName, text) {
  const dialog = page.locator(named(dialogName));
  await dialog.waitFor();
  await byName(dialog, 'Text').click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
  await byName(dialog, 'OK').click();
  await dialog.waitFor({ state: 'detached' });
}

const sheetOf = (file) => JSON.parse(fs.readFileSync(file, 'utf8')).sheets.find((x) => x.name === '电汇凭证');
const codeOf = (file) => {
  const book = JSON.parse(fs.readFileSync(file, 'utf8'));
  return book.macroModules.find((m) => m.name === sheetOf(file).codeName).lines;
};

test('designing at the screen makes the fields and code the scripted journey makes', async () => {
  s = await openSession('journey-design', '--new-template', { prepare: (ws) => ws.makeAdministrator(password) });
  const { page, ws } = s;
  runExample(ws, 'design-voucher.txt');

  await activateSheet(page, '电汇凭证');
  await cellMenu(page, '澜坤银行', '界面设计');
  const gate = await formShown(page, 'frmPassword');
  await byName(gate, 'TextBox1').click();
  await typeText(page, password);
  await s.shot('password');
  await page.keyboard.press('Enter');
  const designer = await formShown(page, 'frmModel');
  // Collapsed, the toolbar shows "栏位增减" and not the pair "新增", "删除" in its place.
  assert.ok(await byName(designer, 'CmdTxb').isVisible(), '栏位增减 shown');
  assert.ok(!(await byName(designer, 'CmdAdd').isVisible()), '新增 hidden');
  await byName(designer, 'CmdTxb').click();
  await byName(designer, 'CmdAdd').waitFor();
  for (const box of ['Xnian', 'fkrmc', 'fkrzh', 'skrmc', 'skrzh', 'xxje', 'X11', 'dxje', 'mxje']) {
    const check = byName(designer, box);
    await check.click();
    await until(() => check.getAttribute('aria-checked'), (v) => v === 'true', { what: `${box} ticked` });
  }
  // Two detail amounts: the count list's drop-down, then its item "2".
  const count = byName(designer, 'ComboBox7');
  await count.locator('.drop').click();
  await count.getByRole('option', { name: '2', exact: true }).click();
  await until(() => shownText(count), (t) => t.split('\n')[0].trim() === '2', { what: 'two details picked' });
  await s.shot('ticked');
  await byName(designer, 'CmdAdd').click();
  await answer(page, 'Yes');
  await byName(page, '付款人全称_fkrmc_1').waitFor();
  await s.shot('fields-added');
  await answer(page, 'OK'); // 添加栏位成功！
  await closeForm(page, 'frmModel');

  await byName(page, 'Macros').click();
  await fillIn(page, 'MacroDialog', 'TxbClear');
  await answer(page, 'OK'); // clear the whole voucher?
  await answer(page, 'OK'); // cleared
  for (const [name, text] of [['付款人全称_fkrmc_1', '北京某某贸易有限公司'], ['收款人全称_skrmc_1', '上海某某科技有限公司'],
    ['明细金额_mxje_1', '1000'], ['明细金额_mxje_2', '234.5']]) {
    await untilShows(await typeInto(page, name, text), text);
  }
  await untilShows(byName(page, '合计金额_hjje_1'), '1234.50');
  await byName(page, '小写金额_xxje_1').dblclick();
  const money = await formShown(page, 'frmMoney');
  await byName(money, 'TextBox1').click();
  await typeText(page, '1234.5');
  await page.keyboard.press('Enter');
  await money.waitFor({ state: 'detached' });
  await untilShows(await typeInto(page, '付款人账号_fkrzh_1', '0200001009200012345'), '0200001009200012345');
  await s.shot('typed');

  const saved = path.join(ws.root, 'designed.json');
  await byName(page, 'SaveAs').click();
  await fillIn(page, 'SaveAsDialog', 'designed');
  await until(() => fs.existsSync(saved), Boolean, { what: 'the workbook saved as designed.json' });

  const scripted = path.join(ws.out, 'designed.json');
  const fields = assertSameFields(saved, scripted);
  assert.equal(fields['电汇凭证!付款人全称_fkrmc_1'].text, '北京某某贸易有限公司');
  assert.equal(fields['电汇凭证!大写金额_dxje_1'].text, '壹仟贰佰叁拾肆元伍角整');
  assert.ok(fields['电汇凭证!年_Xnian_1'], 'the date field was made');
  assert.deepEqual(codeOf(saved), codeOf(scripted), 'the same event code');
  assert.ok(codeOf(saved).some((l) => l.includes('付款人全称_fkrmc_1_Change')));
});
