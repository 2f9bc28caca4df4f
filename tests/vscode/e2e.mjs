// The VS Code recorder in a real VS Code (code-server), typed into through Chromium as a person
// types, writing through the built qelstat-record. One scenario a run:
//   node e2e.mjs labels|commands|idle|killed|failing
// with QELSTAT_VSCODE_TOOLS (the test tools' folder), QELSTAT_VSCODE_VSIX and QELSTAT_RECORD set;
// QELSTAT_KEEP=1 keeps the run's folder (the log, the code-server logs) for a look.
//   labels    a Python file of one work tree, a Markdown file of another, a file of an excluded
//             folder, the Python file again: three lines with exactly the keys typed (none of
//             the excluded file's) and the labels, end to begin; the last written when the
//             window closes
//   commands  a deletion, a paste, an undo and a save are commands, not characters; Show
//             Statistics starts the window program with the current line
//   idle      a pause longer than qelstat.idleSeconds is not active; Show Statistics without a
//             display says so
//   killed    an extension host killed with SIGKILL after a checkpoint is recovered by the
//             next qelstat-record recover
//   failing   a qelstat-record that fails is told once, with its first error line; once it
//             works again, the session is written whole
import assert from 'node:assert/strict';
import { promises as fs } from 'node:fs';
import * as os from 'node:os';
import * as path from 'node:path';
import { Failure, VSCode, readLog, recordProgram, run, waitFor } from './vscode.mjs';

const host = os.hostname();

function expectLine(actual, expected, what) {
  for (const [key, value] of Object.entries(expected)) {
    const got = key in actual ? actual[key] : actual.labels[key];
    assert.equal(got, value, `${what}: ${key} of ${actual.line}`);
  }
}

async function linesOnceWritten(vscode, count) {
  return waitFor(`${count} lines in the log`, async () => {
    const lines = await readLog(vscode.log);
    return lines.length >= count ? lines : undefined;
  });
}

