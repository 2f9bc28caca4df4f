// The compiled extension's modules (QELSTAT_VSCODE_OUT: the build's out folder).
import { createRequire } from 'node:module';
import * as path from 'node:path';

const out = process.env.QELSTAT_VSCODE_OUT;
if (!out) {
  throw new Error("QELSTAT_VSCODE_OUT must name the compiled extension's folder");
}
const load = createRequire(path.join(out, 'extension.js'));
export const typing = load('./typing.js');
export const labels = load('./labels.js');
export const session = load('./session.js');
export const record = load('./record.js');
