// Chinese typed through the browser's input method arrives whole: the pinyin being composed
// never reaches the field, the committed characters all do, and the field's copy follows.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { activateSheet, byName, compose, shownText, untilShows, until } from './lib/page.mjs';
import { fieldsOf } from './lib/documents.mjs';

await requireHarness();

let s;
before(async () => {
  s = await openSession('input-method', 'voucher.json');
  await activateSheet(s.page, '电汇凭证');
});
after(async () => { await s?.end(); });

const cases = [
  { field: '付款人全称_fkrmc_1', commits: [['北京', 'beijing'], ['某某', 'moumou'], ['贸易有限公司', 'maoyiyouxiangongsi']] },
  { field: '用途_list_1', commits: [['货款', 'huokuan']] },
  { field: '收款行名称_skhmc_1', before: 'ICBC ', commits: [['上海分行', 'shanghaifenhang']] },
];

for (const c of cases) {
  test(`composed text goes into ${c.field} whole`, async () => {
    const field = byName(s.page, c.field);
    await field.click();
    if (c.before) await s.page.keyboard.type(c.before);
    let expected = c.before ?? '';
    for (const [text, pinyin] of c.commits) {
      await compose(s.page, text, pinyin);
      expected += text;
      await untilShows(field, expected);
    }
    await s.shot(c.field);
    assert.doesNotMatch(await shownText(field), /[a-z]{2,}/, 'no pinyin left in the field');
  });
}

test('the composed texts are what the workbook holds', async () => {
  await s.page.keyboard.press('Control+s');
  const fields = await until(() => fieldsOf(s.workbook), (f) => f['电汇凭证!用途_list_1'].text === '货款',
    { what: 'the save' });
  assert.equal(fields['电汇凭证!付款人全称_fkrmc_1'].text, '北京某某贸易有限公司');
  assert.equal(fields['电汇凭证!收款行名称_skhmc_1'].text, 'ICBC 上海分行');
});
