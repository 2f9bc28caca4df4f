// This window's session: its stretches (one line each: one project and language), their
// counters and active time, the checkpoints and the ends. A key costs a clock reading and a
// counter; qelstat-record writes the lines. No `vscode` import here, so Node's test runner checks
// these rules without VS Code.

export interface Labels {
  readonly project: string;
  readonly language: string;
}

// One stretch's values as qelstat-record takes them (its clamps apply there, not here).
export interface StretchValues {
  readonly id: string;
  readonly begin: number;
  readonly end: number;
  readonly characters: number;
  readonly commands: number;
  readonly active: number;
  readonly project: string;
  readonly language: string;
}

// Hands values to qelstat-record; each promise tells whether it was written.
export interface Writer {
  checkpoint(values: StretchValues): Promise<boolean>;
  end(values: StretchValues): Promise<boolean>;
}

// Seconds since the epoch, whole (the floor of the time).
export type Clock = () => number;

interface Stretch {
  readonly id: string;
  readonly begin: number;
  characters: number;
  commands: number;
  active: number;
  project: string;
  language: string;
  // Whether an input gave the labels. The session's first stretch takes those of the document
  // shown at the start until the first input, which then names them without a split.
  labelled: boolean;
}

const maxCount = 2147483647;

export class Session {
  private stretch: Stretch;
  private lastInput: number;
  private lastBegin = 0;
  private sameBegin = 0;
  // Something to checkpoint: the begin itself, so that a session killed early is kept.
  private changed = true;
  private checkpointing = false;
  private finished = false;
  // Ended stretches whose end was not written: retried at each checkpoint and at the finish.
  private readonly unwritten: StretchValues[] = [];

  constructor(
    private readonly prefix: string,
    private readonly clock: Clock,
    private readonly writer: Writer,
    public idleSeconds: number,
    begin: number = clock(),
  ) {
    this.stretch = this.newStretch(begin, { project: '', language: '' }, false);
    this.lastInput = begin;
  }

  // A key typed into a document with these labels (undefined: not known yet, no split).
  typed(labels: Labels | undefined): void {
    const stretch = this.input(labels);
    if (stretch !== undefined && stretch.characters < maxCount) {
      stretch.characters += 1;
    }
  }

  // A text change that is not typing, or a save.
  command(labels: Labels | undefined): void {
    const stretch = this.input(labels);
    if (stretch !== undefined && stretch.commands < maxCount) {
      stretch.commands += 1;
    }
  }

  // Any other input: a cursor moved, another editor shown.
  moved(labels: Labels | undefined): void {
    this.input(labels);
  }

  // Input in an excluded folder counts nothing, nor the time before it (as in every recorder).
  excluded(): void {
    this.lastInput = this.clock();
  }

  // The labels of the document shown, until an input names the first stretch's.
  shown(labels: Labels): void {
    if (!this.stretch.labelled) {
      this.stretch.project = labels.project;
      this.stretch.language = labels.language;
    }
  }

  // The current stretch as it would be written now.
  current(): StretchValues {
    return this.values(this.stretch, this.clock());
  }

  // The checkpoint timer: the current stretch when something changed, and the ends not
  // written yet. A checkpoint still being written delays the next.
  checkpoint(): void {
    if (this.finished) {
      return;
    }
    this.retryEnds();
    if (!this.changed || this.checkpointing) {
      return;
    }
    this.changed = false;
    this.checkpointing = true;
    void this.writer.checkpoint(this.current()).then((written) => {
      this.checkpointing = false;
      if (!written) {
        this.changed = true;
      }
    });
  }

  // The window closes: the current stretch ends, with every end not written yet.
  async finish(): Promise<void> {
    if (this.finished) {
      return;
    }
    this.finished = true;
    const ends = [...this.unwritten.splice(0), this.current()];
    await Promise.all(ends.map((values) => this.writer.end(values)));
  }

  private input(labels: Labels | undefined): Stretch | undefined {
    if (this.finished) {
      return undefined;
    }
    const now = this.clock();
    const gap = now - this.lastInput;
    // The gap belongs to the stretch that was open through it.
    if (gap > 0 && gap <= this.idleSeconds) {
      this.stretch.active += gap;
    }
    this.lastInput = now;
    this.changed = true;
    if (labels !== undefined) {
      if (!this.stretch.labelled) {
        this.stretch.labelled = true;
        this.stretch.project = labels.project;
        this.stretch.language = labels.language;
      } else if (labels.project !== this.stretch.project || labels.language !== this.stretch.language) {
        this.split(now, labels);
      }
    }
    return this.stretch;
  }

  // The stretch ends now and its line goes to the log at once; the next begins with this input.
  private split(now: number, labels: Labels): void {
    const ended = this.values(this.stretch, now);
    this.stretch = this.newStretch(now, labels, true);
    this.writeEnd(ended);
  }

  private writeEnd(values: StretchValues): void {
    void this.writer.end(values).then((written) => {
      if (!written) {
        this.unwritten.push(values);
      }
    });
  }

  private retryEnds(): void {
    for (const values of this.unwritten.splice(0)) {
      this.writeEnd(values);
    }
  }

  // Stretches begun in the same second get a counter, so that each id names one.
  private newStretch(now: number, labels: Labels, labelled: boolean): Stretch {
    this.sameBegin = now === this.lastBegin ? this.sameBegin + 1 : 1;
    this.lastBegin = now;
    const id = this.sameBegin === 1 ? `${this.prefix}-${now}` : `${this.prefix}-${now}-${this.sameBegin}`;
    return {
      id,
      begin: now,
      characters: 0,
      commands: 0,
      active: 0,
      project: labels.project,
      language: labels.language,
      labelled,
    };
  }

  private values(stretch: Stretch, now: number): StretchValues {
    return {
      id: stretch.id,
      begin: stretch.begin,
      end: now,
      characters: stretch.characters,
      commands: stretch.commands,
      active: stretch.active,
      project: stretch.project,
      language: stretch.language,
    };
  }
}
