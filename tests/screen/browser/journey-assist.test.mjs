// The assistants' journey at the screen: the calendar's date picker typed into, the payer found
// by a search in the account list and double-clicked, the payee picked from the list, the
// amount typed into the amount form, the purpose double-clicked in the common-information tree;
// then saved and printed. The saved fields and the printout equal those of
// examples/assist-voucher.txt run as a script (with the same printing after it).
import { test, after } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { runExample } from './lib/script_run.mjs';
import {
  activateSheet, answer, byName, compose, dialogShown, formShown, row, rowWith, typeText, until, untilShows,
} from './lib/page.mjs';
import { assertSameFields, assertSamePrintout } from './lib/compare.mjs';
import { fieldsOf } from './lib/documents.mjs';

await requireHarness();

let s;
after(async () => { await s?.end(); });

/** Double-clicks a sheet field and waits for the form it opens. */
async function assistant(page, field, formName) {
  await byName(page, field).dblclick();
  return formShown(page, formName);
}

async function closed(win) {
  await win.waitFor({ state: 'detached' });
}

test('the assistants at the screen fill the voucher as the scripted journey does', async () => {
  s = await openSession('journey-assist', 'voucher.json');
  const { page, ws } = s;
  runExample(ws, 'assist-voucher.txt', { transform: (t) => `${t}shape 打印\nprint ok\nanswer Cancel\n` });
  const kept = path.join(ws.root, 'script.pdf');
  fs.renameSync(ws.pdfs()[0], kept);

  await activateSheet(page, '电汇凭证');
  const calendar = await assistant(page, '日_Xri_1', 'frmCalendar');
  // The date picker shows today's date as yyyy-mm-dd: select it and type the date over it.
  await byName(calendar, 'DTPicker1').locator('input').click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('2026-12-26');
  await s.shot('calendar');
  await page.keyboard.press('Enter');
  await closed(calendar);
  await untilShows(byName(page, '日_Xri_1'), '26');

  let accounts = await assistant(page, '付款人全称_fkrmc_1', 'frmAccount');
  await byName(accounts, 'TextBox1').click();
  await compose(page, '北京', 'beijing');
  await untilShows(byName(accounts, 'TextBox1'), '北京');
  // The search leaves the first match selected; a double-click on it takes it.
  const payer = rowWith(byName(accounts, 'ListView1'), '0200001009200012345');
  await until(() => payer.getAttribute('aria-selected'), (v) => v === 'true', { what: 'the first match chosen' });
  await s.shot('account-search');
  await payer.dblclick();
  await closed(accounts);
  await untilShows(byName(page, '付款人账号_fkrzh_1'), '0200001009200012345');

  accounts = await assistant(page, '收款人全称_skrmc_1', 'frmAccount');
  await rowWith(byName(accounts, 'ListView1'), '上海某某科技有限公司').click();
  await closed(accounts);
  await untilShows(byName(page, '收款人全称_skrmc_1'), '上海某某科技有限公司');

  const money = await assistant(page, '小写金额_xxje_1', 'frmMoney');
  await byName(money, 'TextBox1').click();
  await typeText(page, '1234.5');
  // The click that ended the press which picked the payee went to a list already closed: it
  // goes nowhere, and the page says nothing about it.
  assert.ok(await page.locator('#notice').isHidden(), 'no notice after a pick closed its list');
  await s.shot('amount');
  await page.keyboard.press('Enter');
  await closed(money);

  const tree = await assistant(page, '用途_list_1', 'frmTreeView');
  const node = row(byName(tree, 'TreeView1'), '货款');
  await node.click();
  await s.shot('purpose');
  await node.dblclick();
  await closed(tree);
  await untilShows(byName(page, '用途_list_1'), '货款');
  await s.shot('filled');

  await page.keyboard.press('Control+s');
  await until(() => fieldsOf(s.workbook)['电汇凭证!用途_list_1'].text, (t) => t === '货款', { what: 'the save' });
  await byName(page, '打印').click();
  await dialogShown(page, 'PrintDialog');
  await answer(page, 'OK');
  await answer(page, 'Cancel');
  const [browserPdf] = await until(() => ws.pdfs(), (l) => l.length === 1, { what: 'the printout' });

  const fields = assertSameFields(s.workbook, path.join(ws.out, 'voucher-assisted.json'));
  assert.equal(fields['电汇凭证!小写金额_xxje_1'].text, '￥1234.50');
  assert.equal(fields['电汇凭证!付款行名称_fkhmc_1'].text, '中国工商银行北京分行营业部');
  assertSamePrintout(browserPdf, kept);
});
