// What the tests compare: a saved workbook's fields and a PDF's words with their places.
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';

/** Every field of a saved workbook: "sheet!name" → text, place and size. */
export function fieldsOf(file) {
  const book = JSON.parse(fs.readFileSync(file, 'utf8'));
  const fields = {};
  for (const sheet of book.sheets) {
    for (const shape of sheet.shapes) {
      if (!shape.field) continue;
      const { left, top, width, height, visible } = shape;
      fields[`${sheet.name}!${shape.name}`] = { text: shape.field.text, left, top, width, height, visible };
    }
  }
  return fields;
}

const word = /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g;

function unescape(text) {
  return text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
}

/** The words of a PDF, page by page, with their boxes in points (pdftotext -bbox). */
export function pdfWords(file) {
  const html = execFileSync('pdftotext', ['-bbox', file, '-'], { encoding: 'utf8' });
  return html.split('<page ').slice(1).map((page) => [...page.matchAll(word)].map((m) => ({
    text: unescape(m[5]), xMin: Number(m[1]), yMin: Number(m[2]), xMax: Number(m[3]), yMax: Number(m[4]),
  })));
}
