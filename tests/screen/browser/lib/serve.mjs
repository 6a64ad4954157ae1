// Starts `qxrvch serve` on a free port for one test and stops it again.
import { spawn } from 'node:child_process';
import { qxrvch } from './paths.mjs';

const addressLine = /^QXRVCH serving at (http:\/\/127\.0\.0\.1:(\d+)\/\?token=([^\s&]+))$/m;

/**
 * Starts the server on WORKBOOK (a path, or '--new-template') with the workspace's settings.
 * Resolves once the address line is printed; rejects with the program's output when it ends
 * or stays silent first.
 */
export function startServe(ws, workbook, { extraArgs = [], cwd = ws.root, timeoutMs = 30000 } = {}) {
  const args = ['serve', '--settings', ws.settings, '--no-browser', '--port', '0', ...extraArgs];
  args.push(workbook);
  const child = spawn(qxrvch, args, { cwd, env: ws.env(), stdio: ['ignore', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  let started = false;
  child.stdout.setEncoding('utf8');
  child.stderr.setEncoding('utf8');
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));

  return new Promise((resolve, reject) => {
    const fail = (why) => reject(new Error(`qxrvch serve ${why}\nstdout:\n${stdout}\nstderr:\n${stderr}`));
    const timer = setTimeout(() => { child.kill('SIGKILL'); fail('printed no address in time'); }, timeoutMs);
    child.stderr.on('data', (d) => { stderr += d; });
    child.stdout.on('data', (d) => {
      stdout += d;
      const m = addressLine.exec(stdout);
      if (m && !started) {
        started = true;
        clearTimeout(timer);
        const url = new URL(m[1]);
        resolve({
          url: m[1],
          origin: url.origin,
          port: Number(m[2]),
          token: m[3],
          child,
          exited,
          output: () => ({ stdout, stderr }),
          stop: () => stopChild(child, exited),
        });
      }
    });
    exited.then(({ code, signal }) => { clearTimeout(timer); fail(`ended (code ${code}, signal ${signal})`); });
  });
}

/**
 * Ctrl+C as a person presses it. With unsaved changes the host asks in the page first; a second
 * Ctrl+C ends without saving; killed only when even that does not end it.
 */
async function stopChild(child, exited) {
  const timeout = (ms) => new Promise((r) => setTimeout(() => r(null), ms));
  for (const [signal, wait] of [['SIGINT', 1000], ['SIGINT', 5000], ['SIGKILL', 5000]]) {
    if (child.exitCode !== null || child.signalCode !== null) break;
    child.kill(signal);
    if (await Promise.race([exited, timeout(wait)])) break;
  }
  return exited;
}
