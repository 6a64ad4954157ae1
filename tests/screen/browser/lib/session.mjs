// One test's whole set-up: a workspace, `qxrvch serve` on a copy of a workbook, a browser on
// its page; `end()` stops them all and removes the workspace.
import fs from 'node:fs';
import path from 'node:path';
import { examplesDir } from './paths.mjs';
import { makeWorkspace } from './workspace.mjs';
import { startServe } from './serve.mjs';
import { openBrowser } from './browser.mjs';
import { named } from './page.mjs';

/**
 * Serves a copy of examples/WORKBOOK (or '--new-template') and opens it in the browser.
 * `prepare(ws)` runs before the server starts (an administrator password, say); `serveArgs`
 * (or `serveArgs(ws)`) go to `qxrvch serve` (a transcript file, say).
 */
export async function openSession(testName, workbook, { prepare, browser = true, serveArgs = [] } = {}) {
  const ws = makeWorkspace(testName);
  let server;
  let web;
  try {
    if (prepare) await prepare(ws);
    let target = workbook;
    if (workbook !== '--new-template') {
      target = path.join(ws.root, path.basename(workbook));
      fs.copyFileSync(path.join(examplesDir, workbook), target);
    }
    server = await startServe(ws, target, { extraArgs: typeof serveArgs === 'function' ? serveArgs(ws) : serveArgs });
    if (browser) {
      web = await openBrowser(testName);
      await web.page.goto(server.url);
      await web.page.locator('[data-name]').first().waitFor();
    }
    return {
      ws,
      server,
      workbook: target,
      page: web?.page,
      shot: (name) => web.shot(name),
      async end() {
        try {
          if (web) await web.close();
        } finally {
          await server.stop();
          ws.remove();
        }
      },
    };
  } catch (e) {
    if (web) await web.close().catch(() => {});
    if (server) await server.stop().catch(() => {});
    ws.remove();
    throw e;
  }
}

/** Waits until the page shows an element of that script name. */
export async function shown(page, name, { timeout = 10000 } = {}) {
  const el = page.locator(named(name)).first();
  await el.waitFor({ state: 'visible', timeout });
  return el;
}
