// The programs the extension runs: qelstat-record, which writes the log, and the window qelstat.
// Each is started from a list of arguments, never through a shell, and never waited for on the
// extension host's thread. No `vscode` import here, so Node's test runner checks it without VS Code.
import { execFile, spawn } from 'node:child_process';
import * as os from 'node:os';
import * as path from 'node:path';
import type { StretchValues, Writer } from './session';

export const editorName = 'VS Code';

export interface RecordSettings {
  readonly program: string;
  // The log for --log; '' for the one the window reads.
  readonly log: string;
}

export interface RunResult {
  readonly ok: boolean;
  readonly stdout: string;
  // Why it failed: the first line on standard error, else what kept it from running.
  readonly error: string;
}

function firstLine(text: string): string {
  return (
    text
      .split('\n')
      .find((line) => line.trim() !== '')
      ?.trim() ?? ''
  );
}

export function run(program: string, args: readonly string[]): Promise<RunResult> {
  return new Promise((resolve) => {
    execFile(program, args, { encoding: 'utf8', windowsHide: true }, (error, stdout, stderr) => {
      if (error === null) {
        resolve({ ok: true, stdout, error: '' });
        return;
      }
      const code = (error as NodeJS.ErrnoException).code;
      const reason =
        firstLine(stderr) ||
        (code === 'ENOENT'
          ? `${program} not found`
          : typeof code === 'number'
            ? `${program} ended with status ${code}`
            : error.message);
      resolve({ ok: false, stdout, error: reason });
    });
  });
}

// qelstat.log: `~` is the home folder, a relative name is taken from it.
export function logPath(setting: string, home: string = os.homedir()): string {
  if (setting === '') {
    return '';
  }
  if (setting === '~') {
    return home;
  }
  const expanded = setting.startsWith('~/') ? setting.slice(2) : setting;
  return path.resolve(home, expanded);
}

// The stretch as qelstat-record's named values; an empty name is no label.
export function namedValues(values: StretchValues): string[] {
  const args = [
    '--begin',
    String(values.begin),
    '--end',
    String(values.end),
    '--characters',
    String(values.characters),
    '--commands',
    String(values.commands),
    '--active',
    String(values.active),
    '--editor',
    editorName,
  ];
  if (values.project !== '') {
    args.push('--project', values.project);
  }
  if (values.language !== '') {
    args.push('--language', values.language);
  }
  return args;
}

// One notice while qelstat-record fails, the next only once it has worked again.
export class FailureNotice {
  private failing = false;

  constructor(private readonly notify: (message: string) => void) {}

  report(result: RunResult): void {
    if (result.ok) {
      this.failing = false;
    } else if (!this.failing) {
      this.failing = true;
      this.notify(`qelstat: ${result.error}; the session is kept and retried at the next checkpoint`);
    }
  }
}

// Runs qelstat-record one command after the other, so that a checkpoint never lands after the
// end of its stretch.
export class RecordWriter implements Writer {
  private queue: Promise<unknown> = Promise.resolve();

  constructor(
    private readonly settings: () => RecordSettings,
    private readonly owner: number,
    private readonly notice: FailureNotice,
  ) {}

  checkpoint(values: StretchValues): Promise<boolean> {
    return this.enqueue(['--owner', String(this.owner), 'checkpoint', values.id, ...namedValues(values)]);
  }

  end(values: StretchValues): Promise<boolean> {
    return this.enqueue(['end', values.id, ...namedValues(values)]);
  }

  // The line qelstat-record would write for these values, without its line feed.
  async line(values: StretchValues): Promise<RunResult> {
    const result = await run(this.settings().program, ['line', ...namedValues(values)]);
    return { ...result, stdout: result.stdout.replace(/\r?\n$/, '') };
  }

  private enqueue(args: readonly string[]): Promise<boolean> {
    const result = this.queue.then(() => {
      const { program, log } = this.settings();
      return run(program, log === '' ? args : ['--log', log, ...args]);
    });
    this.queue = result;
    return result.then((outcome) => {
      this.notice.report(outcome);
      return outcome.ok;
    });
  }
}

// Starts the window with the line, as a process of its own that outlives the extension host
// (no pipes to it). Resolves to a message for the user when it could not start, else ''.
export function showWindow(program: string, line: string, env: NodeJS.ProcessEnv): Promise<string> {
  if (!env.DISPLAY && !env.WAYLAND_DISPLAY) {
    return Promise.resolve(
      'qelstat: no display (DISPLAY and WAYLAND_DISPLAY are empty where the extension host runs), so the window cannot open',
    );
  }
  return new Promise((resolve) => {
    const child = spawn(program, [line], { detached: true, stdio: 'ignore', env });
    child.once('spawn', () => {
      child.unref();
      resolve('');
    });
    child.once('error', (error: NodeJS.ErrnoException) => {
      resolve(
        error.code === 'ENOENT' ? `qelstat: ${program} not found` : `qelstat: ${program}: ${error.message}`,
      );
    });
  });
}
