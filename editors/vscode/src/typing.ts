// What one text change of the active editor is: a key typed, a command, or nothing.
// No `vscode` import here, so Node's test runner checks these rules without VS Code.

export interface Position {
  readonly line: number;
  readonly character: number;
}

export interface Range {
  readonly start: Position;
  readonly end: Position;
}

// One content change of a change event: the range it replaced and the text put there.
export interface Change {
  readonly range: Range;
  readonly text: string;
}

export type ChangeKind = 'typed' | 'command' | 'none';

// Openers and the closer that auto-closing (or auto-surrounding) puts after them.
const closers: ReadonlyMap<string, string> = new Map([
  ['(', ')'],
  ['[', ']'],
  ['{', '}'],
  ['<', '>'],
  ['"', '"'],
  ["'", "'"],
  ['`', '`'],
]);

// Enter with the indentation it brings; Enter between brackets also indents the closer's line.
const lineBreak = /^(?:\r?\n[ \t]*){1,2}$/;
// Tab with spaces for indentation: the spaces up to the next tab stop.
const tabSpaces = /^ {1,16}$/;

function singleCodePoint(text: string): boolean {
  const first = text.codePointAt(0);
  return first !== undefined && text.length === (first > 0xffff ? 2 : 1);
}

function samePosition(a: Position, b: Position): boolean {
  return a.line === b.line && a.character === b.character;
}

function isEmpty(range: Range): boolean {
  return samePosition(range.start, range.end);
}

function isLineBreak(text: string): boolean {
  return lineBreak.test(text);
}

// The text that one key inserts.
export function isKeyText(text: string): boolean {
  if (singleCodePoint(text)) {
    return true;
  }
  if (text.length === 2 && closers.get(text[0]) === text[1]) {
    return true;
  }
  return isLineBreak(text) || tabSpaces.test(text);
}

// Where a key's text lands: at a cursor or an edge of a selection (auto-surrounding puts the
// opener at its start and the closer at its end), in place of a selection, or over the one
// character after a cursor (typing over an auto-closed closer, or in overtype mode).
function atCursor(change: Change, selections: readonly Range[]): boolean {
  const { range, text } = change;
  if (isEmpty(range)) {
    return selections.some((s) => samePosition(s.start, range.start) || samePosition(s.end, range.start));
  }
  if (selections.some((s) => samePosition(s.start, range.start) && samePosition(s.end, range.end))) {
    return true;
  }
  return (
    singleCodePoint(text) &&
    range.start.line === range.end.line &&
    range.end.character - range.start.character === text.length &&
    selections.some((s) => isEmpty(s) && samePosition(s.start, range.start))
  );
}

// A change event of the active editor's document, with the selections it had before the change
// (VS Code reports the change before the selections that follow it).
// Typed: every change is one key's text where a key puts it; Enter may also take the indentation
// it left on its own line (automatic whitespace trimmed). One key at several cursors is one.
// Command: any other change (deletion, paste, undo or redo, completion, snippet, formatting).
export function classifyChange(
  changes: readonly Change[],
  selections: readonly Range[],
  undoOrRedo: boolean,
): ChangeKind {
  if (changes.length === 0) {
    // only the document's dirty state changed
    return 'none';
  }
  if (undoOrRedo) {
    return 'command';
  }
  if (changes.length === 1) {
    // a key at one cursor: nothing to allocate
    const [change] = changes;
    return change.text !== '' && isKeyText(change.text) && atCursor(change, selections) ? 'typed' : 'command';
  }
  const breaks = changes.filter((c) => isLineBreak(c.text));
  const typed = changes.every((c) => {
    if (c.text === '') {
      return (
        breaks.length > 0 &&
        c.range.start.line === c.range.end.line &&
        breaks.some((b) => b.range.start.line === c.range.start.line)
      );
    }
    return isKeyText(c.text) && atCursor(c, selections);
  });
  return typed && changes.some((c) => c.text !== '') ? 'typed' : 'command';
}
