// The same journey as a script: an example run by `qxrvch run` in the test's workspace.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { examplesDir, qxrvch } from './paths.mjs';

/**
 * Runs examples/NAME with its workbooks read from the examples folder and its saves written
 * into the workspace; returns the transcript.
 */
export function runExample(ws, name, { transform = (text) => text } = {}) {
  const text = fs.readFileSync(path.join(examplesDir, name), 'utf8')
    .replace(/^open examples\//gm, `open ${examplesDir}/`)
    .replace(/^save out\//gm, `save ${ws.out}/`);
  const script = path.join(ws.root, name);
  fs.writeFileSync(script, transform(text));
  const transcript = path.join(ws.root, `${name}.transcript`);
  execFileSync(qxrvch, ['run', '--settings', ws.settings, '--transcript', transcript, script],
    { cwd: ws.root, env: ws.env(), stdio: ['ignore', 'pipe', 'pipe'] });
  return fs.readFileSync(transcript, 'utf8');
}
