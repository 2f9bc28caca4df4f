// The session's stretches, counters, active time, checkpoints and ends, on a clock of our own.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { session } from './extension.mjs';

const py = { project: 'alpha', language: 'Python' };
const md = { project: 'beta', language: 'Markdown' };

// A writer that keeps what it was handed; its answers are set per call.
class FakeWriter {
  constructor() {
    this.checkpoints = [];
    this.ends = [];
    this.answer = true;
  }
  checkpoint(values) {
    this.checkpoints.push(values);
    return Promise.resolve(this.answer);
  }
  end(values) {
    this.ends.push(values);
    return Promise.resolve(this.answer);
  }
}

function setUp(begin = 1000, idle = 120) {
  const clock = { now: begin };
  const writer = new FakeWriter();
  const s = new session.Session('vscode-7', () => clock.now, writer, idle, begin);
  return { clock, writer, s, at: (seconds) => (clock.now = begin + seconds) };
}

const settled = () => new Promise((resolve) => setImmediate(resolve));

describe('active time', () => {
  const cases = [
    // [what, idle limit, seconds of the inputs after the begin, active]
    ['every gap up to the limit', 120, [0, 1, 3, 10], 10],
    ['a gap of exactly the limit', 5, [5], 5],
    ['a gap above the limit counts nothing', 5, [2, 8, 9], 3],
    ['inputs in the same second', 120, [4, 4, 4], 4],
    ['a clock set back counts nothing', 120, [10, 4, 6], 12],
  ];
  for (const [what, idle, seconds, active] of cases) {
    test(what, () => {
      const { s, at } = setUp(1000, idle);
      for (const second of seconds) {
        at(second);
        s.moved(py);
      }
      assert.equal(s.current().active, active);
    });
  }

  test('the time before an excluded input is not active', () => {
    const { s, at } = setUp();
    at(5);
    s.typed(py);
    at(20);
    s.excluded();
    at(30);
    s.typed(py);
    at(31);
    s.typed(py);
    assert.deepEqual([s.current().active, s.current().characters], [16, 3]);
  });
});

describe('stretches', () => {
  test('the first input names the first stretch without a split', () => {
    const { s, writer, at } = setUp();
    s.shown(md);
    assert.equal(s.current().language, 'Markdown');
    at(3);
    s.typed(py);
    assert.deepEqual(writer.ends, []);
    assert.deepEqual(
      [s.current().id, s.current().begin, s.current().project, s.current().language],
      ['vscode-7-1000', 1000, 'alpha', 'Python'],
    );
    s.shown(md); // shown without input: no change any more
    assert.equal(s.current().project, 'alpha');
  });

  test('input in another project or language ends the stretch at once and begins the next with it', () => {
    const { s, writer, at } = setUp();
    at(1);
    s.typed(py);
    at(2);
    s.command(py);
    at(4);
    s.moved(undefined); // another editor shown: no split
    at(6);
    s.typed(md);
    assert.equal(writer.ends.length, 1);
    assert.deepEqual(writer.ends[0], {
      id: 'vscode-7-1000',
      begin: 1000,
      end: 1006,
      characters: 1,
      commands: 1,
      active: 6,
      project: 'alpha',
      language: 'Python',
    });
    const next = s.current();
    assert.deepEqual(
      [next.id, next.begin, next.characters, next.active, next.project],
      ['vscode-7-1006', 1006, 1, 0, 'beta'],
    );
  });

  test('a label not known yet splits nothing and counts in the current stretch', () => {
    const { s, writer, at } = setUp();
    s.typed(py);
    at(1);
    s.typed(undefined);
    assert.deepEqual([writer.ends.length, s.current().characters], [0, 2]);
  });

  test('stretches begun in the same second get ids of their own', () => {
    const { s, writer, at } = setUp();
    at(10);
    s.typed(py);
    s.typed(md);
    s.typed(py);
    s.typed(md);
    assert.deepEqual(
      writer.ends.map((e) => e.id),
      ['vscode-7-1000', 'vscode-7-1010', 'vscode-7-1010-2'],
    );
    assert.equal(s.current().id, 'vscode-7-1010-3');
  });
});

describe('checkpoints and ends', () => {
  test('a checkpoint only when something changed; the begin itself is a change', async () => {
    const { s, writer, at } = setUp();
    s.checkpoint();
    await settled();
    s.checkpoint();
    await settled();
    assert.equal(writer.checkpoints.length, 1);
    at(3);
    s.typed(py);
    s.checkpoint();
    await settled();
    assert.deepEqual(
      writer.checkpoints.map((c) => [c.end, c.characters]),
      [
        [1000, 0],
        [1003, 1],
      ],
    );
  });

  test('a checkpoint that failed is written at the next one', async () => {
    const { s, writer } = setUp();
    writer.answer = false;
    s.checkpoint();
    await settled();
    writer.answer = true;
    s.checkpoint();
    await settled();
    s.checkpoint();
    await settled();
    assert.equal(writer.checkpoints.length, 2);
  });

  test('an end that failed is retried at the next checkpoint and at the finish', async () => {
    const { s, writer, at } = setUp();
    writer.answer = false;
    at(1);
    s.typed(py);
    at(2);
    s.typed(md); // the Python stretch's end fails
    await settled();
    s.checkpoint(); // retried, fails again
    await settled();
    writer.answer = true;
    at(5);
    await s.finish();
    const ids = writer.ends.map((e) => `${e.id}:${e.end}`);
    assert.deepEqual(ids, [
      'vscode-7-1000:1002',
      'vscode-7-1000:1002',
      'vscode-7-1000:1002',
      'vscode-7-1002:1005',
    ]);
  });

  test('the finish ends the session once, and later input counts nothing', async () => {
    const { s, writer, at } = setUp();
    s.typed(py);
    at(9);
    await s.finish();
    await s.finish();
    s.typed(md);
    s.checkpoint();
    await settled();
    assert.deepEqual(
      writer.ends.map((e) => [e.id, e.end, e.characters]),
      [['vscode-7-1000', 1009, 1]],
    );
    assert.equal(writer.checkpoints.length, 0);
  });
});
