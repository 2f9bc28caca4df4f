// A document's labels: its language through the table, its project, excluded folders.
import assert from 'node:assert/strict';
import { promises as fs } from 'node:fs';
import * as os from 'node:os';
import * as path from 'node:path';
import { after, describe, test } from 'node:test';
import { labels } from './extension.mjs';

describe('language', () => {
  const table = {
    languageId: { cpp: 'C++', python: 'Python', plaintext: 'Text' },
    extension: { md: 'Markdown', h: 'C' },
    filename: { Makefile: 'Makefile', 'CMakeLists.txt': 'CMake' },
  };
  const cases = [
    // [what, languageId, file, name]
    ['an id of the table', 'cpp', '/w/a.cc', 'C++'],
    ['an id the table does not know, as VS Code gives it', 'zig', '/w/a.zig', 'zig'],
    ['an id that is a property of every object', 'constructor', '/w/a', 'constructor'],
    ['an id wins over the extension', 'python', '/w/a.md', 'Python'],
    ['plaintext: the whole file name', 'plaintext', '/w/CMakeLists.txt', 'CMake'],
    ['plaintext: the extension, in any case', 'plaintext', '/w/README.MD', 'Markdown'],
    ['plaintext: an unknown extension', 'plaintext', '/w/a.xyz', 'Text'],
    ['plaintext: no extension', 'plaintext', '/w/LICENSE', 'Text'],
    ['plaintext: a name that only starts with a dot', 'plaintext', '/w/.md', 'Text'],
    ['plaintext without a file', 'plaintext', undefined, 'Text'],
    ['no id: the file decides', '', '/w/Makefile', 'Makefile'],
  ];
  for (const [what, id, file, name] of cases) {
    test(what, () => assert.equal(labels.languageName(table, id, file), name));
  }

  // The generated table names the ids as the other recorders do.
  const generated = process.env.QELSTAT_LANGUAGES_JSON;
  test('the generated table', { skip: !generated && 'QELSTAT_LANGUAGES_JSON is not set' }, async () => {
    const real = JSON.parse(await fs.readFile(generated, 'utf8'));
    const expected = [
      ['cpp', '/w/a.cpp', 'C++'],
      ['shellscript', '/w/a.sh', 'Shell'],
      ['python', '/w/a.py', 'Python'],
      ['markdown', '/w/a.md', 'Markdown'],
      ['plaintext', '/w/notes.md', 'Markdown'],
      ['plaintext', '/w/a.py', 'Python'],
      ['plaintext', '/w/notes.txt', 'Text'],
    ];
    for (const [id, file, name] of expected) {
      assert.equal(labels.languageName(real, id, file), name, `${id} ${file}`);
    }
  });
});

describe('project', async () => {
  const root = await fs.mkdtemp(path.join(os.tmpdir(), 'qelstat-vscode-project-'));
  after(() => fs.rm(root, { recursive: true, force: true }));
  const make = async (entries) => {
    for (const [entry, kind] of entries) {
      const full = path.join(root, entry);
      await fs.mkdir(kind === 'dir' ? full : path.dirname(full), { recursive: true });
      if (kind === 'file') {
        await fs.writeFile(full, '');
      }
    }
  };
  await make([
    ['git/.git', 'dir'],
    ['git/src/deep/a.py', 'file'],
    ['git/sub/.git', 'file'], // a submodule or worktree: .git is a file
    ['git/sub/b.py', 'file'],
    ['hg/.hg', 'dir'],
    ['hg/a', 'file'],
    ['svn/.svn', 'dir'],
    ['svn/a', 'file'],
    ['jj/.jj', 'dir'],
    ['jj/a', 'file'],
    ['bzr/.bzr', 'dir'],
    ['bzr/a', 'file'],
    ['darcs/_darcs', 'dir'],
    ['darcs/a', 'file'],
    ['none/a', 'file'],
  ]);
  const cases = [
    ['a file deep in a work tree', 'git/src/deep/a.py', 'git'],
    ['the nearest work tree: .git as a file', 'git/sub/b.py', 'sub'],
    ['Mercurial', 'hg/a', 'hg'],
    ['Subversion', 'svn/a', 'svn'],
    ['Jujutsu', 'jj/a', 'jj'],
    ['Bazaar', 'bzr/a', 'bzr'],
    ['Darcs', 'darcs/a', 'darcs'],
    ['outside any work tree', 'none/a', ''],
    ["a file not saved yet beside the work tree's files", 'git/new.py', 'git'],
  ];
  for (const [what, file, project] of cases) {
    test(what, async () => assert.equal(await labels.findProject(path.join(root, file)), project));
  }
});

describe('excluded folders', () => {
  const home = '/home/u';
  test('the setting: ~ is the home folder; relative names and other values are left out', () => {
    assert.deepEqual(
      labels.excludedFolders(['~/secret', '~', '/srv/work/', 'relative/x', '', 3, null, '/a/../b'], home),
      ['/home/u/secret', '/home/u', '/srv/work', '/b'],
    );
  });
  const folders = ['/home/u/secret', '/srv/work'];
  const cases = [
    ['a file in the folder', '/home/u/secret/a.txt', true],
    ['a file deeper down', '/srv/work/x/y/z.c', true],
    ['the folder itself', '/srv/work', true],
    ['a folder whose name only starts alike', '/srv/workshop/a.c', false],
    ['a file elsewhere', '/home/u/a.txt', false],
    ['a path that climbs out', '/srv/work/../other/a.c', false],
  ];
  for (const [what, file, excluded] of cases) {
    test(what, () => assert.equal(labels.isExcluded(file, folders), excluded));
  }
});
