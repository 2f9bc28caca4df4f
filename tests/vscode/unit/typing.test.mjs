// Which changes of the active editor are a key typed, which a command.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { typing } from './extension.mjs';

const at = (line, character) => ({ line, character });
const range = (l1, c1, l2 = l1, c2 = c1) => ({ start: at(l1, c1), end: at(l2, c2) });
const insert = (line, character, text) => ({ range: range(line, character), text });
const cursor = (line, character) => range(line, character);

const cases = [
  // [what, changes, selections before the change, undo or redo, kind]
  ['a character at the cursor', [insert(0, 3, 'a')], [cursor(0, 3)], false, 'typed'],
  ['a character outside the Basic Multilingual Plane', [insert(0, 0, '😀')], [cursor(0, 0)], false, 'typed'],
  ['the pair auto-closing inserts', [insert(0, 5, '()')], [cursor(0, 5)], false, 'typed'],
  ['quotes auto-closed', [insert(2, 1, '""')], [cursor(2, 1)], false, 'typed'],
  ['two characters that are no pair', [insert(0, 5, 'ab')], [cursor(0, 5)], false, 'command'],
  [
    'a closer typed over the auto-closed one',
    [{ range: range(0, 7, 0, 8), text: ')' }],
    [cursor(0, 7)],
    false,
    'typed',
  ],
  [
    'a character in place of the selection',
    [{ range: range(3, 4, 3, 11), text: 'y' }],
    [range(3, 4, 3, 11)],
    false,
    'typed',
  ],
  [
    'a character in place of text not selected',
    [{ range: range(3, 1, 3, 4), text: 'y' }],
    [cursor(3, 4)],
    false,
    'command',
  ],
  ['Enter with its indentation', [insert(0, 9, '\n    ')], [cursor(0, 9)], false, 'typed'],
  ['Enter between brackets', [insert(1, 4, '\n\t\t\n\t')], [cursor(1, 4)], false, 'typed'],
  ['Enter with CR LF', [insert(1, 4, '\r\n  ')], [cursor(1, 4)], false, 'typed'],
  [
    'Enter taking the indentation it left on its line',
    [insert(2, 4, '\n    '), { range: range(2, 0, 2, 4), text: '' }],
    [cursor(2, 4)],
    false,
    'typed',
  ],
  [
    'Enter with a deletion on another line',
    [insert(2, 4, '\n    '), { range: range(5, 0, 5, 4), text: '' }],
    [cursor(2, 4)],
    false,
    'command',
  ],
  ['Tab as spaces', [insert(4, 2, '  ')], [cursor(4, 2)], false, 'typed'],
  ['more spaces than a tab stop', [insert(4, 0, ' '.repeat(20))], [cursor(4, 0)], false, 'command'],
  [
    'one key at three cursors',
    [insert(0, 1, 'x'), insert(1, 1, 'x'), insert(2, 1, 'x')],
    [cursor(0, 1), cursor(1, 1), cursor(2, 1)],
    false,
    'typed',
  ],
  [
    'a selection surrounded by a pair',
    [insert(0, 2, '('), insert(0, 6, ')')],
    [range(0, 2, 0, 6)],
    false,
    'typed',
  ],
  ['a deletion (Backspace)', [{ range: range(3, 10, 3, 11), text: '' }], [cursor(3, 11)], false, 'command'],
  ['a paste of two lines', [insert(0, 0, 'one\ntwo')], [cursor(0, 0)], false, 'command'],
  ['a line pasted above the cursor', [insert(3, 0, '    x = 1\n')], [cursor(3, 11)], false, 'command'],
  ['a space put away from every cursor (formatting)', [insert(7, 3, ' ')], [cursor(0, 0)], false, 'command'],
  ['an undo of one character', [insert(3, 10, '"')], [cursor(3, 10)], true, 'command'],
  ['only the dirty state changed', [], [cursor(0, 0)], false, 'none'],
  ['an undo that changed nothing', [], [cursor(0, 0)], true, 'none'],
];

for (const [what, changes, selections, undoOrRedo, kind] of cases) {
  test(what, () => {
    assert.equal(typing.classifyChange(changes, selections, undoOrRedo), kind);
  });
}
