// The programs the extension runs: qelstat-record (QELSTAT_RECORD, the built one) and the window.
import assert from 'node:assert/strict';
import { promises as fs } from 'node:fs';
import * as os from 'node:os';
import * as path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { record } from './extension.mjs';

const recordProgram = process.env.QELSTAT_RECORD;

const values = (overrides = {}) => ({
  id: 'vscode-42-1797560247',
  begin: 1797560247,
  end: 1797560253,
  characters: 29,
  commands: 6,
  active: 6,
  project: 'qelstat',
  language: 'C++',
  ...overrides,
});

async function script(folder, name, body) {
  const file = path.join(folder, name);
  await fs.writeFile(file, `#!/bin/sh\n${body}\n`, { mode: 0o755 });
  return file;
}

describe('arguments', () => {
  test('named values, with no label for an empty name', () => {
    assert.deepEqual(record.namedValues(values({ project: '' })), [
      '--begin',
      '1797560247',
      '--end',
      '1797560253',
      '--characters',
      '29',
      '--commands',
      '6',
      '--active',
      '6',
      '--editor',
      'VS Code',
      '--language',
      'C++',
    ]);
  });

  const cases = [
    ["empty: the window's log", '', ''],
    ['absolute', '/var/log/x.log', '/var/log/x.log'],
    ['from the home folder', '~/notes/stats.log', '/home/u/notes/stats.log'],
    ['relative: taken from the home folder', 'stats.log', '/home/u/stats.log'],
  ];
  for (const [what, setting, log] of cases) {
    test(`qelstat.log ${what}`, () => assert.equal(record.logPath(setting, '/home/u'), log));
  }
});

describe('one notice while it fails', () => {
  test('the first failure is told, the next only after it worked again', () => {
    const told = [];
    const notice = new record.FailureNotice((message) => told.push(message));
    for (const ok of [false, false, true, true, false, false]) {
      notice.report({ ok, stdout: '', error: ok ? '' : `failure ${told.length + 1}` });
    }
    assert.deepEqual(told, [
      'qelstat: failure 1; the session is kept and retried at the next checkpoint',
      'qelstat: failure 2; the session is kept and retried at the next checkpoint',
    ]);
  });
});

describe('qelstat-record', { skip: !recordProgram && 'QELSTAT_RECORD is not set' }, () => {
  let work;
  let env;
  const saved = { ...process.env };
  before(async () => {
    work = await fs.mkdtemp(path.join(os.tmpdir(), 'qelstat-vscode-record-'));
    env = { XDG_STATE_HOME: path.join(work, 'state'), XDG_DATA_HOME: path.join(work, 'data'), HOME: work };
    Object.assign(process.env, env);
  });
  after(async () => {
    for (const key of Object.keys(env)) {
      if (saved[key] === undefined) delete process.env[key];
      else process.env[key] = saved[key];
    }
    await fs.rm(work, { recursive: true, force: true });
  });
  const writer = (log, told = []) =>
    new record.RecordWriter(
      () => ({ program: recordProgram, log }),
      process.pid,
      new record.FailureNotice((m) => told.push(m)),
    );

  test('checkpoints in order, then the end: one line, as `line` gives it, and no checkpoint left', async () => {
    const log = path.join(work, 'ordered.log');
    const w = writer(log);
    const written = [];
    // not waited for one by one: the writer keeps their order
    for (let second = 1; second <= 5; second++) {
      written.push(w.checkpoint(values({ end: 1797560247 + second, characters: second })));
    }
    written.push(w.end(values({ project: 'a, b = c', language: 'Shell' })));
    assert.deepEqual(await Promise.all(written), [true, true, true, true, true, true]);
    const lines = (await fs.readFile(log, 'utf8')).split('\n').filter(Boolean);
    assert.equal(lines.length, 1);
    const line = await w.line(values({ project: 'a, b = c', language: 'Shell' }));
    assert.equal(line.ok, true);
    assert.equal(lines[0], line.stdout);
    assert.match(lines[0], /^1797560247,1797560253,29,6,6,project=.+,language=Shell,editor=VS Code,machine=/);
    assert.deepEqual(await fs.readdir(path.join(env.XDG_STATE_HOME, 'qel-text-editor', 'open')), []);
  });

  test('a checkpoint names the extension host as its owner', async () => {
    const w = writer(path.join(work, 'owner.log'));
    assert.equal(await w.checkpoint(values({ id: 'vscode-owner-1' })), true);
    const text = await fs.readFile(
      path.join(env.XDG_STATE_HOME, 'qel-text-editor', 'open', 'vscode-owner-1'),
      'utf8',
    );
    assert.match(text, new RegExp(`^pid=${process.pid}$`, 'm'));
    assert.equal(await w.end(values({ id: 'vscode-owner-1' })), true);
  });

  test('a program that is missing or fails: false, and one notice with its first error line', async () => {
    const told = [];
    const failing = await script(
      work,
      'failing',
      'echo "qelstat-record: $HOME/x: Permission denied" >&2; echo more >&2; exit 1',
    );
    const notice = new record.FailureNotice((m) => told.push(m));
    const missing = new record.RecordWriter(
      () => ({ program: path.join(work, 'missing'), log: '' }),
      1,
      notice,
    );
    const broken = new record.RecordWriter(() => ({ program: failing, log: '' }), 1, notice);
    assert.equal(await missing.checkpoint(values()), false);
    assert.equal(await broken.end(values()), false);
    assert.deepEqual(told, [
      `qelstat: ${path.join(work, 'missing')} not found; the session is kept and retried at the next checkpoint`,
    ]);
    assert.equal((await broken.line(values())).error, `qelstat-record: ${work}/x: Permission denied`);
  });
});

describe('the window', () => {
  let work;
  before(async () => (work = await fs.mkdtemp(path.join(os.tmpdir(), 'qelstat-vscode-window-'))));
  after(() => fs.rm(work, { recursive: true, force: true }));

  test('without a display it says so and starts nothing', async () => {
    const message = await record.showWindow(path.join(work, 'never'), 'line', { PATH: process.env.PATH });
    assert.match(message, /no display/);
  });

  test('the line is its one argument, as it is: no shell reads it', async () => {
    const kept = path.join(work, 'arguments');
    const stub = await script(
      work,
      'window',
      `printf '%s\\0' "$@" > "${kept}.tmp" && mv "${kept}.tmp" "${kept}"`,
    );
    const line = '1797560247,1797560253,1,2,3,project=$(touch x); `y` * \\n';
    assert.equal(await record.showWindow(stub, line, { ...process.env, DISPLAY: ':9' }), '');
    let text;
    for (let i = 0; i < 200 && text === undefined; i++) {
      text = await fs.readFile(kept, 'utf8').catch(() => undefined);
      if (text === undefined) await new Promise((resolve) => setTimeout(resolve, 25));
    }
    assert.deepEqual(text.split('\0'), [line, '']);
  });

  test('a window program that is missing is named', async () => {
    const missing = path.join(work, 'missing');
    assert.equal(
      await record.showWindow(missing, 'line', { WAYLAND_DISPLAY: 'wayland-0' }),
      `qelstat: ${missing} not found`,
    );
  });
});
