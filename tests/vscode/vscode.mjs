// A real VS Code (code-server) with the recorder installed from its .vsix, driven through
// Chromium as a person drives it: each run has its own folders, HOME, port and browser profile.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { promises as fs } from 'node:fs';
import * as os from 'node:os';
import * as path from 'node:path';

const tools = process.env.QELSTAT_VSCODE_TOOLS;
const vsix = process.env.QELSTAT_VSCODE_VSIX;
export const recordProgram = process.env.QELSTAT_RECORD;
if (!tools || !vsix || !recordProgram) {
  throw new Error('QELSTAT_VSCODE_TOOLS, QELSTAT_VSCODE_VSIX and QELSTAT_RECORD must be set');
}
const puppeteer = createRequire(path.join(tools, 'package.json'))('puppeteer-core');
const codeServer = path.join(tools, 'node_modules', '.bin', 'code-server');
const chromium = process.env.QELSTAT_CHROMIUM ?? '/usr/bin/chromium';

export class Failure extends Error {}

// Polls until check() gives a value other than undefined/false; the machine may be busy, so
// the deadline is generous.
export async function waitFor(what, check, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value !== undefined && value !== false) {
      return value;
    }
    if (Date.now() > deadline) {
      throw new Failure(`waited in vain for ${what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

export function run(program, args, env) {
  return new Promise((resolve) => {
    const child = spawn(program, args, { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    child.stdout.on('data', (data) => (output += data));
    child.stderr.on('data', (data) => (output += data));
    child.on('error', (error) => resolve({ status: -1, output: String(error) }));
    child.on('close', (status) => resolve({ status, output }));
  });
}

// A session line's fields: the five numbers and the labels.
export function parseLine(line) {
  const fields = line.split(',');
  const [begin, end, characters, commands, active] = fields.slice(0, 5).map(Number);
  const labels = Object.fromEntries(fields.slice(5).map((token) => token.split('=')));
  return { line, begin, end, characters, commands, active, labels };
}

export async function readLog(file) {
  const text = await fs.readFile(file, 'utf8').catch(() => '');
  return text
    .split('\n')
    .filter((line) => /^\d/.test(line))
    .map(parseLine);
}

// The editor's settings that keep the typing exact: no suggestions that Enter would accept.
const quietEditor = {
  'workbench.startupEditor': 'none',
  'workbench.tips.enabled': false,
  'workbench.enableExperiments': false,
  'security.workspace.trust.enabled': false,
  'telemetry.telemetryLevel': 'off',
  'extensions.autoCheckUpdates': false,
  'extensions.autoUpdate': false,
  'update.mode': 'none',
  'files.autoSave': 'off',
  'editor.quickSuggestions': { other: false, comments: false, strings: false },
  'editor.suggestOnTriggerCharacters': false,
  'editor.acceptSuggestionOnEnter': 'off',
  'editor.wordBasedSuggestions': 'off',
  'editor.parameterHints.enabled': false,
  'editor.inlineSuggest.enabled': false,
  'editor.formatOnType': false,
  'git.enabled': false,
};

export class VSCode {
  // files: { 'relative/path': text } under the workspace; settings: the qelstat settings.
  // prepare(root) may give more settings once the run's folders are there.
  static async start(name, { files = {}, folders = [], settings = {}, env = {}, prepare } = {}) {
    const root = await fs.mkdtemp(path.join(os.tmpdir(), `qelstat-vscode-${name}-`));
    const vscode = new VSCode(root);
    try {
      await vscode.setUp(files, folders, settings, env, prepare);
      return vscode;
    } catch (error) {
      await vscode.stop();
      throw error;
    }
  }

  constructor(root) {
    this.root = root;
    this.workspace = path.join(root, 'workspace');
    this.log = path.join(root, 'stats.log');
    this.openFolder = path.join(root, 'state', 'qel-text-editor', 'open');
    this.server = undefined;
    this.browser = undefined;
    this.page = undefined;
    this.serverOutput = '';
  }

  async setUp(files, folders, settings, extraEnv, prepare) {
    const dirs = [
      'home',
      'config',
      'data',
      'state',
      'cache',
      'runtime',
      'bin',
      'user-data/User',
      'extensions',
      'chromium',
    ];
    for (const dir of [...dirs.map((d) => path.join(this.root, d)), this.workspace]) {
      await fs.mkdir(dir, { recursive: true, mode: 0o700 });
    }
    for (const folder of folders) {
      await fs.mkdir(path.join(this.workspace, folder), { recursive: true });
    }
    for (const [file, text] of Object.entries(files)) {
      await fs.mkdir(path.dirname(path.join(this.workspace, file)), { recursive: true });
      await fs.writeFile(path.join(this.workspace, file), text);
    }
    this.env = {
      PATH: process.env.PATH,
      HOME: path.join(this.root, 'home'),
      XDG_CONFIG_HOME: path.join(this.root, 'config'),
      XDG_DATA_HOME: path.join(this.root, 'data'),
      XDG_STATE_HOME: path.join(this.root, 'state'),
      XDG_CACHE_HOME: path.join(this.root, 'cache'),
      XDG_RUNTIME_DIR: path.join(this.root, 'runtime'),
      LANG: 'C.UTF-8',
      ...extraEnv,
    };
    for (const key of Object.keys(this.env)) {
      if (this.env[key] === undefined) {
        delete this.env[key];
      }
    }
    const prepared = prepare === undefined ? {} : await prepare(this.root);
    // The extension host takes PATH from a login shell, so the programs are named by their paths.
    const userSettings = {
      ...quietEditor,
      'qelstat.recordProgram': path.resolve(recordProgram),
      'qelstat.log': this.log,
      'qelstat.checkpointSeconds': 1,
      ...settings,
      ...prepared,
    };
    await fs.writeFile(
      path.join(this.root, 'user-data', 'User', 'settings.json'),
      JSON.stringify(userSettings, null, 2),
    );

    const folderArgs = [
      '--extensions-dir',
      path.join(this.root, 'extensions'),
      '--user-data-dir',
      path.join(this.root, 'user-data'),
    ];
    const install = await run(codeServer, [...folderArgs, '--install-extension', vsix], this.env);
    if (install.status !== 0) {
      throw new Failure(`code-server --install-extension failed:\n${install.output}`);
    }
    this.server = spawn(
      codeServer,
      [
        '--auth',
        'none',
        '--bind-addr',
        '127.0.0.1:0',
        ...folderArgs,
        '--disable-telemetry',
        '--disable-update-check',
        '--disable-workspace-trust',
        '--disable-getting-started-override',
        this.workspace,
      ],
      // a process group of its own, so that its extension hosts end with it
      { env: this.env, stdio: ['ignore', 'pipe', 'pipe'], detached: true },
    );
    this.server.stdout.on('data', (data) => (this.serverOutput += data));
    this.server.stderr.on('data', (data) => (this.serverOutput += data));
    const url = await waitFor(
      'code-server to listen',
      () => this.serverOutput.match(/listening on (http:\/\/[\d.:]+)/)?.[1],
    );

    const args = ['--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--window-size=1280,800'];
    if (process.getuid?.() === 0) {
      args.push('--no-sandbox'); // Chromium's sandbox refuses root
    }
    this.browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: path.join(this.root, 'chromium'),
      args,
      env: this.env,
    });
    await this.browser
      .defaultBrowserContext()
      .overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    this.page = await this.browser.newPage();
    await this.page.setViewport({ width: 1280, height: 800 });
    await this.page.goto(`${url}/?folder=${encodeURIComponent(this.workspace)}`);
    await this.page.waitForSelector('.monaco-workbench', { timeout: 120000 });
  }

  // The recorder's open session once its first checkpoint is there: { id, pid, begin }.
  async session() {
    return waitFor(
      "the recorder's first checkpoint",
      async () => {
        const names = await fs.readdir(this.openFolder).catch(() => []);
        const name = names.find((n) => n.startsWith('vscode-'));
        if (name === undefined) {
          return undefined;
        }
        const [, pid, begin] = name.split('-');
        return { id: name, pid: Number(pid), begin: Number(begin) };
      },
      120,
    );
  }

  // The line of an open session's checkpoint, once it satisfies check(line).
  async checkpoint(id, what, check) {
    return waitFor(what, async () => {
      const text = await fs.readFile(path.join(this.openFolder, id), 'utf8').catch(() => '');
      const line = text.split('\n').find((l) => l.startsWith('line='));
      if (line === undefined) {
        return undefined;
      }
      const parsed = parseLine(line.slice('line='.length));
      return check(parsed) ? parsed : undefined;
    });
  }

  async press(key, ...modifiers) {
    for (const modifier of modifiers) {
      await this.page.keyboard.down(modifier);
    }
    await this.page.keyboard.press(key);
    for (const modifier of [...modifiers].reverse()) {
      await this.page.keyboard.up(modifier);
    }
  }

  // Types as a person does, a key at a time ('\n' is Enter).
  async type(text) {
    await this.page.keyboard.type(text, { delay: 90 });
  }

  // Quick Open (Ctrl+P) with the file's name, then waits for its editor to have the focus.
  async open(file) {
    const base = path.basename(file);
    await this.press('p', 'Control');
    await this.page.waitForSelector('.quick-input-widget input', { visible: true });
    await this.page.keyboard.type(file, { delay: 30 });
    await waitFor(`${file} in Quick Open`, () =>
      this.page.evaluate((b) => {
        const row = document.querySelector('.quick-input-list .monaco-list-row[data-index="0"]');
        return row !== null && (row.getAttribute('aria-label') ?? row.textContent ?? '').includes(b);
      }, base),
    );
    await this.page.keyboard.press('Enter');
    await waitFor(`the editor of ${file}`, () =>
      this.page.evaluate((b) => {
        const tab = document.querySelector('.editor-group-container.active .tab.active');
        const focused = document.activeElement?.closest('.monaco-editor') ?? null;
        return tab !== null && (tab.getAttribute('aria-label') ?? '').startsWith(b) && focused !== null;
      }, base),
    );
  }

  // Runs a command by its title from the Command Palette (F1).
  async command(title) {
    await this.page.keyboard.press('F1');
    await this.page.waitForSelector('.quick-input-widget input', { visible: true });
    await this.page.keyboard.type(title, { delay: 30 });
    await waitFor(`"${title}" in the Command Palette`, () =>
      this.page.evaluate((t) => {
        const row = document.querySelector('.quick-input-list .monaco-list-row[data-index="0"]');
        return row !== null && (row.getAttribute('aria-label') ?? row.textContent ?? '').includes(t);
      }, title),
    );
    await this.page.keyboard.press('Enter');
  }

  // The texts of the notifications shown.
  notifications() {
    return this.page.evaluate(() =>
      [
        ...document.querySelectorAll(
          '.notifications-toasts .notification-list-item-message, .notifications-center .notification-list-item-message',
        ),
      ].map((element) => element.textContent ?? ''),
    );
  }

  // Closes the window as a person closes the browser's tab.
  async closeWindow() {
    await this.page.close();
    this.page = undefined;
  }

  async stop() {
    if (this.browser !== undefined) {
      await this.browser.close().catch(() => this.browser.process()?.kill('SIGKILL'));
      this.browser = undefined;
    }
    if (this.server !== undefined) {
      const group = -this.server.pid;
      if (this.server.exitCode === null) {
        const exited = new Promise((resolve) => this.server.once('exit', resolve));
        process.kill(group, 'SIGTERM');
        await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 10000))]);
      }
      try {
        process.kill(group, 'SIGKILL');
      } catch {
        // the group has ended
      }
      this.server = undefined;
    }
  }

  async remove() {
    await fs.rm(this.root, { recursive: true, force: true, maxRetries: 3 });
  }
}
