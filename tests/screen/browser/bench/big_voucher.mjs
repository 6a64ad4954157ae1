// The demo voucher grown to 200 fields: a copy of the payer's name below the voucher (the
// handlers keep copies of a field in step, so a keystroke in the name shows in the copy), and
// remark fields with the event code the designer writes for a plain text field.
import fs from 'node:fs';

export const fieldCount = 200;
export const typedField = '付款人全称_fkrmc_1';
export const copyField = '付款人全称_fkrmc_2';

function eventCode(name) {
  return [
    `Private Sub ${name}_KeyDown(ByVal KeyCode As MSForms.ReturnInteger, ByVal Shift As Integer)`,
    `Call ManualFormat("${name}", KeyCode, Shift)`,
    'End Sub',
    `Private Sub ${name}_Change()`,
    `Call SyncText ("${name}") `,
    'End Sub',
    `Private Sub ${name}_GotFocus()`,
    `Call InTxb("${name}") `,
    'End Sub',
    `Private Sub ${name}_LostFocus()`,
    `Call OutTxb("${name}") `,
    'End Sub',
  ];
}

/** Writes the 200-field voucher workbook made from the demo voucher at `source` to `target`. */
export function writeBigVoucher(source, target) {
  const book = JSON.parse(fs.readFileSync(source, 'utf8'));
  const sheet = book.sheets.find((s) => s.name === '电汇凭证');
  book.activeSheet = sheet.name;
  const module = book.macroModules.find((m) => m.name === sheet.codeName);
  const fieldShapes = () => sheet.shapes.filter((s) => s.type === 'control');
  const original = sheet.shapes.find((s) => s.name === typedField);
  const added = [];
  const add = (name, left, top, width) => {
    const shape = structuredClone(original);
    Object.assign(shape, { name, left, top, width });
    shape.field.text = '';
    added.push(shape);
    module.lines.push(...eventCode(name));
  };
  add(copyField, 90, 240, 160);
  const columns = 8;
  for (let i = 1; fieldShapes().length + added.length < fieldCount; i += 1) {
    const row = Math.floor((i - 1) / columns);
    const col = (i - 1) % columns;
    add(`备注${i}_bz${i}_1`, 10 + col * 65, 262 + row * 18, 60);
  }
  // The fields go below the picture and the tool buttons keep their place on top.
  const buttons = sheet.shapes.filter((s) => s.type === 'autoShape');
  sheet.shapes = [...sheet.shapes.filter((s) => s.type !== 'autoShape'), ...added, ...buttons];
  fs.writeFileSync(target, JSON.stringify(book, null, 1));
  return fieldShapes().length;
}
