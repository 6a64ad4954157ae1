// The host's window in the browser. The server describes the window (sheets, shapes, fields,
// forms, controls, dialogs, in points); this page draws that description and turns the person's
// mouse and keyboard into the actions a script would write (`type FIELD TEXT`,
// `in FORM click CONTROL`, `answer Yes`), sent one after another in the order they happened.
// Every field, shape, form, control and dialog button carries its script name in data-name and
// its caption or display name as its accessible name.
"use strict";

const PT = 96 / 72;  // CSS pixels per point
let win = null;      // the last description
let fullWidth = [];  // code point ranges that advance the whole font size
let focus = null;    // {field} or {form, control}: where typed keys go
let hovered = null;  // the control under the mouse, as "form/control"
const queue = [];
let sending = false;
let lastReply = 0;
let over = false;

// --- talking to the host -------------------------------------------------------------------------

let sent = 0;         // requests queued so far; each reply comes in the order they were
let heldDialog = null;  // {key, from}: a dialog answered, not to be shown again by replies older than the answer

function post(path, body) {
  return new Promise((resolve) => {
    queue.push({ path, body, resolve, id: sent++ });
    pump();
  });
}

// An action on a form that closed meanwhile (the click that ends the press which picked a row
// and closed the list) has nothing left to act on: it goes nowhere, as input to a window gone.
function toFormGone(body) {
  const words = body && body.words;
  return !!(win && words && words[0] === "in" && !win.forms.some((f) => f.name === words[1]));
}

async function pump() {
  if (sending) return;
  sending = true;
  while (queue.length) {
    const { path, body, resolve, id } = queue.shift();
    if (toFormGone(body)) {
      resolve({ status: 200 });
      continue;
    }
    let reply = null;
    try {
      const res = await fetch(path, {
        method: body === undefined ? "GET" : "POST",
        headers: body instanceof Blob ? {} : { "Content-Type": "application/json" },
        body: body === undefined ? undefined : body instanceof Blob ? body : JSON.stringify(body),
      });
      const type = res.headers.get("Content-Type") || "";
      if (type.startsWith("application/json")) reply = await res.json();
      else reply = { status: res.status, message: (await res.text()).trim() };
    } catch (e) {
      reply = { status: 0, message: "the session does not answer: " + e.message };
    }
    lastReply = Date.now();
    // The answer's own reply, and any after it, show the dialogs as they are again.
    if (heldDialog && id >= heldDialog.from) heldDialog = null;
    if (reply.window) render(reply.window);
    if (reply.status !== 200) notify(reply.message);
    if (reply.status === 410 || reply.status === 0) ended();
    resolve(reply);
  }
  sending = false;
}

function actionsPending() { return queue.length > 0; }

/// Sends a script line's words.
function act(...words) { return post("/api/act", { words }); }
/// A text that must stay a text (a row whose text is a number).
function text(t) { return { text: String(t), quoted: true }; }
function inForm(form, verb, ...rest) { return act("in", form, verb, ...rest); }

let noticeTimer = 0;
function notify(message) {
  const n = document.getElementById("notice");
  n.textContent = message;
  n.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { n.hidden = true; }, 4000);
}

function notifyLink(message, caption, href) {
  const n = document.getElementById("notice");
  const a = el("a", "", { href, target: "_blank", rel: "noopener", "data-name": "OpenPrintout", "aria-label": caption });
  a.textContent = caption;
  n.replaceChildren(document.createTextNode(message), a);
  n.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { n.hidden = true; }, 10000);
}

/// The host may change the window without the page asking (Ctrl+C at the terminal brings the
/// question about unsaved changes): while the person does nothing, the page looks again now
/// and then.
const LOOK_AGAIN_MS = 1500;
function watch() {
  setInterval(() => {
    if (over || sending || queue.length || Date.now() - lastReply < LOOK_AGAIN_MS) return;
    post("/api/window");
  }, 500);
}

function ended() {
  if (over) return;
  over = true;
  document.body.replaceChildren();
  const p = document.createElement("p");
  p.style.cssText = "color:#fff;padding:20px;font-size:14pt";
  p.textContent = "The session has ended.";
  document.body.append(p);
}

// --- small helpers -------------------------------------------------------------------------------

function el(tag, cls, attrs) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  for (const [k, v] of Object.entries(attrs || {})) e.setAttribute(k, v);
  return e;
}

function place(e, left, top, width, height) {
  e.style.left = left + "pt";
  e.style.top = top + "pt";
  e.style.width = width + "pt";
  e.style.height = height + "pt";
}

function isFull(cp) {
  for (const [a, b] of fullWidth) if (cp >= a && cp <= b) return true;
  return false;
}

function advance(ch, size) { return isFull(ch.codePointAt(0)) ? size : size / 2; }

function shiftOf(e) { return (e.shiftKey ? 1 : 0) + (e.ctrlKey ? 2 : 0) + (e.altKey ? 4 : 0); }

const KEY_CODES = {
  Backspace: 8, Tab: 9, Enter: 13, Escape: 27, " ": 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
};

