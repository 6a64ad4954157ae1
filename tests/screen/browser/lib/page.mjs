// Acting on the page as a person does: things are found by the name a script uses (data-name)
// or by what the page shows (accessible names), then clicked and typed at with the mouse and
// the keyboard.

/** A CSS attribute selector for a script name. */
export function named(name) {
  return `[data-name="${String(name).replace(/["\\]/g, '\\$&')}"]`;
}

/** The element of that script name, inside `within` (a form) or anywhere on the page. */
export function byName(within, name) {
  return within.locator(named(name)).first();
}

/** The text an element shows: an input's value, or its text. */
export async function shownText(locator) {
  return locator.evaluate((el) => ('value' in el && typeof el.value === 'string' && el.tagName !== 'BUTTON'
    ? el.value : el.innerText));
}

/** Waits until `probe()` returns something `accept` takes, and returns it. */
export async function until(probe, accept, { timeoutMs = 10000, what = 'the page to show it' } = {}) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await probe();
    if (accept(last)) return last;
    if (Date.now() > end) {
      const seen = Buffer.isBuffer(last) ? `${last.length} bytes` : JSON.stringify(last);
      throw new Error(`waited in vain for ${what}; last seen: ${seen}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Waits until the element shows exactly `text`. */
export async function untilShows(locator, text, opts = {}) {
  return until(() => shownText(locator), (t) => t === text, { what: `text ${JSON.stringify(text)}`, ...opts });
}

const ascii = /^[\x20-\x7e]$/;

/**
 * Text committed through the browser's input method, as a Chinese input method does: the
 * composition runs through the letters of `preedit` (pinyin, say), then `text` is committed
 * at once.
 */
export async function compose(page, text, preedit = text) {
  const cdp = await page.context().newCDPSession(page);
  try {
    for (let i = 1; i <= preedit.length; i += 1) {
      const part = preedit.slice(0, i);
      await cdp.send('Input.imeSetComposition', { text: part, selectionStart: part.length, selectionEnd: part.length });
    }
    await cdp.send('Input.insertText', { text });
  } finally {
    await cdp.detach();
  }
}

/**
 * Types into the element that has the focus: characters on the keyboard as key presses, each
 * run of other characters (Chinese) through the input method.
 */
export async function typeText(page, text) {
  const runs = text.match(/[\x20-\x7e]+|[^\x20-\x7e]+/g) ?? [];
  for (const run of runs) {
    if (ascii.test(run[0])) await page.keyboard.type(run);
    else await compose(page, run);
  }
}

/** Clicks into a field at the place the page shows it, and types. */
export async function typeInto(page, name, text, within = page) {
  const field = byName(within, name);
  await field.click();
  await typeText(page, text);
  return field;
}

/** The box a named element takes on the page, in CSS pixels. */
export async function boxOf(within, name) {
  const box = await byName(within, name).boundingBox();
  if (!box) throw new Error(`${name} is not shown`);
  return box;
}

/** The dialog or form window on top: message boxes, the host's dialogs, modal forms. */
export function topDialog(page) {
  return page.locator('[role="dialog"], [role="alertdialog"]').last();
}

/** Waits for the host's dialog of that kind: MsgBox, InputBox, PrintDialog, FileDialog. */
export async function dialogShown(page, kind) {
  const d = page.locator(named(kind)).last();
  await d.waitFor({ state: 'visible' });
  return d;
}

/**
 * Clicks the button of that name (OK, Cancel, Yes, No) of the dialog that waits, and waits until
 * that dialog has gone from the page (a person sees it go before going on).
 */
export async function answer(page, button) {
  const b = topDialog(page).locator(named(button)).first();
  await b.waitFor({ state: 'visible' });
  const handle = await b.elementHandle();
  await handle.click();
  await page.waitForFunction((el) => !el.isConnected, handle);
  await handle.dispose();
}

/** Clicks the sheet tab of that name. */
export async function activateSheet(page, sheet) {
  await page.getByRole('tab', { name: sheet, exact: true }).click();
}

/** Right-clicks a cell of the sheet (away from the fields) and follows the cell menu's captions. */
export async function cellMenu(page, ...captions) {
  // Cells carry no names: a cell well below the voucher and left of the tool buttons.
  await page.locator('#grid').click({ button: 'right', position: { x: 30, y: 460 } });
  for (const caption of captions) {
    const item = page.getByRole('menuitem', { name: caption, exact: true });
    await item.waitFor({ state: 'visible' });
    if (caption === captions.at(-1)) await item.click();
    else await item.hover();
  }
}

/** The shown window of a form, by its class name (frmCalendar). */
export function form(page, name) {
  return page.locator(named(name)).first();
}

/** The row (list box, list view, tree view) of a control whose accessible name is `text`. */
export function row(control, text) {
  const name = String(text).replace(/["\\]/g, '\\$&');
  return control.locator(`[role="option"][aria-label="${name}"], [role="row"][aria-label="${name}"], `
    + `[role="treeitem"][aria-label="${name}"]`).first();
}

/** The first row (list box, list view, tree view) of a control that shows `text` in any column. */
export function rowWith(control, text) {
  return control.locator('[role="option"], [role="row"], [role="treeitem"]').filter({ hasText: text }).first();
}

/** Closes a form with its window's close button and waits until it is gone. */
export async function closeForm(page, name) {
  const win = form(page, name);
  await win.locator(named('close')).first().click();
  await win.waitFor({ state: 'detached' });
}

/** Waits for a form's window and returns it. */
export async function formShown(page, name) {
  const win = form(page, name);
  await win.waitFor({ state: 'visible' });
  return win;
}
