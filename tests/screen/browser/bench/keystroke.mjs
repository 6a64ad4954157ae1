// How long a keystroke takes in the browser: from the key press in a field of a voucher with
// 200 fields until the page shows what the field's handlers made of it (the copy of the field
// that the change handler keeps in step). Reports the median and the 95th percentile.
//
//     node tests/screen/browser/bench/keystroke.mjs [KEYSTROKES]
//
// Uses build/qxrvch (or $QXRVCH) and the chromium on PATH. A measurement, not a test.
import path from 'node:path';
import { examplesDir } from '../lib/paths.mjs';
import { makeWorkspace } from '../lib/workspace.mjs';
import { startServe } from '../lib/serve.mjs';
import { openBrowser } from '../lib/browser.mjs';
import { byName, named, shownText, untilShows } from '../lib/page.mjs';
import { copyField, typedField, writeBigVoucher } from './big_voucher.mjs';

const keystrokes = Number(process.argv[2] ?? 300);
const warmup = 20;
const run = 10; // characters typed before they are taken back again

// Runs in the page: notes when the key goes down and resolves, once the copy field shows the
// expected text, with the time from that key-down to the first frame drawn with it.
function armProbe({ selector, expected }) {
  window.__qxLatency = new Promise((resolve) => {
    let down = null;
    const onKey = (e) => { if (down === null) down = e.timeStamp; };
    window.addEventListener('keydown', onKey, { capture: true });
    const el = document.querySelector(selector);
    const text = () => ('value' in el && el.tagName !== 'BUTTON' ? el.value : el.innerText);
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (down === null || text() !== expected) { channel.port2.postMessage(0); return; }
      requestAnimationFrame((frame) => {
        window.removeEventListener('keydown', onKey, { capture: true });
        resolve(Math.max(frame, performance.now()) - down);
      });
    };
    channel.port2.postMessage(0);
  });
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

const ws = makeWorkspace('bench');
const workbook = path.join(ws.root, 'voucher-200.json');
const fields = writeBigVoucher(path.join(examplesDir, 'voucher.json'), workbook);
const server = await startServe(ws, workbook);
const web = await openBrowser('bench-keystroke');
try {
  const { page } = web;
  await page.goto(server.url);
  await page.locator(named(typedField)).waitFor();
  await byName(page, typedField).click();
  const copy = byName(page, copyField);
  const samples = [];
  let text = await shownText(copy);
  for (let i = 0; i < warmup + keystrokes; i += 1) {
    const ch = String.fromCharCode(97 + (i % 26));
    await page.evaluate(armProbe, { selector: named(copyField), expected: text + ch });
    await page.keyboard.press(ch);
    const ms = await page.evaluate(() => window.__qxLatency);
    text += ch;
    if (i >= warmup) samples.push(ms);
    if (text.length >= run) {
      for (; text.length; text = text.slice(0, -1)) await page.keyboard.press('Backspace');
      await untilShows(copy, '');
    }
  }
  await web.shot('after');
  samples.sort((a, b) => a - b);
  const fmt = (ms) => ms.toFixed(1);
  console.log(`keystroke in a field of a voucher with ${fields} fields, ${samples.length} keystrokes:`);
  console.log(`  median ${fmt(percentile(samples, 50))} ms, p95 ${fmt(percentile(samples, 95))} ms, `
    + `min ${fmt(samples[0])} ms, max ${fmt(samples.at(-1))} ms`);
} finally {
  await web.close();
  await server.stop();
  ws.remove();
}