/// The runtime's key code of a key-down, or 0 for keys that only type a character.
function keyCodeOf(e) {
  if (KEY_CODES[e.key] !== undefined && (e.key !== " " || e.ctrlKey || e.altKey)) return KEY_CODES[e.key];
  if (/^F([1-9]|1[0-2])$/.test(e.key)) return 111 + Number(e.key.slice(1));
  if ((e.ctrlKey || e.altKey) && /^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
  if ((e.ctrlKey || e.altKey) && /^Digit[0-9]$/.test(e.code)) return e.code.charCodeAt(5);
  return 0;
}

/// Lines of text laid out character by character at the host's advances, so a line is as wide
/// on the screen as the host's wrapping model and the printout make it. With `opts.text` (the
/// text the lines show) every character knows its place in that text (data-at, a line its end
/// in data-end), so a click can name the character it fell on; `opts.caret` and `opts.sel`
/// ({start, length}) are places in it.
function drawLines(box, lines, size, opts) {
  const frag = document.createDocumentFragment();
  const all = opts.text === undefined ? null : Array.from(opts.text);
  let top = opts.top, count = 0, next = 0, caretAt = null;
  const sel = opts.sel || { start: 0, length: 0 };
  for (const line of lines) {
    const chars = Array.from(line);
    let width = 0;
    for (const c of chars) width += advance(c, size);
    let x = opts.left;
    if (opts.align === "center") x += (opts.width - width) / 2;
    else if (opts.align === "right") x += opts.width - width;
    const div = el("div", "line");
    div.style.left = x + "pt";
    div.style.top = top + "pt";
    div.style.fontSize = size + "pt";
    div.style.height = size + "pt";
    div.dataset.top = top;
    let cx = x;
    for (const c of chars) {
      // The wrapping leaves line breaks out: the character is the next one of its kind.
      let at = count;
      if (all) {
        while (next < all.length && all[next] !== c) next++;
        at = next < all.length ? next++ : count;
      }
      if (opts.caret === at && caretAt === null) caretAt = { x: cx, top };
      const s = document.createElement("span");
      s.style.width = advance(c, size) + "pt";
      s.textContent = c;
      s.dataset.at = at;
      if (at >= sel.start && at < sel.start + sel.length) s.className = "sel";
      div.append(s);
      cx += advance(c, size);
      count++;
    }
    const end = all ? next : count;
    div.dataset.end = end;
    if (opts.caret === end && caretAt === null) caretAt = { x: cx, top };
    frag.append(div);
    top += size;
  }
  box.replaceChildren(frag);
  if (opts.caret !== undefined) {
    const at = caretAt || { x: opts.left, top: opts.top };
    const caret = el("div", "caret");
    place(caret, at.x, at.top, 0.75, size);
    box.append(caret);
    return at;
  }
  return null;
}

/// The place in the text of a click into lines drawn by drawLines: before the character whose
/// left half it fell on, else behind the line it fell beside.
function placeAt(box, clientX, clientY) {
  const lines = [...box.querySelectorAll(".line")];
  if (!lines.length) return 0;
  let line = lines[0];
  for (const l of lines) if (clientY >= l.getBoundingClientRect().top) line = l;
  for (const s of line.children) {
    const r = s.getBoundingClientRect();
    if (clientX < r.left + r.width / 2) return Number(s.dataset.at);
  }
  return Number(line.dataset.end);
}

/// Lines of a caption at the places the host gives them, each in a layer over the whole control,
/// cut off outside `clip` (a box in the control) when given.
function drawPlaced(e, placed, size, clip) {
  for (const line of placed) {
    const t = el("div");
    t.style.cssText = "position:absolute;inset:0";
    if (clip) t.style.clipPath = `polygon(${clip.left}pt ${clip.top}pt, ${clip.left + clip.width}pt ${clip.top}pt, ` +
      `${clip.left + clip.width}pt ${clip.top + clip.height}pt, ${clip.left}pt ${clip.top + clip.height}pt)`;
    drawLines(t, [line.text], size, { left: line.left, top: line.top, width: 0, align: "left" });
    e.append(t);
  }
}

function applyEffect(e, effect, border) {
  e.classList.remove("effect-1", "effect-2", "effect-3", "effect-6");
  e.style.border = "";
  if (border) e.style.border = "1px solid " + border;
  else if (effect) e.classList.add("effect-" + effect);
}

function picture(id) { return "/api/picture/" + id; }

// --- the window ------------------------------------------------------------------------------------

function render(w) {
  if (over) return;
  win = w;
  if (w.fullWidth) fullWidth = w.fullWidth;
  document.title = w.caption;
  document.getElementById("caption").textContent = w.caption + (w.workbook ? " - " + w.workbook.name : "");
  renderStatus(w);
  renderPrintouts(w.printouts);
  renderTabs(w);
  renderSheet(w.sheet, w.workbook);
  renderForms(w.forms);
  const dialogShown = renderDialog(w.dialog);
  document.getElementById("blocker").hidden = !w.modal && !dialogShown;
  placeKeys();
}

function renderStatus(w) {
  const bar = document.getElementById("statusbar");
  bar.hidden = w.statusBar === null;
  bar.textContent = w.statusBar || "";
}

function renderPrintouts(printouts) {
  const box = document.getElementById("printouts");
  if (box.childElementCount === printouts.length) return;
  box.replaceChildren(...printouts.map((p) => {
    const a = el("a", "", { href: "/api/printout/" + p.id, target: "_blank", rel: "noopener",
      "data-name": "printout-" + p.id, "aria-label": "Printout " + p.name });
    a.textContent = p.name;
    return a;
  }));
  // A new print job can be opened at once from the notice, as from the title bar.
  if (printouts.length && renderPrintouts.seen !== undefined && printouts.length > renderPrintouts.seen) {
    const last = printouts[printouts.length - 1];
    notifyLink("Printed " + last.name + ": ", "open the PDF", "/api/printout/" + last.id);
  }
  renderPrintouts.seen = printouts.length;
}

function renderTabs(w) {
  const tabs = document.getElementById("tabs");
  tabs.hidden = !w.workbook || !w.workbook.tabs;
  const key = JSON.stringify([w.tabs, w.sheet && w.sheet.name]);
  if (tabs.dataset.key === key) return;
  tabs.dataset.key = key;
  const tabEls = w.tabs.map((name) => {
    const t = el("div", "", { role: "tab", "data-name": name, "aria-label": name,
      "aria-selected": String(w.sheet && w.sheet.name === name) });
    t.textContent = name;
    t.addEventListener("click", () => { if (!(w.sheet && w.sheet.name === name)) act("activate", name); });
    // A double click on the tab renames the sheet.
    t.addEventListener("mousedown", async (ev) => {
      if (ev.detail !== 2) return;
      const newName = await ask("RenameDialog", "Rename Sheet", "Sheet name", name, "OK");
      if (newName && newName !== name) act("rename-sheet", text(name), text(newName));
    });
    return t;
  });
  const insert = el("div", "insert", { role: "button", "data-name": "NewSheet", "aria-label": "Insert Worksheet" });
  insert.textContent = "+";
  insert.addEventListener("click", () => act("new-sheet"));
  tabs.replaceChildren(...tabEls, insert);
}

// --- the sheet -------------------------------------------------------------------------------------

let sheetKey = "", cellsKey = "", scrollKey = "";

function edges(sizes) {
  const out = [0];
  for (const s of sizes) out.push(out[out.length - 1] + s);
  return out;
}

function columnName(n) {
  let s = "";
  while (n > 0) { const m = (n - 1) % 26; s = String.fromCharCode(65 + m) + s; n = Math.floor((n - 1) / 26); }
  return s;
}

function renderSheet(sheet, book) {
  const sheetDiv = document.getElementById("sheet");
  const scroller = document.getElementById("scroller");
  if (!sheet) { sheetDiv.hidden = true; return; }
  sheetDiv.hidden = false;
  const zoom = sheet.zoom / 100;
  const xs = edges(sheet.columns), ys = edges(sheet.rows);
  const W = xs[xs.length - 1], H = ys[ys.length - 1];
  const head = sheet.headings ? { w: 26, h: 14 } : { w: 0, h: 0 };
  scroller.style.left = head.w * PT + "px";
  scroller.style.top = head.h * PT + "px";
  scroller.classList.toggle("no-h", !book.horizontalScrollBar);
  scroller.classList.toggle("no-v", !book.verticalScrollBar);
  sheetDiv.style.width = W + "pt";
  sheetDiv.style.height = H + "pt";
  sheetDiv.style.transform = "scale(" + zoom + ")";
  // The scroller measures the scaled sheet through a sized wrapper of its own.
  scroller.style.setProperty("--w", W * zoom + "pt");
  sheetDiv.style.marginRight = (W * zoom - W) + "pt";
  sheetDiv.style.marginBottom = (H * zoom - H) + "pt";

  const key = JSON.stringify([sheet.name, sheet.columns, sheet.rows, sheet.fills, sheet.gridlines, sheet.zoom, sheet.headings]);
  if (key !== sheetKey) {
    sheetKey = key;
    drawGrid(sheet, xs, ys, W, H);
    drawHeadings(sheet, xs, ys, head, zoom);
  }
  if (grid && grid.sheet !== sheet.name) selected = null;
  grid = { xs, ys, zoom, sheet: sheet.name };
  const ckey = JSON.stringify([sheet.name, sheet.cells]);
  if (ckey !== cellsKey) {
    cellsKey = ckey;
    drawCells(sheet, xs, ys);
    showSelection();
  }
  renderShapes(sheet);
  // The window opens a sheet where the host's window was scrolled to; the person scrolls on.
  const skey = JSON.stringify([sheet.name, sheet.scrollRow, sheet.scrollColumn]);
  if (skey !== scrollKey) {
    scrollKey = skey;
    scroller.scrollLeft = xs[sheet.scrollColumn - 1] * zoom * PT;
    scroller.scrollTop = ys[sheet.scrollRow - 1] * zoom * PT;
  }
}

function drawGrid(sheet, xs, ys, W, H) {
  const canvas = document.getElementById("grid");
  const scale = PT * (window.devicePixelRatio || 1);
  canvas.width = Math.ceil(W * scale);
  canvas.height = Math.ceil(H * scale);
  canvas.style.width = W + "pt";
  canvas.style.height = H + "pt";
  const g = canvas.getContext("2d");
  g.setTransform(scale, 0, 0, scale, 0, 0);
  g.fillStyle = "#fff";
  g.fillRect(0, 0, W, H);
  const filled = new Set();
  for (const run of sheet.fills) {
    g.fillStyle = run.fill;
    g.fillRect(xs[run.from - 1], ys[run.row - 1], xs[run.to] - xs[run.from - 1], ys[run.row] - ys[run.row - 1]);
    for (let c = run.from; c <= run.to; c++) filled.add(run.row * 100000 + c);
  }
  if (!sheet.gridlines) return;
  // A filled cell hides the gridlines around it, as the host shows it.
  g.strokeStyle = "#c0c0c0";
  g.lineWidth = 0.75;
  g.beginPath();
  for (let r = 1; r < ys.length; r++) {
    for (let c = 1; c < xs.length; c++) {
      if (filled.has(r * 100000 + c)) continue;
      const x = xs[c] - 0.375, y = ys[r] - 0.375;
      g.moveTo(xs[c - 1], y); g.lineTo(xs[c], y);
      g.moveTo(x, ys[r - 1]); g.lineTo(x, ys[r]);
    }
  }
  g.stroke();
}

function drawHeadings(sheet, xs, ys, head, zoom) {
  const corner = document.getElementById("corner");
  const cols = document.getElementById("colheads"), rows = document.getElementById("rowheads");
  for (const e of [corner, cols, rows]) e.hidden = !sheet.headings;
  if (!sheet.headings) return;
  place(corner, 0, 0, head.w, head.h);
  cols.style.cssText = `left:${head.w}pt;top:0;right:0;height:${head.h}pt`;
  rows.style.cssText = `left:0;top:${head.h}pt;bottom:0;width:${head.w}pt`;
  cols.replaceChildren(...sheet.columns.map((w, i) => {
    const d = el("div");
    place(d, xs[i] * zoom, 0, w * zoom, head.h);
    d.textContent = columnName(i + 1);
    return d;
  }));
  rows.replaceChildren(...sheet.rows.map((h, i) => {
    const d = el("div");
    place(d, 0, ys[i] * zoom, head.w, h * zoom);
    d.textContent = i + 1;
    return d;
  }));
}

function drawCells(sheet, xs, ys) {
  const box = document.getElementById("cells");
  box.replaceChildren(...sheet.cells.map((c) => {
    const d = el("div", "cell", { "data-cell": columnName(c.column) + c.row });
    const left = xs[c.column - 1], right = xs[c.through], top = ys[c.row - 1], bottom = ys[c.row];
    place(d, left, top, right - left, bottom - top);
    d.style.color = c.color;
    d.style.fontSize = sheet.cellFontSize + "pt";
    const line = el("div", "line");
    let width = 0;
    for (const ch of Array.from(c.text)) width += advance(ch, sheet.cellFontSize);
    const cellWidth = xs[c.column] - left;
    let x = sheet.cellPadding;
    if (c.align === "right") x = cellWidth - sheet.cellPadding - width;
    else if (c.align === "center") x = (cellWidth - width) / 2;
    line.style.left = x + "pt";
    line.style.top = (bottom - top - sheet.cellPadding - sheet.cellFontSize) + "pt";
    for (const ch of Array.from(c.text)) {
      const s = document.createElement("span");
      s.style.width = advance(ch, sheet.cellFontSize) + "pt";
      s.textContent = ch;
      line.append(s);
    }
    d.append(line);
    return d;
  }));
}

const shapeKeys = new Map();   // what each shape element was last drawn from
const shapeElements = new Map();

function renderShapes(sheet) {
  const box = document.getElementById("shapes");
  const seen = new Set();
  let z = 0;
  for (const s of sheet.shapes) {
    const id = JSON.stringify([sheet.name, s.name]);
    seen.add(id);
    let e = shapeElements.get(id);
    const key = JSON.stringify(s);
    if (e && e.dataset.kind !== s.kind) { e.remove(); e = null; shapeKeys.delete(id); }
    if (!e) {
      e = makeShape(s);
      e.dataset.kind = s.kind;
      shapeElements.set(id, e);
      box.append(e);
    }
    e.style.zIndex = ++z;
    if (shapeKeys.get(id) !== key) {
      shapeKeys.set(id, key);
      updateShape(e, s);
    }
  }
  for (const [id, e] of [...shapeElements])
    if (!seen.has(id)) { shapeKeys.delete(id); shapeElements.delete(id); e.remove(); }
}

function makeShape(s) {
  const name = s.name;
  if (s.kind === "field") {
    const e = el("div", "shape field", { role: "textbox", "data-name": name, tabindex: "-1" });
    e.addEventListener("mousedown", (ev) => {
      if (ev.button !== 0) return;
      ev.preventDefault();
      // A press puts the caret where it fell; the second press of a double click is the
      // double click (the dblclick event itself may not come, as the field is drawn anew
      // between the presses).
      if (ev.detail === 2) act("dblclick", name);
      else if (ev.detail === 1) act("click", name, String(placeAt(e, ev.clientX, ev.clientY)));
      focus = { field: name };
      placeKeys();
    });
    return e;
  }
  if (s.kind === "button") {
    const e = el("div", "shape button", { role: "button", "data-name": name, tabindex: "0" });
    e.addEventListener("click", () => { leaveField(); act("shape", name); });
    return e;
  }
  const e = el("div", "shape " + s.kind, { "data-name": name, role: "img" });
  if (s.kind === "picture") e.append(el("img", "", { alt: "" }));
  // A click on a picture takes the focus from the field, as on the host's screen.
  e.addEventListener("mousedown", (ev) => { if (ev.button === 0) leaveField(); });
  e.addEventListener("click", () => act("shape", name));
  return e;
}

function updateShape(e, s) {
  place(e, s.left, s.top, s.width, s.height);
  e.setAttribute("aria-label", s.kind === "field" ? s.label : s.text || s.name);
  if (s.kind === "picture") {
    const img = e.querySelector("img");
    const src = picture(s.picture);
    if (s.picture >= 0 && img.getAttribute("src") !== src) img.setAttribute("src", src);
  } else if (s.kind === "button") {
    e.textContent = s.text;
    e.classList.toggle("shadow", !!s.shadow);
    e.style.backgroundColor = `rgba(255,255,255,${s.opacity})`;
  } else if (s.kind === "field") {
    const f = s.field;
    e.style.background = f.back || "transparent";
    e.style.color = f.color;
    e.style.fontWeight = f.bold ? "bold" : "normal";
    applyEffect(e, f.effect, f.border);
    e.setAttribute("aria-readonly", String(f.locked || !f.enabled));
    e.setAttribute("aria-multiline", String(f.multiLine));
    e.dataset.value = f.text;
    const lines = el("div");
    lines.style.cssText = "position:absolute;inset:0";
    // The text's place is the field's own box, less the frame the edge takes.
    e.replaceChildren(lines);
    const caret = f.focus ? f.caret : undefined;
    const at = drawLines(lines, f.lines, f.fontSize,
      { left: f.textLeft - 2, top: f.textTop - 2, width: f.textWidth, align: f.align, caret,
        text: f.password ? undefined : f.text, sel: f.focus ? { start: f.selStart, length: f.selLength } : null });
    // The host moves the focus too (a handler's SetFocus); actions still on their way were
    // made where the person put it, so their replies do not take it back.
    if (f.focus && !actionsPending()) focus = { field: s.name };
  }
}

// --- cells: select one with the mouse, type into it -------------------------------------------------

let grid = null;      // {xs, ys, zoom} of the sheet drawn last
let selected = null;  // {row, column} of the selected cell

function address(cell) { return columnName(cell.column) + cell.row; }

function cellAt(clientX, clientY) {
  if (!grid) return null;
  const r = document.getElementById("sheet").getBoundingClientRect();
  const x = (clientX - r.left) / (grid.zoom * PT), y = (clientY - r.top) / (grid.zoom * PT);
  const find = (edges, v) => { for (let i = 1; i < edges.length; i++) if (v < edges[i]) return i; return edges.length - 1; };
  return { row: find(grid.ys, y), column: find(grid.xs, x) };
}

function showSelection() {
  let box = document.getElementById("selection");
  if (!selected || !grid) { if (box) box.hidden = true; return; }
  if (!box) { box = el("div", "", { id: "selection", "aria-hidden": "true" }); document.getElementById("overlay").append(box); }
  box.hidden = false;
  const { xs, ys } = grid;
  const c = Math.min(selected.column, xs.length - 1), r = Math.min(selected.row, ys.length - 1);
  place(box, xs[c - 1], ys[r - 1], xs[c] - xs[c - 1], ys[r] - ys[r - 1]);
}

/// The cell editor: what is typed goes into the cell when Enter, Tab or a click elsewhere ends
/// it (`cell ADDRESS TEXT`), Esc leaves the cell as it was.
function editCell(start) {
  if (!selected || !grid) return;
  const cell = { ...selected };
  const { xs, ys } = grid;
  const input = el("input", "cell-editor", { type: "text", "data-name": "CellEditor", "aria-label": address(cell) });
  place(input, xs[cell.column - 1], ys[cell.row - 1], Math.max(60, xs[cell.column] - xs[cell.column - 1]), ys[cell.row] - ys[cell.row - 1]);
  input.value = start;
  let done = false;
  const finish = (commit) => {
    if (done) return;
    done = true;
    const value = input.value;
    input.remove();
    if (commit) act("cell", address(cell), text(value));
  };
  input.addEventListener("keydown", (ev) => {
    if (ev.key === "Enter" || ev.key === "Tab") {
      ev.preventDefault();
      finish(true);
      selected = { row: cell.row + (ev.key === "Enter" ? 1 : 0), column: cell.column + (ev.key === "Tab" ? 1 : 0) };
      showSelection();
    } else if (ev.key === "Escape") {
      ev.preventDefault();
      finish(false);
    }
  });
  input.addEventListener("blur", () => finish(true));
  document.getElementById("overlay").append(input);
  input.focus();
}

function cellText(cell) {
  const c = win && win.sheet && win.sheet.cells.find((x) => x.row === cell.row && x.column === cell.column);
  return c ? c.text : "";
}

const MOVES = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1], Enter: [1, 0], Tab: [0, 1] };