const scenarios = {
  async labels(vscode) {
    const { id } = await vscode.session();
    await vscode.open('alpha/src/main.py');
    // 21 keys: "(" and "[" auto-close (the pair counts once), ")" and "]" type over the
    // closers, Enter brings the indentation
    await vscode.type('def f(a):\nreturn [a]\n');
    await vscode.checkpoint(id, 'the Python keys in the checkpoint', (l) => l.characters === 21);
    await vscode.open('beta/notes.md');
    // 14 keys
    await vscode.type('# Notes\nHello.');
    // an excluded folder: nothing counts, nothing splits
    await vscode.open('gamma/secret.py');
    await vscode.type('zzz');
    await vscode.open('alpha/src/main.py');
    await vscode.type('x');
    // the first two stretches ended when input came in another project: written at once
    const written = await linesOnceWritten(vscode, 2);
    assert.equal(written.length, 2, 'two lines before the window closes');
    await vscode.closeWindow();
    const lines = await linesOnceWritten(vscode, 3);
    assert.equal(lines.length, 3, 'three lines');
    const common = { editor: 'VS Code', machine: host, commands: 0 };
    expectLine(lines[0], { ...common, project: 'alpha', language: 'Python', characters: 21 }, 'first line');
    expectLine(lines[1], { ...common, project: 'beta', language: 'Markdown', characters: 14 }, 'second line');
    expectLine(lines[2], { ...common, project: 'alpha', language: 'Python', characters: 1 }, 'third line');
    assert.equal(lines[1].begin, lines[0].end, 'the second line begins where the first ends');
    assert.equal(lines[2].begin, lines[1].end, 'the third line begins where the second ends');
    const left = await fs.readdir(vscode.openFolder).catch(() => []);
    assert.deepEqual(left, [], 'no open session left');
  },

  async commands(vscode) {
    const { id } = await vscode.session();
    await vscode.open('one/notes.txt');
    await vscode.type('abc'); // 3 characters
    await vscode.page.keyboard.press('Backspace'); // a deletion
    await vscode.press('c', 'Control'); // copies the line: no change
    await vscode.press('v', 'Control'); // a paste
    await vscode.checkpoint(id, 'the paste in the checkpoint', (l) => l.commands === 2);
    await vscode.press('z', 'Control'); // an undo
    await vscode.press('s', 'Control'); // a save
    const expected = { characters: 3, commands: 4, project: 'one', language: 'Text', editor: 'VS Code' };
    const checkpointed = await vscode.checkpoint(
      id,
      'the undo and the save in the checkpoint',
      (l) => l.commands === 4,
    );
    expectLine(checkpointed, expected, 'checkpoint');

    await vscode.command('QelStat: Show Statistics');
    const shown = await waitFor("the window program's arguments", () =>
      fs.readFile(path.join(vscode.root, 'window-arguments'), 'utf8').catch(() => undefined),
    );
    const args = shown.split('\0').slice(0, -1);
    assert.equal(args.length, 1, `one argument: ${JSON.stringify(args)}`);
    const [line] = await readLogText(args[0]);
    expectLine(line, { ...expected, begin: checkpointed.begin, machine: host }, "the window's line");

    await vscode.closeWindow();
    const [last] = await linesOnceWritten(vscode, 1);
    expectLine(last, { ...expected, begin: checkpointed.begin, machine: host }, 'the line');
  },

  async idle(vscode) {
    const { id } = await vscode.session();
    await vscode.open('one/idle.py');
    await vscode.type('ab');
    await vscode.checkpoint(id, 'the first keys in the checkpoint', (l) => l.characters === 2);
    // The pause is what this test is about, not a wait for a state.
    const pause = 5;
    await new Promise((resolve) => setTimeout(resolve, pause * 1000 + 1000));
    await vscode.type('cd');
    await vscode.checkpoint(id, 'the keys after the pause', (l) => l.characters === 4);

    await vscode.command('QelStat: Show Statistics');
    await waitFor('the message that there is no display', async () =>
      (await vscode.notifications()).some((text) => text.includes('no display')),
    );
    await vscode.closeWindow();
    const [line] = await linesOnceWritten(vscode, 1);
    expectLine(line, { characters: 4, project: 'one', language: 'Python' }, 'the line');
    assert.ok(line.active <= line.end - line.begin - pause, `the pause is not active: ${line.line}`);
  },

  async killed(vscode) {
    const { id, pid } = await vscode.session();
    await vscode.open('one/killed.py');
    await vscode.type('abc');
    const checkpointed = await vscode.checkpoint(id, 'the keys in the checkpoint', (l) => l.characters === 3);
    process.kill(pid, 'SIGKILL');
    await waitFor('the extension host to end', () => {
      try {
        process.kill(pid, 0);
        return false;
      } catch {
        return true;
      }
    });
    // No graceful end can come now: the browser and the server go too.
    await vscode.stop();
    const recover = await run(recordProgram, ['recover'], vscode.env);
    assert.equal(recover.status, 0, `qelstat-record recover: ${recover.output}`);
    const lines = (await readLog(vscode.log)).filter((l) => l.begin === checkpointed.begin);
    assert.equal(lines.length, 1, 'the killed session is in the log once');
    const expected = checkpointed.line.includes('machine=')
      ? checkpointed.line
      : `${checkpointed.line},machine=${host}`;
    assert.equal(lines[0].line, expected, 'the killed session as last checkpointed');
    expectLine(
      lines[0],
      { characters: 3, project: 'one', language: 'Python', editor: 'VS Code' },
      'the line',
    );
    await assert.rejects(fs.access(path.join(vscode.openFolder, id)), 'its checkpoint is gone');
  },
};

scenarios.failing = async (vscode) => {
  const calls = path.join(vscode.root, 'calls');
  await waitFor(
    'qelstat-record to fail three times',
    async () => (await fs.readFile(calls, 'utf8').catch(() => '')).length >= 3,
  );
  await vscode.open('one/failing.py');
  await vscode.type('abc');
  const told = await waitFor('the notification', async () => {
    const texts = (await vscode.notifications()).filter((text) => text.startsWith('qelstat:'));
    return texts.length > 0 ? texts : undefined;
  });
  assert.deepEqual(told, [
    'qelstat: qelstat-record: simulated failure; the session is kept and retried at the next checkpoint',
  ]);
  await fs.writeFile(path.join(vscode.root, 'works'), '');
  const { id } = await vscode.session();
  const checkpointed = await vscode.checkpoint(
    id,
    'the keys in the checkpoint once it works',
    (l) => l.characters === 3,
  );
  const failures = (await fs.readFile(calls, 'utf8')).length;
  assert.ok(failures >= 4, `qelstat-record was retried: ${failures} failed runs`);
  assert.equal(
    (await vscode.notifications()).filter((text) => text.startsWith('qelstat:')).length,
    1,
    'one notification',
  );
  await vscode.closeWindow();
  const [line] = await linesOnceWritten(vscode, 1);
  expectLine(
    line,
    { begin: checkpointed.begin, characters: 3, project: 'one', language: 'Python' },
    'the line',
  );
};

