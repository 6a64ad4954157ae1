// The browser's journey against the same journey as a script: the same field texts (and
// places) in the saved workbooks, the same words at the same places in the printouts.
import assert from 'node:assert/strict';
import { fieldsOf, pdfWords } from './documents.mjs';

export function assertSameFields(browserBook, scriptBook) {
  const b = fieldsOf(browserBook);
  const s = fieldsOf(scriptBook);
  assert.deepEqual(Object.keys(b).sort(), Object.keys(s).sort(), 'the same fields');
  assert.deepEqual(b, s, 'the same texts, places and sizes');
  return b;
}

const place = (w) => `${w.text}@${w.xMin.toFixed(1)},${w.yMin.toFixed(1)},${w.xMax.toFixed(1)},${w.yMax.toFixed(1)}`;

export function assertSamePrintout(browserPdf, scriptPdf) {
  const b = pdfWords(browserPdf).map((p) => p.map(place));
  const s = pdfWords(scriptPdf).map((p) => p.map(place));
  assert.ok(s.flat().length > 0, 'the script printed words');
  assert.deepEqual(b, s, 'the same words at the same places, page by page');
  return b;
}