/// A key while the cells have the focus: a character starts typing into the selected cell, F2
/// edits what it holds, the arrows, Enter and Tab move the selection.
function cellKey(e) {
  if (!selected || e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key === "F2") { e.preventDefault(); editCell(cellText(selected)); return; }
  if (MOVES[e.key]) {
    e.preventDefault();
    const [dr, dc] = MOVES[e.key];
    selected = { row: Math.max(1, selected.row + (e.shiftKey ? -dr : dr)), column: Math.max(1, selected.column + (e.shiftKey ? -dc : dc)) };
    showSelection();
    return;
  }
  if (e.key.length === 1) { e.preventDefault(); editCell(e.key); }
}

function fieldsInOrder() {
  if (!win || !win.sheet) return [];
  return win.sheet.shapes.filter((s) => s.kind === "field" && s.field.enabled)
    .sort((a, b) => a.top - b.top || a.left - b.left).map((s) => s.name);
}

function focusedField() {
  if (!focus || !focus.field || !win || !win.sheet) return null;
  return win.sheet.shapes.find((s) => s.kind === "field" && s.name === focus.field) || null;
}

function leaveField() {
  if (focus && focus.field) {
    const name = focus.field;
    focus = null;
    act("leave", name);
  }
}

// --- forms -------------------------------------------------------------------------------------------

