// The caret and the selection at the screen: a click puts the caret where it fell, Shift with
// the arrows selects, what is typed replaces the selection, Ctrl+A selects all, Tab into a field
// selects its text; the same in a form's text box, where Tab goes from control to control. Every step is also a script line, and the
// workbook saved at the screen equals the one the script saves.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { activateSheet, byName, closeForm, formShown, typeInto, typeText, until, untilShows } from './lib/page.mjs';
import { fieldsOf } from './lib/documents.mjs';
import { assertSameFields } from './lib/compare.mjs';
import { examplesDir, qxrvch } from './lib/paths.mjs';

await requireHarness();

const payer = '付款人全称_fkrmc_1';
const script = ['open voucher.json', 'activate 电汇凭证'];
let s;

before(async () => {
  s = await openSession('caret', 'voucher.json');
  await activateSheet(s.page, '电汇凭证');
});
after(async () => { await s?.end(); });

/** Clicks on the left half of the character at `index` of what the element shows. */
async function clickBefore(element, index) {
  const box = await element.locator('.line span').nth(index).boundingBox();
  await s.page.mouse.click(box.x + box.width / 4, box.y + box.height / 2);
}

/** The characters the element shows selected. */
const selectedText = (element) => element.locator('.line span.sel').evaluateAll((spans) => spans.map((e) => e.textContent).join(''));

test('a typo inside a field is corrected at the place clicked', async () => {
  const { page } = s;
  const field = await typeInto(page, payer, '北京莫某公司');
  await untilShows(field, '北京莫某公司');
  await clickBefore(field, 2);
  await page.keyboard.press('Shift+ArrowRight');
  await until(() => selectedText(field), (t) => t === '莫', { what: 'the wrong character selected' });
  await s.shot('typo-selected');
  await typeText(page, '某');
  await untilShows(field, '北京某某公司');
  // Shift+arrows select; the layout's handlers also narrow the field for them, as they always did.
  await page.keyboard.press('End');
  await page.keyboard.press('Shift+ArrowLeft');
  await page.keyboard.press('Shift+ArrowLeft');
  await until(() => selectedText(field), (t) => t === '公司', { what: 'the last two characters selected' });
  await page.keyboard.press('Backspace');
  await untilShows(field, '北京某某');
  script.push(`type ${payer} 北京莫某公司`, `click ${payer} 2`, `key ${payer} Right Shift`, `type ${payer} 某`,
    `key ${payer} End`, `key ${payer} Left Shift`, `key ${payer} Left Shift`, `key ${payer} Backspace`);
});

test('Ctrl+A selects the whole text and Tab into a field selects it', async () => {
  const { page } = s;
  const field = byName(page, payer);
  await page.keyboard.press('Control+a');
  await until(() => selectedText(field), (t) => t === '北京某某', { what: 'the whole text selected' });
  await typeText(page, 'AB');
  await untilShows(field, 'AB');
  await page.keyboard.press('Tab');
  // The field with the focus is the one that shows the caret.
  const focused = () => page.locator('#shapes .field:has(.caret)').first().getAttribute('data-name').catch(() => null);
  const next = await until(focused, (f) => f && f !== payer, { what: 'the focus in the next field' });
  await page.keyboard.press('Shift+Tab');
  await until(() => selectedText(field), (t) => t === 'AB', { what: 'the text selected on the way back' });
  await typeText(page, 'C');
  await untilShows(field, 'C');
  await s.shot('typed-over');
  script.push(`key ${payer} A Ctrl`, `type ${payer} AB`, `focus ${next}`, `focus ${payer}`, `type ${payer} C`);
});

test("a form's text box takes the caret where it is clicked", async () => {
  const { page } = s;
  await byName(page, payer).dblclick();
  const accounts = await formShown(page, 'frmAccount');
  const box = byName(accounts, 'TextBox1');
  await box.click();
  await typeText(page, '12');
  await untilShows(box, '12');
  await clickBefore(box, 1);
  await typeText(page, '9');
  await untilShows(box, '192');
  await page.keyboard.press('Shift+Home');
  await until(() => selectedText(box), (t) => t === '19', { what: 'the text before the caret selected' });
  // Tab leaves the box for the next control; Shift+Tab comes back with the whole text selected.
  await page.keyboard.press('Tab');
  await until(() => page.locator('#forms .textbox .caret').count(), (n) => n === 0, { what: 'the focus to leave the box' });
  await page.keyboard.press('Shift+Tab');
  await until(() => selectedText(box), (t) => t === '192', { what: 'the whole text selected on the way back' });
  await typeText(page, '7');
  await untilShows(box, '7');
  await closeForm(page, 'frmAccount');
  await page.keyboard.press('Control+s');
  script.push(`dblclick ${payer}`, 'in frmAccount type TextBox1 12', 'in frmAccount click TextBox1 1',
    'in frmAccount type TextBox1 9', 'in frmAccount key TextBox1 Home Shift', 'in frmAccount key TextBox1 Tab',
    'in frmAccount focus TextBox1', 'in frmAccount type TextBox1 7', 'in frmAccount close');
});

test('the workbook saved at the screen equals the scripted one', async () => {
  await until(() => fieldsOf(s.workbook), (f) => f[`电汇凭证!${payer}`]?.text === 'C', { what: 'the save' });
  const dir = path.join(s.ws.root, 'script');
  fs.mkdirSync(dir);
  fs.copyFileSync(path.join(examplesDir, 'voucher.json'), path.join(dir, 'voucher.json'));
  fs.writeFileSync(path.join(dir, 'caret.txt'), [...script, 'save out.json', ''].join('\n'));
  execFileSync(qxrvch, ['run', '--settings', s.ws.settings, 'caret.txt'], { cwd: dir, env: s.ws.env(), stdio: 'pipe' });
  assertSameFields(s.workbook, path.join(dir, 'out.json'));
});
