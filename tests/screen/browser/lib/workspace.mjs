// A private folder per test: its own settings file, print folder, config and data homes, so
// tests never share state with each other or with the person running them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { qxrvch } from './paths.mjs';

export function makeWorkspace(name) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), `qx-screen-${name}-`));
  const ws = {
    root,
    settings: path.join(root, 'settings.json'),
    dataHome: path.join(root, 'data'),
    configHome: path.join(root, 'config'),
    out: path.join(root, 'out'),
    get printouts() { return path.join(this.dataHome, 'qxrvch', 'printouts'); },
    /** The environment a qxrvch process of this workspace runs in. */
    env() {
      return { ...process.env, XDG_DATA_HOME: ws.dataHome, XDG_CONFIG_HOME: ws.configHome };
    },
    /** The PDF files printed so far, oldest first. */
    pdfs() {
      if (!fs.existsSync(ws.printouts)) return [];
      return fs.readdirSync(ws.printouts).filter((f) => f.endsWith('.pdf'))
        .map((f) => path.join(ws.printouts, f))
        .map((f) => ({ f, t: fs.statSync(f).mtimeMs }))
        .sort((a, b) => a.t - b.t || a.f.localeCompare(b.f)).map((e) => e.f);
    },
    /** Adds an administrator password and allows access to the macro project (the designer). */
    makeAdministrator(password) {
      execFileSync(qxrvch, ['passwd', '--settings', ws.settings], { input: `${password}\n`, env: ws.env(), stdio: 'pipe' });
      const s = JSON.parse(fs.readFileSync(ws.settings, 'utf8'));
      s.trustMacroProjectAccess = true;
      fs.writeFileSync(ws.settings, JSON.stringify(s, null, 2), { mode: 0o600 });
    },
    remove() { fs.rmSync(root, { recursive: true, force: true }); },
  };
  for (const d of [ws.dataHome, ws.configHome, ws.out]) fs.mkdirSync(d, { recursive: true });
  return ws;
}