const formKeys = new Map();

function renderForms(forms) {
  const box = document.getElementById("forms");
  const seen = new Set();
  let z = 0;
  const modalTop = forms.filter((f) => f.modal).length ? forms[forms.length - 1].name : null;
  for (const f of forms) {
    seen.add(f.name);
    let e = box.querySelector(`:scope > [data-name="${CSS.escape(f.name)}"]`);
    if (!e) {
      e = makeForm(f);
      box.append(e);
    }
    e.style.zIndex = ++z + (f.modal ? 100 : 0);
    const key = JSON.stringify(f);
    if (formKeys.get(f.name) !== key) {
      formKeys.set(f.name, key);
      updateForm(e, f);
    }
    e.inert = modalTop !== null && f.name !== modalTop;
  }
  for (const e of [...box.children])
    if (!seen.has(e.dataset.name)) { formKeys.delete(e.dataset.name); e.remove(); }
  if (focus && focus.form && !seen.has(focus.form)) focus = null;
  for (const cal of document.querySelectorAll(".calendar")) {
    const [formName, control] = cal.dataset.for.split("/");
    const f = forms.find((x) => x.name === formName);
    const c = f && f.controls.find((x) => x.name === control);
    if (!c || !c.dropped) cal.remove();
  }
  // The blocker stands between the innermost modal form and everything under it.
  document.getElementById("blocker").style.zIndex = modalTop ? 9 : "";
}

function makeForm(f) {
  const e = el("div", "form", { role: "dialog", "data-name": f.name });
  const bar = el("div", "bar");
  const title = el("span", "title");
  const close = el("button", "", { type: "button", "data-name": "close", "aria-label": "Close" });
  close.textContent = "×";
  close.addEventListener("click", () => inForm(f.name, "close"));
  bar.append(title, close);
  const client = el("div", "client");
  client.addEventListener("mousemove", (ev) => {
    if (ev.target === client && hovered !== f.name) { hovered = f.name; inForm(f.name, "mousemove"); }
  });
  client.addEventListener("click", (ev) => { if (ev.target === client) inForm(f.name, "click"); });
  e.append(bar, client);
  return e;
}

function formOrigin(f) {
  if (f.startUpPosition === 0 || f.left || f.top) return { left: f.left, top: f.top };
  const vw = window.innerWidth / PT, vh = window.innerHeight / PT;
  return { left: Math.max(0, (vw - f.width) / 2), top: Math.max(0, (vh - f.height) / 2) };
}

function updateForm(e, f) {
  const at = formOrigin(f);
  place(e, at.left, at.top, f.width, f.height);
  e.setAttribute("aria-label", f.caption);
  e.setAttribute("aria-modal", String(f.modal));
  const bar = e.querySelector(".bar");
  place(bar, 0, 0, f.insideWidth, f.captionHeight);
  bar.querySelector(".title").textContent = f.caption;
  const client = e.querySelector(".client");
  place(client, 0, f.captionHeight, f.insideWidth, f.insideHeight);
  client.style.background = f.back;
  client.style.color = f.color;
  client.style.fontSize = f.font.size + "pt";
  client.style.backgroundImage = f.picture >= 0 ? `url(${picture(f.picture)})` : "";
  client.style.backgroundSize = f.stretch ? "100% 100%" : "";
  client.style.backgroundRepeat = "no-repeat";
  client.style.backgroundPosition = "center";
  // Tab takes the host's focus from control to control: the keys follow it, and the box that
  // lost it draws no caret.
  const held = f.controls.find((c) => c.focus && FOCUSED_KINDS.has(c.kind));
  if (held && !actionsPending()) focus = { form: f.name, control: held.name };
  const seen = new Set();
  for (const c of f.controls) {
    seen.add(c.name);
    let ce = client.querySelector(`:scope > [data-name="${CSS.escape(c.name)}"]`);
    if (ce && ce.dataset.kind !== c.kind) { ce.remove(); ce = null; }
    if (!ce) {
      ce = makeControl(f.name, c);
      ce.dataset.kind = c.kind;
      client.append(ce);
    }
    updateControl(f.name, ce, c);
  }
  for (const ce of [...client.children]) if (!seen.has(ce.dataset.name)) ce.remove();
}

function controlLabel(c) {
  return c.caption || c.tip || c.name;
}

