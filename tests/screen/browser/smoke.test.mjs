// The page shows the voucher's fields where the sheet has them, by their script and display
// names; typing at one with the keyboard reaches the field, and Ctrl+S saves it to its file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { activateSheet, boxOf, typeInto, until, untilShows } from './lib/page.mjs';
import { fieldsOf } from './lib/documents.mjs';

await requireHarness();

let s;
before(async () => { s = await openSession('smoke', 'voucher.json'); });
after(async () => { await s?.end(); });

test('fields are found by their display names and lie as on the sheet', async () => {
  await s.shot('opened');
  await activateSheet(s.page, '电汇凭证');
  await s.shot('voucher');
  const payer = s.page.getByRole('textbox', { name: '付款人全称', exact: true });
  assert.equal(await payer.getAttribute('data-name'), '付款人全称_fkrmc_1');
  // On the sheet the payee's name lies 260 points right of the payer's, the account 20 below.
  const name = await boxOf(s.page, '付款人全称_fkrmc_1');
  const payee = await boxOf(s.page, '收款人全称_skrmc_1');
  const account = await boxOf(s.page, '付款人账号_fkrzh_1');
  const scale = name.width / 160;
  assert.ok(Math.abs(payee.x - name.x - 260 * scale) < 1.5, `payee at ${payee.x}, payer at ${name.x}`);
  assert.ok(Math.abs(account.y - name.y - 20 * scale) < 1.5, `account at ${account.y}, payer at ${name.y}`);
  assert.ok(Math.abs(payee.y - name.y) < 1);
});

test('typed text reaches the field and Ctrl+S saves it', async () => {
  const field = await typeInto(s.page, '付款人全称_fkrmc_1', 'ACME 北京贸易');
  await untilShows(field, 'ACME 北京贸易');
  await s.shot('typed');
  await s.page.keyboard.press('Control+s');
  const saved = await until(() => fieldsOf(s.workbook)['电汇凭证!付款人全称_fkrmc_1'].text,
    (t) => t === 'ACME 北京贸易', { what: 'the saved workbook to hold the typed text' });
  assert.equal(saved, 'ACME 北京贸易');
});
