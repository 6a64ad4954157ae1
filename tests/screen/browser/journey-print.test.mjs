// The print journey at the screen: lock the sheets from the cell menu, fill the voucher by
// clicking into each field and typing (Chinese through the input method), press the print
// button, confirm the print dialog, keep the voucher, unlock and save with Ctrl+S. The saved
// workbook, the printout and the transcript equal those of examples/print-voucher.txt run as a
// script.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { runExample } from './lib/script_run.mjs';
import {
  activateSheet, answer, byName, cellMenu, dialogShown, typeInto, untilShows, until,
} from './lib/page.mjs';
import { assertSameFields, assertSamePrintout } from './lib/compare.mjs';
import { fieldsOf } from './lib/documents.mjs';

await requireHarness();

// The fields in the order the example types them.
const typed = [
  ['年_Xnian_1', '2026'], ['月_Xyue_1', '12'], ['日_Xri_1', '26'],
  ['付款人全称_fkrmc_1', '北京某某贸易有限公司'], ['付款人账号_fkrzh_1', '0200001009200012345'],
  ['付款行名称_fkhmc_1', '中国工商银行北京分行营业部'], ['收款人全称_skrmc_1', '上海某某科技有限公司'],
  ['收款人账号_skrzh_1', '31001520313050012345'], ['收款行名称_skhmc_1', '中国建设银行上海分行'],
  ['大写金额_dxje_1', '壹仟贰佰叁拾肆元伍角'], ['小写金额_xxje_1', '1234.50'], ['用途_list_1', '货款'],
];

let s;
after(async () => { await s?.end(); });

test('filling and printing at the screen equals the scripted journey', async () => {
  s = await openSession('journey-print', 'voucher.json', {
    serveArgs: (ws) => ['--transcript', path.join(ws.root, 'screen.transcript')],
  });
  const { page, ws } = s;
  const scripted = runExample(ws, 'print-voucher.txt');
  const [scriptPdf] = ws.pdfs();
  const kept = path.join(ws.root, 'script.pdf');
  fs.renameSync(scriptPdf, kept);

  await activateSheet(page, '电汇凭证');
  await s.shot('voucher');
  await cellMenu(page, '澜坤银行', '界面锁定');
  await dialogShown(page, 'MsgBox');
  await s.shot('locked');
  await answer(page, 'OK'); // 界面已保护！
  for (const [name, text] of typed) {
    const field = await typeInto(page, name, text);
    await untilShows(field, text);
  }
  await s.shot('filled');
  await byName(page, '打印').click();
  await dialogShown(page, 'PrintDialog');
  await s.shot('print-dialog');
  await answer(page, 'OK');
  await dialogShown(page, 'MsgBox');
  await s.shot('asked-to-clear');
  await answer(page, 'Cancel');
  const [browserPdf] = await until(() => ws.pdfs(), (l) => l.length === 1, { what: 'the printout' });
  await cellMenu(page, '澜坤银行', '界面解锁');
  await dialogShown(page, 'MsgBox');
  await s.shot('unlocked');
  await answer(page, 'OK'); // 界面保护已撤销！
  await page.keyboard.press('Control+s');
  await until(() => fieldsOf(s.workbook)['电汇凭证!用途_list_1'].text, (t) => t === '货款', { what: 'the save' });

  const fields = assertSameFields(s.workbook, path.join(ws.out, 'voucher-printed.json'));
  assert.equal(fields['电汇凭证!付款人全称_fkrmc_1'].text, '北京某某贸易有限公司');
  const words = assertSamePrintout(browserPdf, kept);
  assert.ok(words.flat().some((w) => w.startsWith('北京某某贸易有限公司@')));

  // The session's transcript tells the same story as the script's, each answer given on the
  // screen where the script's came from a line (or by default, for an OK-only box).
  const story = (text) => text.split('\n')
    .map((l) => l.replace(/ \((on the screen|by default|line \d+)\)$/, '').replace(/printouts\/[^ ]*\.pdf/, 'printouts/PDF'))
    .filter((l) => !/^(form frmWelcome|saved?:)/.test(l) && l.trim());
  await s.server.stop();
  const screen = fs.readFileSync(path.join(ws.root, 'screen.transcript'), 'utf8');
  assert.deepEqual(story(screen), story(scripted));
});