function makeControl(form, c) {
  const roles = { label: "note", button: "button", textbox: "textbox", listbox: "listbox", combobox: "combobox",
    checkbox: "checkbox", option: "radio", frame: "group", image: "img", listview: "grid", treeview: "tree",
    datepicker: "group" };
  const e = el(c.kind === "button" ? "button" : "div", "control " + c.kind, { "data-name": c.name, role: roles[c.kind] || "group" });
  if (c.kind === "button") e.type = "button";
  const name = c.name;
  // Real mouse moves and presses, for the picture buttons' hover and pressed looks.
  e.addEventListener("mousemove", (ev) => {
    ev.stopPropagation();
    const key = form + "/" + name;
    if (hovered !== key) { hovered = key; inForm(form, "mousemove", name); }
  });
  e.addEventListener("mousedown", (ev) => {
    if (ev.button !== 0) return;
    if (["button", "image", "label"].includes(c.kind)) inForm(form, "mousedown", name);
  });
  switch (c.kind) {
  case "button": case "image": case "label": case "frame":
    e.addEventListener("click", (ev) => { if (ev.target.closest(".control") === e) inForm(form, "click", name); });
    e.addEventListener("mousedown", (ev) => { if (ev.detail === 2 && ev.target.closest(".control") === e) inForm(form, "dblclick", name); });
    break;
  case "textbox":
    e.tabIndex = -1;
    e.addEventListener("mousedown", (ev) => {
      ev.preventDefault();
      if (ev.detail === 2) inForm(form, "dblclick", name);
      else if (ev.detail === 1) inForm(form, "click", name, String(placeAt(e, ev.clientX, ev.clientY)));
      focus = { form, control: name };
      placeKeys();
    });
    break;
  case "checkbox":
    e.addEventListener("click", () => inForm(form, e.getAttribute("aria-checked") === "true" ? "uncheck" : "check", name));
    break;
  case "option":
    e.addEventListener("click", () => inForm(form, "check", name));
    break;
  case "listbox": case "listview": case "treeview":
    // Rows take their press first (the row is chosen), then the list its double click.
    e.addEventListener("mousedown", (ev) => {
      focus = { form, control: name };
      placeKeys();
      if (ev.detail === 2) inForm(form, "dblclick", name);
    });
    break;
  case "combobox":
    e.addEventListener("mousedown", (ev) => {
      if (ev.target.closest(".list")) return;
      ev.preventDefault();
      focus = { form, control: name };
      placeKeys();
      if (ev.target.classList.contains("drop")) toggleList(form, e);
    });
    break;
  case "datepicker": {
    // The date as text (2026-12-26) with the drop-down button of its calendar.
    const input = el("input", "", { type: "text", "aria-label": c.tip || c.name, inputmode: "numeric" });
    input.addEventListener("keydown", (ev) => {
      const code = keyCodeOf(ev);
      if (code === 13 || code === 27 || code === 9) {
        ev.preventDefault();
        ev.stopPropagation();
        const send = () => inForm(form, "key", name, String(code), String(shiftOf(ev)));
        // A date typed but not yet sent goes first.
        if (input.value && input.value !== input.dataset.date) inForm(form, "set", name, input.value).then(send);
        else send();
      }
    });
    const drop = el("div", "drop", { role: "button", "data-name": "DropDown", "aria-label": "Open the calendar" });
    drop.textContent = "▼";
    drop.addEventListener("mousedown", (ev) => {
      ev.preventDefault();
      ev.stopPropagation();
      const c = JSON.parse(e.dataset.control);
      inForm(form, c.dropped ? "closeup" : "dropdown", name);
    });
    e.append(input, drop);
    break;
  }
  }
  return e;
}

// The rows a click leaves selected. A plain click picks one row; a multi-select list in the
// simple mode (1) turns the clicked row on or off, and in the extended mode (2) Ctrl+click does
// so and Shift+click takes the rows from the last row clicked. The rows shown are the selection
// to start from (a click marks them at once, so a quick second click builds on the first).
const listAnchors = new Map();
function listPick(form, c, i, ev, rows) {
  const key = form + "/" + c.name;
  const on = rows.flatMap((r, j) => (r.getAttribute("aria-selected") === "true" ? [j] : []));
  const toggled = () => (on.includes(i) ? on.filter((j) => j !== i) : [...on, i].sort((a, b) => a - b));
  if (c.multiSelect === 1) return toggled();
  if (c.multiSelect === 2 && ev.shiftKey && listAnchors.has(key)) {
    const a = listAnchors.get(key);
    return Array.from({ length: Math.abs(i - a) + 1 }, (_, k) => Math.min(a, i) + k);
  }
  listAnchors.set(key, i);
  if (c.multiSelect === 2 && (ev.ctrlKey || ev.metaKey)) return toggled();
  return [i];
}

function toggleList(form, e) {
  const open = e.querySelector(".list");
  if (open) { open.remove(); e.style.clipPath = e.dataset.clip || ""; return; }
  e.style.clipPath = "";
  const c = JSON.parse(e.dataset.control);
  const list = el("div", "list", { role: "listbox" });
  const r = e.getBoundingClientRect();
  list.style.left = r.left + "px";
  list.style.top = r.bottom + "px";
  list.style.minWidth = r.width + "px";
  for (const row of c.rows) {
    const item = el("div", "row", { role: "option", "aria-label": row[0], "data-name": row[0] });
    item.textContent = row.join("  ");
    item.addEventListener("click", () => {
      list.remove();
      e.style.clipPath = e.dataset.clip || "";
      inForm(form, "pick", c.name, text(row[0]));
    });
    list.append(item);
  }
  e.append(list);
}

function fontCss(e, font) {
  e.style.fontSize = font.size + "pt";
  e.style.fontWeight = font.bold ? "bold" : "normal";
  e.style.fontStyle = font.italic ? "italic" : "normal";
  e.style.textDecoration = font.underline ? "underline" : "none";
}

function setImg(e, id, stretch, w, h) {
  let img = e.querySelector(":scope > img");
  if (id < 0) { if (img) img.remove(); return; }
  if (!img) { img = el("img", "", { alt: "" }); e.prepend(img); }
  const src = picture(id);
  if (img.getAttribute("src") !== src) img.setAttribute("src", src);
  if (stretch) { img.style.cssText = "position:absolute;left:0;top:0;width:100%;height:100%"; }
  else if (e.classList.contains("image")) img.style.cssText = "position:absolute;left:0;top:0";
  else img.style.cssText = "position:absolute;left:50%;top:50%;transform:translate(-50%,-50%)";
}

