// Forms and message boxes at the screen: a modal form keeps the sheet from the mouse and the
// keyboard until it closes, a modeless one does not; a message box holds the macro until one
// of its buttons is clicked; picture buttons change their look under the mouse.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import {
  activateSheet, answer, boxOf, byName, form, named, shownText, topDialog, typeInto, untilShows, until,
} from './lib/page.mjs';

await requireHarness();

let s;
before(async () => {
  s = await openSession('forms', 'voucher.json');
  await activateSheet(s.page, '电汇凭证');
});
after(async () => { await s?.end(); });

/** Clicks where the page shows the element, whatever lies on top of it. */
async function clickAt(within, name) {
  const box = await boxOf(within, name);
  await s.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

test('a modal form blocks the sheet until it closes', async () => {
  const { page } = s;
  await byName(page, '日_Xri_1').dblclick();
  const calendar = form(page, 'frmCalendar');
  await calendar.waitFor({ state: 'visible' });
  await s.shot('calendar-open');
  await clickAt(page, '付款人全称_fkrmc_1');
  await page.keyboard.type('X');
  await byName(page, '收款人全称_skrmc_1').dblclick({ force: true }).catch(() => {});
  await s.shot('sheet-clicked-under-calendar');
  assert.equal(await shownText(byName(page, '付款人全称_fkrmc_1')), '', 'the click and the key went past the form');
  assert.equal(await page.locator(named('frmAccount')).count(), 0, 'the double-click opened the account list');
  await calendar.locator(named('close')).first().click();
  await calendar.waitFor({ state: 'detached' });
  const field = await typeInto(page, '付款人全称_fkrmc_1', 'Y');
  await untilShows(field, 'Y');
});

test('a modeless form leaves the sheet usable', async () => {
  const { page } = s;
  await byName(page, '目录').click();
  const directory = form(page, 'frmDirectory');
  await directory.waitFor({ state: 'visible' });
  const field = await typeInto(page, '收款人全称_skrmc_1', 'Z');
  await untilShows(field, 'Z');
  await s.shot('typed-beside-directory');
  assert.ok(await directory.isVisible(), 'the directory stays open');
  await directory.locator(named('close')).first().click();
  await directory.waitFor({ state: 'detached' });
});

// The clear button asks first; its macro waits for the answer, and only OK clears (and says so).
for (const [button, expected, then] of [['Cancel', 'kept'], ['OK', '', 'OK']]) {
  test(`the clear button's question waits for ${button}`, async () => {
    const { page } = s;
    const name = '付款行名称_fkhmc_1';
    const field = byName(page, name);
    if (await shownText(field) !== 'kept') await untilShows(await typeInto(page, name, 'kept'), 'kept');
    await byName(page, '清空').click();
    await topDialog(page).locator(named(button)).waitFor({ state: 'visible' });
    await s.shot(`clear-asks-${button}`);
    // However long nobody answers, the macro waits and the voucher stays as it was.
    await new Promise((r) => setTimeout(r, 500));
    await clickAt(page, name);
    await page.keyboard.type('Q');
    assert.equal(await shownText(field), 'kept', 'the voucher changed while the question waited');
    await answer(page, button);
    await untilShows(field, expected);
    if (then) await answer(page, then);
    await topDialog(page).waitFor({ state: 'detached' });
  });
}

test('the picture buttons light up under the mouse and go dark again', async () => {
  const { page } = s;
  await byName(page, '栏位调整').click();
  const adjust = form(page, 'frmAdjust');
  await adjust.waitFor({ state: 'visible' });
  await s.shot('adjust-open');
  for (const name of ['CommandButton1', 'Image3', 'CommandUp']) {
    const button = byName(adjust, name);
    const normal = await button.screenshot();
    const box = await button.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 3 });
    const lit = await until(() => button.screenshot(), (b) => !b.equals(normal), { what: `${name} to light up` });
    await s.shot(`hover-${name}`);
    // The background picture behind the commands, where no command lies (146, 165 in the form).
    const background = await boxOf(adjust, 'Image12');
    const perPoint = background.width / 360;
    await page.mouse.move(background.x + (146 - 65.99) * perPoint, background.y + (165 + 6.01) * perPoint, { steps: 3 });
    await until(() => button.screenshot(), (b) => b.equals(normal), { what: `${name} to go dark` });
    assert.ok(!lit.equals(normal));
  }
  await adjust.locator(named('close')).first().click();
  await adjust.waitFor({ state: 'detached' });
});