// qelstat-record failing (each failed run leaves a mark in calls) until the file works exists.
async function failingRecord(root) {
  const wrapper = path.join(root, 'bin', 'failing-record');
  await fs.writeFile(
    wrapper,
    `#!/bin/sh\n[ -e '${root}/works' ] && exec '${path.resolve(recordProgram)}' "$@"\n` +
      `printf x >> '${root}/calls'\necho 'qelstat-record: simulated failure' >&2\necho 'a second line' >&2\nexit 1\n`,
    { mode: 0o755 },
  );
  return wrapper;
}

async function readLogText(line) {
  const file = path.join(os.tmpdir(), `qelstat-vscode-line-${process.pid}`);
  await fs.writeFile(file, `${line}\n`);
  const lines = await readLog(file);
  await fs.rm(file, { force: true });
  return lines;
}

// The window program of the commands scenario: keeps its arguments, NUL-terminated.
async function windowStub(root) {
  const stub = path.join(root, 'bin', 'window-stub');
  await fs.writeFile(
    stub,
    `#!/bin/sh\nprintf '%s\\0' "$@" > '${root}/window-arguments.tmp' && mv '${root}/window-arguments.tmp' '${root}/window-arguments'\n`,
    { mode: 0o755 },
  );
  return stub;
}

const setups = {
  labels: {
    folders: ['alpha/.git', 'beta/.hg', 'gamma/.git'],
    files: { 'alpha/src/main.py': '', 'beta/notes.md': '', 'gamma/secret.py': '' },
    prepare: async (root) => ({ 'qelstat.excludeFolders': [path.join(root, 'workspace', 'gamma')] }),
  },
  commands: {
    folders: ['one/.git'],
    files: { 'one/notes.txt': '' },
    env: { DISPLAY: ':99' },
    prepare: async (root) => ({ 'qelstat.program': await windowStub(root) }),
  },
  idle: {
    folders: ['one/.git'],
    files: { 'one/idle.py': '' },
    settings: { 'qelstat.idleSeconds': 2 },
    env: { DISPLAY: undefined, WAYLAND_DISPLAY: undefined },
  },
  killed: {
    folders: ['one/.git'],
    files: { 'one/killed.py': '' },
  },
  failing: {
    folders: ['one/.git'],
    files: { 'one/failing.py': '' },
    prepare: async (root) => ({ 'qelstat.recordProgram': await failingRecord(root) }),
  },
};

async function main() {
  const name = process.argv[2];
  const scenario = scenarios[name];
  if (scenario === undefined) {
    console.error(`usage: e2e.mjs ${Object.keys(scenarios).join('|')}`);
    process.exit(2);
  }
  let vscode;
  let failed = true;
  try {
    vscode = await VSCode.start(name, setups[name]);
    await scenario(vscode);
    failed = false;
    console.log(`PASS: ${name}`);
  } catch (error) {
    console.log(
      `FAIL: ${name}: ${error instanceof Failure || error instanceof assert.AssertionError ? error.message : error.stack}`,
    );
    if (vscode !== undefined) {
      console.log('--- log:');
      console.log(await fs.readFile(vscode.log, 'utf8').catch(() => '(none)'));
      console.log('--- open sessions:');
      for (const file of await fs.readdir(vscode.openFolder).catch(() => [])) {
        console.log(
          `${file}: ${await fs.readFile(path.join(vscode.openFolder, file), 'utf8').catch(() => '')}`,
        );
      }
      if (vscode.page !== undefined) {
        console.log('--- notifications:', JSON.stringify(await vscode.notifications().catch(() => [])));
      }
      console.log('--- code-server:');
      console.log(vscode.serverOutput.split('\n').slice(-40).join('\n'));
    }
  } finally {
    if (vscode !== undefined) {
      await vscode.stop();
      if (!process.env.QELSTAT_KEEP) {
        await vscode.remove();
      }
    }
  }
  process.exit(failed ? 1 : 0);
}

await main();