function updateControl(form, e, c) {
  e.hidden = !c.visible;
  place(e, c.left, c.top, c.width, c.height);
  // Clipped to the frames it sits in, as the form snapshots clip it; not while its drop-down
  // list is open, which the clip would hide (the clip waits in data-clip).
  let clip = "";
  if (c.clip) {
    const k = c.clip;
    const t = Math.max(0, k.top - c.top), l = Math.max(0, k.left - c.left);
    const r = Math.max(0, c.left + c.width - (k.left + k.width)), b = Math.max(0, c.top + c.height - (k.top + k.height));
    clip = `inset(${t}pt ${r}pt ${b}pt ${l}pt)`;
  }
  e.dataset.clip = clip;
  e.style.clipPath = e.querySelector(":scope > .list") ? "" : clip;
  e.dataset.control = JSON.stringify(c);
  e.setAttribute("aria-label", controlLabel(c));
  e.setAttribute("aria-disabled", String(!c.enabled));
  if (c.tip) e.title = c.tip;
  fontCss(e, c.font);
  e.style.color = c.color;
  if (c.kind !== "button") e.style.background = c.back || "transparent";
  if (!["button", "frame", "checkbox", "option"].includes(c.kind)) applyEffect(e, c.effect, c.border ? "#000" : null);
  switch (c.kind) {
  case "label": {
    e.textContent = "";
    setImg(e, c.picture, c.stretch);
    // The caption's lines where the library places them (by TextAlign, over its picture), cut
    // off at the label's edge.
    e.style.overflow = "hidden";
    drawPlaced(e, c.placed, c.font.size);
    break;
  }
  case "button":
    e.style.backgroundColor = c.backColor;
    e.textContent = "";
    setImg(e, c.picture, false);
    if (c.caption) { const t = el("span"); t.textContent = c.caption; t.style.position = "relative"; e.append(t); }
    e.disabled = !c.enabled;
    break;
  case "textbox": {
    const lines = el("div");
    lines.style.cssText = "position:absolute;inset:0";
    e.replaceChildren(lines);
    const shown = c.lines;
    const focused = c.focus || (focus && focus.form === form && focus.control === c.name);
    const at = drawLines(lines, shown, c.font.size,
      { left: 2, top: 2, width: c.width - 4, align: ["left", "left", "center", "right"][c.textAlign],
        caret: focused ? c.caret : undefined, text: c.password ? undefined : c.text,
        sel: focused ? { start: c.selStart, length: c.selLength } : null });
    if (at) { e.dataset.caretX = at.x; e.dataset.caretY = at.top; }
    if (c.focus && !actionsPending()) focus = { form, control: c.name };
    e.dataset.value = c.text;
    break;
  }
  case "listbox": {
    const rows = el("div", "rows");
    c.rows.forEach((row, i) => {
      const r = el("div", "row" + (c.selected[i] ? " selected" : ""), { role: "option", "aria-selected": String(!!c.selected[i]),
        "data-name": row[0], "aria-label": row[0] });
      // A cell a column, as wide as the host has the columns.
      if (row.length > 1) {
        row.forEach((text, k) => {
          const cell = el("span", "cell");
          cell.style.width = c.columnPoints[k] + "pt";
          cell.textContent = text;
          if (c.columnPoints[k] > 0) r.append(cell);
        });
      } else r.textContent = row[0];
      r.addEventListener("mousedown", (ev) => {
        if (ev.detail !== 1) return;
        const all = [...rows.children];
        const pick = listPick(form, c, i, ev, all);
        all.forEach((x, j) => {
          x.setAttribute("aria-selected", String(pick.includes(j)));
          x.classList.toggle("selected", pick.includes(j));
        });
        // Ctrl+click on the last selected row leaves none.
        if (pick.length) inForm(form, "select", c.name, ...pick.map(String));
        else inForm(form, "select-none", c.name);
      });
      rows.append(r);
    });
    e.replaceChildren(rows);
    syncScroll(form, rows, c);
    break;
  }
  case "combobox": {
    const open = e.querySelector(".list");
    const t = el("div", "line");
    t.style.cssText = "position:absolute;left:2pt;top:50%;transform:translateY(-50%);white-space:pre";
    t.textContent = c.text;
    const drop = el("div", "drop", { "aria-hidden": "true" });
    drop.textContent = "▼";
    e.replaceChildren(t, drop);
    if (open) e.append(open);
    e.dataset.value = c.text;
    break;
  }
  case "checkbox": case "option": {
    // The mark and the caption's lines where the library places them.
    e.setAttribute("aria-checked", String(c.value));
    const mark = el("span", "mark");
    place(mark, c.mark.left, c.mark.top, c.mark.width, c.mark.height);
    mark.textContent = c.value ? (c.kind === "checkbox" ? "✓" : "●") : "";
    e.replaceChildren(mark);
    drawPlaced(e, c.placed, c.font.size);
    break;
  }
  case "frame": {
    // The edge's top line runs through the caption's middle; the caption's back cuts it.
    const edge = el("div", "edge");
    place(edge, c.edge.left, c.edge.top, c.edge.width, c.edge.height);
    if (c.border) edge.style.border = "1px solid #000";
    e.replaceChildren(edge);
    if (c.placed.length) {
      const gap = el("div", "gap");
      place(gap, c.gap.left, c.gap.top, c.gap.width, c.gap.height);
      gap.style.background = c.backColor;
      e.append(gap);
      drawPlaced(e, c.placed, c.font.size, c.captionClip);
    }
    e.style.background = c.back || "transparent";
    break;
  }
  case "image":
    setImg(e, c.picture, c.stretch);
    break;
  case "listview": renderListView(form, e, c); break;
  case "treeview": renderTree(form, e, c); break;
  case "datepicker": {
    const input = e.querySelector("input");
    if (document.activeElement !== input || input.dataset.date !== c.date) input.value = c.date;
    input.dataset.date = c.date;
    input.setAttribute("data-name", c.name);
    renderCalendar(form, e, c);
    break;
  }
  }
}

/// The kinds of control the keys can go to (Tab can give them the focus).
const FOCUSED_KINDS = new Set(["textbox", "listbox", "combobox", "listview", "treeview", "button", "checkbox", "option",
  "datepicker"]);

/// The kind of the form control with the focus, or null.
function focusedControlKind() {
  if (!focus || !focus.form || !win) return null;
  const f = win.forms.find((x) => x.name === focus.form);
  const c = f && f.controls.find((x) => x.name === focus.control);
  return c ? c.kind : null;
}

/// The open drop-down calendar of a date picker: a month of days, each a button named by its
/// date; clicking one picks it (and closes the calendar), Esc or the button closes it.
function renderCalendar(form, e, c) {
  let cal = document.querySelector(`.calendar[data-for="${CSS.escape(form + "/" + c.name)}"]`);
  if (!c.dropped) { if (cal) cal.remove(); return; }
  if (!cal) {
    cal = el("div", "calendar", { role: "dialog", "data-for": form + "/" + c.name, "aria-label": "Calendar" });
    const [y, m] = c.date.split("-").map(Number);
    cal.dataset.month = JSON.stringify([y, m]);
    cal.addEventListener("keydown", (ev) => { if (ev.key === "Escape") { ev.preventDefault(); inForm(form, "closeup", c.name); } });
    document.body.append(cal);
  }
  const r = e.getBoundingClientRect();
  cal.style.left = r.left + "px";
  cal.style.top = r.bottom + "px";
  const [y, m] = JSON.parse(cal.dataset.month);
  const pad = (n) => String(n).padStart(2, "0");
  const head = el("div", "head");
  const prev = el("button", "", { type: "button", "data-name": "PreviousMonth", "aria-label": "Previous month" });
  prev.textContent = "◀";
  const next = el("button", "", { type: "button", "data-name": "NextMonth", "aria-label": "Next month" });
  next.textContent = "▶";
  const title = el("span");
  title.textContent = `${y}-${pad(m)}`;
  const move = (d) => { const t = new Date(y, m - 1 + d, 1); cal.dataset.month = JSON.stringify([t.getFullYear(), t.getMonth() + 1]); renderCalendar(form, e, c); };
  prev.addEventListener("click", () => move(-1));
  next.addEventListener("click", () => move(1));
  head.append(prev, title, next);
  const days = el("div", "days");
  for (const w of ["日", "一", "二", "三", "四", "五", "六"]) { const d = el("span", "weekday"); d.textContent = w; days.append(d); }
  const first = new Date(y, m - 1, 1).getDay(), count = new Date(y, m, 0).getDate();
  for (let i = 0; i < first; i++) days.append(el("span"));
  for (let d = 1; d <= count; d++) {
    const date = `${y}-${pad(m)}-${pad(d)}`;
    const b = el("button", date === c.date ? "today" : "", { type: "button", "data-name": date, "aria-label": date });
    b.textContent = d;
    b.addEventListener("click", () => inForm(form, "pick", c.name, date));
    days.append(b);
  }
  cal.replaceChildren(head, days);
}

function renderListView(form, e, c) {
  const box = el("div", "rows");
  const table = el("table");
  if (c.view === 3 && c.columns.length) {
    const widths = c.columns.map((col) => col.width + "pt");
    if (!c.hideHeaders) {
      const tr = el("tr");
      c.columns.forEach((col, k) => { const th = el("th"); th.style.width = widths[k]; th.textContent = col.text; tr.append(th); });
      table.append(tr);
    }
    if (c.scroll && c.scroll.gridlines) table.classList.add("grid");
    c.items.forEach((item, i) => {
      const tr = el("tr", item.selected ? "selected" : "", { role: "row", "aria-selected": String(item.selected),
        "data-name": item.key || item.texts[0], "aria-label": item.texts[0] });
      if (!c.fullRowSelect) tr.classList.add("first-cell");
      c.columns.forEach((col, k) => { const td = el("td"); td.style.width = widths[k]; td.textContent = item.texts[k] || ""; tr.append(td); });
      tr.addEventListener("mousedown", (ev) => { if (ev.detail === 1) inForm(form, "select", c.name, String(i + 1)); });
      table.append(tr);
    });
  } else {
    c.items.forEach((item, i) => {
      const tr = el("tr", item.selected ? "selected" : "", { role: "row", "aria-selected": String(item.selected),
        "data-name": item.key || item.texts[0], "aria-label": item.texts[0] });
      const td = el("td");
      td.textContent = item.texts[0];
      tr.append(td);
      tr.addEventListener("mousedown", (ev) => { if (ev.detail === 1) inForm(form, "select", c.name, String(i + 1)); });
      table.append(tr);
    });
  }
  box.append(table);
  e.replaceChildren(box);
  syncScroll(form, box, c);
}

