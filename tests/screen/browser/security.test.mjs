// Only the page that the printed address opened can drive the session: a request without the
// token, from another site's page, for another host name, or too large is refused with a 4xx
// and changes nothing. The tests take a request the page itself sent (typing one character)
// and send it again with one thing changed.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import { requireHarness } from './lib/harness.mjs';
import { openSession } from './lib/session.mjs';
import { activateSheet, byName, shownText, typeInto, untilShows } from './lib/page.mjs';

await requireHarness();

const field = '付款人全称_fkrmc_1';
let s;
let action; // { path, method, headers, body } of the page's own request for a typed "A"

function send({ path, method = 'GET', headers = {}, body }) {
  return new Promise((resolve, reject) => {
    // A connection of its own each time: nothing left of a refused request reaches the next one.
    const req = http.request({ host: '127.0.0.1', port: s.server.port, path, method, headers, agent: false }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { text += d; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, text }));
    });
    req.on('error', (e) => (e.code === 'ECONNRESET' || e.code === 'EPIPE' ? resolve({ status: 'reset' }) : reject(e)));
    if (body !== undefined) req.end(body); else req.end();
  });
}

/** What the field holds now, as a freshly loaded page shows it. */
async function fieldNow() {
  await s.page.reload();
  const el = byName(s.page, field);
  await el.waitFor();
  return shownText(el);
}

function refused(status) {
  return typeof status === 'number' && status >= 400 && status < 500;
}

before(async () => {
  s = await openSession('security', 'voucher.json');
  await activateSheet(s.page, '电汇凭证');
  const sent = [];
  s.page.on('request', (r) => { if (r.method() !== 'GET') sent.push(r); });
  await typeInto(s.page, field, 'A');
  await untilShows(byName(s.page, field), 'A');
  assert.ok(sent.length > 0, 'typing sent no request');
  const r = sent.at(-1);
  const url = new URL(r.url());
  const headers = await r.allHeaders();
  for (const h of Object.keys(headers)) if (h.startsWith(':')) delete headers[h];
  action = { path: url.pathname + url.search, method: r.method(), headers, body: r.postDataBuffer() ?? undefined };
});
after(async () => { await s?.end(); });

test('the page is served only with the token', async () => {
  const address = new URL(s.server.url);
  const withToken = await send({ path: address.pathname + address.search });
  assert.equal(withToken.status, 303, 'the address sends the browser on');
  assert.equal(withToken.headers.location, '/');
  const cookie = String(withToken.headers['set-cookie'] ?? '');
  assert.match(cookie, /HttpOnly/i, 'the session cookie is HttpOnly');
  assert.match(cookie, /SameSite=Strict/i, 'the session cookie is SameSite=Strict');
  const page = await send({ path: '/', headers: { cookie: cookie.split(';')[0] } });
  assert.equal(page.status, 200, 'the cookie opens the page');
  for (const path of ['/', '/?token=', `/?token=${'0'.repeat(s.server.token.length)}`]) {
    const r = await send({ path });
    assert.ok(refused(r.status), `${path}: ${r.status}`);
    assert.ok(!String(r.text).includes(s.server.token), `${path} shows the token`);
  }
});

// Each case sends the page's own request with one change; only the unchanged one may act.
const cases = [
  { what: 'without the cookie or token', change: (a) => {
    const headers = { ...a.headers };
    delete headers.cookie;
    const path = a.path.replace(/([?&])token=[^&]*&?/, '$1').replace(/[?&]$/, '');
    return { ...a, headers, path };
  } },
  { what: 'from another site', change: (a) => ({ ...a, headers: { ...a.headers, origin: 'http://evil.example' } }) },
  { what: 'from another port of this machine', change: (a) => ({ ...a, headers: { ...a.headers, origin: `http://127.0.0.1:${s.server.port + 1}` } }) },
  { what: 'for another host name (DNS rebinding)', change: (a) => ({ ...a, headers: { ...a.headers, host: `evil.example:${s.server.port}` } }) },
  { what: 'too large', status: 413, change: (a) => {
    const padding = Buffer.alloc(8 * 1024 * 1024, 0x20); // blanks: still the same JSON
    const body = Buffer.concat([a.body ?? Buffer.alloc(0), padding]);
    return { ...a, body, headers: { ...a.headers, 'content-length': String(body.length) } };
  } },
];

for (const c of cases) {
  test(`a request ${c.what} is refused and changes nothing`, async () => {
    const r = await send(c.change(action));
    if (c.status && r.status !== 'reset') assert.equal(r.status, c.status);
    else assert.ok(refused(r.status) || r.status === 'reset', `answered ${r.status}`);
    assert.equal(await fieldNow(), 'A');
  });
}

test('the same request unchanged does act (so the refusals above are the checks at work)', async () => {
  const r = await send(action);
  assert.ok(r.status >= 200 && r.status < 300, `answered ${r.status}: ${r.text}`);
  assert.equal(await fieldNow(), 'AA');
});

// The page's own request with words that name a file: the session never takes them from the
// page, so nothing is read or written there.
const fileLines = [
  (f) => ['save', f],
  (f) => ['open', f],
  (f) => ['new-template'],
  (f) => ['file', f],
];

for (const words of fileLines) {
  test(`the line "${words('F').join(' ')}" from the page is refused`, async () => {
    const target = `${s.ws.root}/from-the-page.json`;
    const body = Buffer.from(JSON.stringify({ words: words(target) }));
    const r = await send({ ...action, body, headers: { ...action.headers, 'content-length': String(body.length) } });
    assert.ok(refused(r.status) || (r.status === 200 && /"status":\s*4\d\d/.test(r.text)), `answered ${r.status}: ${r.text.slice(0, 200)}`);
    assert.ok(!fs.existsSync(target), 'a file was written where the page said');
    assert.equal(await fieldNow(), 'AA');
  });
}

test('paths that climb out of the page are not served', async () => {
  const cookie = action.headers.cookie;
  for (const path of ['/../../../../etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/api/picture/..%2f..%2fsettings.json',
    '/api/printout/-1', '/font/..%2f..%2fetc%2fpasswd']) {
    const r = await send({ path, headers: { cookie } });
    assert.ok(refused(r.status), `${path}: ${r.status}`);
    assert.doesNotMatch(String(r.text), /root:|passwordHash|sheetPassword/, `${path} showed a file`);
  }
});

test('a page of another site in the same browser cannot drive the session', async () => {
  const evil = http.createServer((req, res) => {
    res.setHeader('content-type', 'text/html');
    res.end('<!doctype html><title>elsewhere</title>');
  });
  await new Promise((r) => evil.listen(0, '127.0.0.1', r));
  const other = await s.page.context().newPage();
  try {
    await other.goto(`http://127.0.0.1:${evil.address().port}/`);
    const target = `${s.server.origin}${action.path}`;
    const outcome = await other.evaluate(async ({ target, method, body, type }) => {
      try {
        const r = await fetch(target, { method, body, credentials: 'include', headers: type ? { 'content-type': type } : {} });
        return r.status;
      } catch (e) {
        return `blocked: ${e.message}`;
      }
    }, { target, method: action.method, body: action.body?.toString('utf8'), type: action.headers['content-type'] });
    assert.ok(refused(outcome) || String(outcome).startsWith('blocked'), `answered ${outcome}`);
  } finally {
    await other.close();
    evil.closeAllConnections();
    await new Promise((r) => evil.close(r));
  }
  assert.equal(await fieldNow(), 'AA');
});