function renderTree(form, e, c) {
  const box = el("div", "rows");
  for (const n of c.nodes) {
    const r = el("div", "row" + (n.selected ? " selected" : ""), { role: "treeitem", "aria-selected": String(n.selected),
      "aria-level": String(n.depth + 1), "data-name": n.key || n.text, "aria-label": n.text });
    if (n.children) r.setAttribute("aria-expanded", String(n.expanded));
    r.style.paddingLeft = (2 + n.depth * 12) + "pt";
    r.textContent = (n.children ? (n.expanded ? "− " : "+ ") : "   ") + n.text;
    r.addEventListener("mousedown", (ev) => { if (ev.detail === 1) inForm(form, "select", c.name, text(n.path)); });
    box.append(r);
  }
  e.replaceChildren(box);
  syncScroll(form, box, c);
}

/// Shows a list scrolled where the host has it, and tells the host what the person scrolls
/// (the wheel, the bars) as the script's scroll lines do, in whole rows and in points.
function syncScroll(form, box, c) {
  const s = c.scroll;
  if (!s) return;
  box.scrollTop = s.topRow * s.rowPitch * PT;
  box.scrollLeft = s.left * PT;
  // Only what the person scrolls goes to the host, not the page setting the place it shows.
  let timer = null, byPerson = 0;
  for (const kind of ["wheel", "mousedown", "keydown"]) box.addEventListener(kind, () => { byPerson = Date.now(); });
  box.addEventListener("scroll", () => {
    if (Date.now() - byPerson > 1000) return;
    clearTimeout(timer);
    timer = setTimeout(() => {
      const rows = Math.round(box.scrollTop / (s.rowPitch * PT)) - s.topRow;
      const points = Math.round(box.scrollLeft / PT - s.left);
      if (rows && s.vertical) inForm(form, "scroll", c.name, rows > 0 ? "down" : "up", String(Math.abs(rows)));
      if (points && s.horizontal) inForm(form, "scroll", c.name, points > 0 ? "right" : "left", String(Math.abs(points)));
    }, 120);
  });
}

// --- dialogs ---------------------------------------------------------------------------------------

let dialogKey = "";

/// Draws the dialog that waits; false when none is shown. A reply to a request sent before the
/// person answered still shows the dialog answered: it stays gone, so the keys typed after the
/// answer keep going to the field rather than to the dialog's buttons.
function renderDialog(d) {
  const box = document.getElementById("dialogs");
  const key = JSON.stringify(d);
  if (heldDialog && key === heldDialog.key) return false;
  if (key === dialogKey) return !!d;
  dialogKey = key;
  box.replaceChildren();
  if (!d) return false;
  const e = el("div", "dialog", { role: d.kind === "message" ? "alertdialog" : "dialog", "aria-label": d.title,
    "data-name": { message: "MsgBox", input: "InputBox", print: "PrintDialog", file: "FileDialog" }[d.kind] });
  const bar = el("div", "bar");
  bar.textContent = d.title;
  const body = el("div", "body");
  const buttons = el("div", "buttons");
  const button = (name, caption, onClick) => {
    const b = el("button", "", { type: "button", "data-name": name, "aria-label": caption });
    b.textContent = caption;
    b.addEventListener("click", () => {
      // The answer is on its way: the dialog goes at once and the keys go back to the field,
      // so what is typed next follows the answer. A refused answer brings the dialog back.
      box.replaceChildren();
      dialogKey = "";
      heldDialog = { key, from: sent };
      document.getElementById("blocker").hidden = !(win && win.modal);
      placeKeys();
      onClick();
    });
    buttons.append(b);
    return b;
  };
  let first = null;
  if (d.kind === "message") {
    const icons = { critical: "⛔", question: "❓", exclamation: "⚠", information: "ℹ" };
    if (d.icon) { const i = el("div", "icon", { "aria-hidden": "true" }); i.textContent = icons[d.icon]; body.append(i); }
    const p = el("div", "prompt");
    p.textContent = d.prompt;
    body.append(p);
    for (const name of d.buttons) {
      const b = button(name, name, () => act("answer", name));
      first = first || b;
    }
  } else if (d.kind === "input") {
    const col = el("div");
    col.style.flex = "1";
    const p = el("div", "prompt");
    p.textContent = d.prompt;
    const input = el("input", "", { type: "text", "data-name": "Text", "aria-label": d.prompt || "Text" });
    input.value = d.default;
    input.addEventListener("keydown", (ev) => {
      if (ev.key === "Enter") { ev.preventDefault(); buttons.querySelector('[data-name="OK"]').click(); }
      if (ev.key === "Escape") { ev.preventDefault(); buttons.querySelector('[data-name="Cancel"]').click(); }
    });
    col.append(p, input);
    body.append(col);
    button("OK", "OK", () => act("input", text(input.value)));
    button("Cancel", "Cancel", () => act("input-cancel"));
    first = input;
  } else if (d.kind === "print") {
    const p = el("div", "prompt");
    p.textContent = "Print the sheet \u201c" + d.sheet + "\u201d";
    body.append(p);
    first = button("OK", "OK", () => act("print", "ok"));
    button("Cancel", "Cancel", () => act("print", "cancel"));
  } else if (d.kind === "file") {
    const col = el("div");
    const p = el("div", "prompt");
    p.textContent = d.filter;
    const input = el("input", "", { type: "file", "data-name": "File", "aria-label": d.title });
    col.append(p, input);
    body.append(col);
    first = button("OK", "Open", () => {
      const file = input.files[0];
      if (!file) return notify("choose a file first");
      post("/api/upload?name=" + encodeURIComponent(file.name), file);
    });
    button("Cancel", "Cancel", () => act("file-cancel"));
  }
  e.append(bar, body, buttons);
  box.append(e);
  if (first) first.focus();
  return true;
}

// --- the keyboard ------------------------------------------------------------------------------------

/// The hidden text area holds the browser's focus while a field or text box has the host's, so
/// the input method composes there (next to the caret) and every key comes to this page.
function placeKeys() {
  const keys = document.getElementById("keys");
  const target = focusTarget() || (!focus && selected && document.getElementById("selection"));
  if (!target || document.getElementById("dialogs").childElementCount) {
    keys.style.left = "-1000px";
    return;
  }
  const r = target.getBoundingClientRect();
  keys.style.left = r.left + "px";
  keys.style.top = r.top + "px";
  // A form's or dialog's own input (the date picker, the input box) keeps the keyboard it was
  // clicked for: a description arriving meanwhile must not take it away.
  const active = document.activeElement;
  if (active && active.tagName === "INPUT" && active.closest("#forms, #dialogs")) return;
  if (document.activeElement !== keys) keys.focus({ preventScroll: true });
}

function focusTarget() {
  if (!focus) return null;
  if (focus.field) return document.querySelector(`#shapes [data-name="${CSS.escape(focus.field)}"]`);
  return document.querySelector(`#forms [data-name="${CSS.escape(focus.form)}"] [data-name="${CSS.escape(focus.control)}"]`);
}

function typeText(t) {
  if (!t) return;
  if (!focus) {
    // Typing with a cell selected starts the cell's editor with what was typed.
    if (selected) editCell(t);
    return;
  }
  if (focus.field) act("type", focus.field, text(t));
  // Characters typed while a button or a list has the focus go nowhere, as on the host's screen.
  else if (["textbox", "combobox"].includes(focusedControlKind())) inForm(focus.form, "type", focus.control, text(t));
}

function pressKey(code, shift) {
  if (focus.field) return act("key", focus.field, String(code), String(shift));
  return inForm(focus.form, "key", focus.control, String(code), String(shift));
}

/// Whether an event belongs to an editor of the page's own (a dialog's text, a cell being
/// typed into), which edits as the browser edits, rather than to a field or control.
function ownEditor(target) {
  return target instanceof HTMLElement && target.id !== "keys" &&
    (target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable);
}

/// The keyboard goes to the field or text box with the host's focus, wherever the browser's
/// focus is: the hidden key catcher normally, the field's own element when something focused
/// it. Characters arrive through the input events of the key catcher (so the input method
/// works there) or, elsewhere, with their key-down.
function setupKeys() {
  const keys = document.getElementById("keys");
  let composing = false;
  document.addEventListener("compositionstart", (e) => { if (!ownEditor(e.target)) composing = true; }, true);
  document.addEventListener("compositionend", (e) => {
    if (ownEditor(e.target)) return;
    composing = false;
    // What the input method commits goes in character by character, as typing does.
    typeText(e.data);
    keys.value = "";
  }, true);
  keys.addEventListener("input", (e) => {
    if (composing || e.isComposing) return;
    if (e.inputType === "insertText" || e.inputType === "insertReplacementText") typeText(e.data);
    keys.value = "";
  });
  document.addEventListener("paste", (e) => {
    if (ownEditor(e.target) || !focus) return;
    e.preventDefault();
    const t = e.clipboardData.getData("text/plain");
    if (!t) return;
    if (focus.field) act("paste", focus.field, text(t));
    else inForm(focus.form, "paste", focus.control, text(t));
  }, true);
  document.addEventListener("keydown", (e) => {
    if (ownEditor(e.target) || e.isComposing || e.keyCode === 229) return;
    // The window's commands go in the queue behind what was sent before (an answer that is
    // still on its way, say), so they are taken when the host is free for them.
    if (e.ctrlKey && !e.altKey && (e.key === "s" || e.key === "S")) { e.preventDefault(); save(); return; }
    if (e.altKey && e.key === "F8") { e.preventDefault(); runMacro(); return; }
    // A dialog takes its keys as the browser gives them (Enter and Space on its buttons).
    if (e.target instanceof Element && e.target.closest("#dialogs, #asks")) return;
    if (!focus) return cellKey(e);
    if (e.ctrlKey && (e.key === "v" || e.key === "V")) return;  // the paste event follows
    const code = keyCodeOf(e);
    if (!code) {
      // A character key: the key catcher's input event brings it; anywhere else it comes here.
      if (e.target !== keys && e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        typeText(e.key);
      }
      return;
    }
    e.preventDefault();
    if (code === 9 && focus.field) {
      // Tab moves on to the next field, as the person reads the voucher: row by row.
      const order = fieldsInOrder();
      const i = order.indexOf(focus.field);
      const next = order[(i + (e.shiftKey ? order.length - 1 : 1)) % order.length];
      if (next && next !== focus.field) { focus = { field: next }; act("focus", next); placeKeys(); }
      return;
    }
    pressKey(code, shiftOf(e));
  }, true);
}

function setupWindow() {
  const scroller = document.getElementById("scroller");
  scroller.addEventListener("scroll", () => {
    document.getElementById("colheads").scrollLeft = scroller.scrollLeft;
    document.getElementById("rowheads").scrollTop = scroller.scrollTop;
  });
  const sheet = document.getElementById("sheet");
  sheet.addEventListener("mousedown", (e) => {
    hideMenu();
    if (e.target.closest(".shape") || e.target.classList.contains("cell-editor")) return;
    leaveField();
    selected = cellAt(e.clientX, e.clientY);
    showSelection();
    e.preventDefault();
    if (e.detail === 2) editCell(cellText(selected));
    else placeKeys();
  });
  sheet.addEventListener("contextmenu", (e) => {
    if (e.target.closest(".shape")) return;
    e.preventDefault();
    showMenu(e.clientX, e.clientY);
  });
  document.addEventListener("mousedown", (e) => { if (!e.target.closest("#menu")) hideMenu(); }, true);
  document.querySelector('[data-name="Save"]').addEventListener("click", save);
  document.querySelector('[data-name="SaveAs"]').addEventListener("click", saveAs);
  document.querySelector('[data-name="Macros"]').addEventListener("click", runMacro);
  document.querySelector('[data-name="Quit"]').addEventListener("click", () => post("/api/quit", {}).then((r) => {
    // The session ended when the workbook closed without a question left open.
    if (r.status === 200 && r.window && !r.window.dialog && !r.window.workbook) ended();
  }));
  window.addEventListener("resize", () => { formKeys.clear(); if (win) render(win); });
}

async function save() {
  if (win && win.workbook && !win.workbook.hasFile) return saveAs();
  post("/api/save", {});
}

/// A small dialog of the page's own (not the host's): a prompt, a text, and OK and Cancel.
/// Resolves to the text, or null on Cancel.
function ask(name, title, promptText, value, okCaption) {
  return new Promise((resolve) => {
    const box = document.getElementById("asks");
    const e = el("div", "dialog", { role: "dialog", "data-name": name, "aria-label": title });
    const bar = el("div", "bar");
    bar.textContent = title;
    const body = el("div", "body");
    const col = el("div");
    col.style.flex = "1";
    const p = el("div", "prompt");
    p.textContent = promptText;
    col.append(p);
    let input = null;
    if (value !== null) {
      input = el("input", "", { type: "text", "data-name": "Text", "aria-label": promptText });
      input.value = value;
      col.append(input);
    }
    body.append(col);
    const buttons = el("div", "buttons");
    const done = (v) => { e.remove(); box.hidden = !box.childElementCount; resolve(v); };
    const ok = el("button", "", { type: "button", "data-name": "OK", "aria-label": okCaption || "OK" });
    ok.textContent = okCaption || "OK";
    ok.addEventListener("click", () => done(input ? input.value : ""));
    const cancel = el("button", "", { type: "button", "data-name": "Cancel", "aria-label": "Cancel" });
    cancel.textContent = "Cancel";
    cancel.addEventListener("click", () => done(null));
    buttons.append(ok, cancel);
    e.addEventListener("keydown", (ev) => {
      if (ev.key === "Enter") { ev.preventDefault(); ok.click(); }
      if (ev.key === "Escape") { ev.preventDefault(); cancel.click(); }
    });
    e.append(bar, body, buttons);
    box.append(e);
    box.hidden = false;
    (input || ok).focus();
  });
}

async function saveAs() {
  const name = await ask("SaveAsDialog", "Save As", "File name", win && win.workbook ? win.workbook.name : "", "Save");
  if (!name) return;
  const r = await post("/api/save-as", { name, replace: false });
  if (r.status === 409 && /already exists/.test(r.message)) {
    const replace = await ask("ReplaceDialog", "Save As", r.message + ". Do you want to replace it?", null, "Yes");
    if (replace !== null) await post("/api/save-as", { name, replace: true });
  }
}

async function runMacro() {
  const name = await ask("MacroDialog", "Macro", "Macro name", "", "Run");
  if (name) act("macro", text(name));
}

function showMenu(x, y) {
  const menu = document.getElementById("menu");
  const build = (items) => items.map((item) => {
    const e = el("div", item.group ? "group" : "", { role: "menuitem", "data-name": item.caption, "aria-label": item.caption,
      "aria-disabled": String(!item.enabled) });
    e.append(document.createTextNode(item.caption + (item.items ? "  ▸" : "")));
    if (item.items) {
      const sub = el("div", "submenu", { role: "menu" });
      sub.append(...build(item.items));
      e.append(sub);
    } else if (item.enabled) {
      e.addEventListener("click", (ev) => { ev.stopPropagation(); hideMenu(); act("menu", text(item.caption)); });
    }
    return e;
  });
  menu.replaceChildren(...build(win.menu));
  menu.style.left = x + "px";
  menu.style.top = y + "px";
  menu.hidden = !win.menu.length;
}

function hideMenu() { document.getElementById("menu").hidden = true; }

setupKeys();
setupWindow();
post("/api/window");
watch();
