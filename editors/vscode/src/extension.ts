// The VS Code recorder: this window's editing session, handed to qelstat-record, which writes
// the log that the qelstat window and qelstat-report read.
import { promises as fs } from 'node:fs';
import * as path from 'node:path';
import * as vscode from 'vscode';
import { excludedFolders, findProject, isExcluded, LanguageTable, languageName } from './labels';
import { FailureNotice, logPath, RecordSettings, RecordWriter, showWindow } from './record';
import { Labels, Session } from './session';
import { classifyChange } from './typing';

// Documents a person edits: files, new files, notebook cells, the settings; not the output
// panel and other views of text that programs write.
const countedSchemes = new Set([
  'file',
  'untitled',
  'vscode-notebook-cell',
  'vscode-userdata',
  'vscode-remote',
  'vscode-vfs',
]);

interface Settings extends RecordSettings {
  readonly idleSeconds: number;
  readonly checkpointSeconds: number;
  readonly windowProgram: string;
  readonly excluded: readonly string[];
}

function positive(value: unknown, fallback: number): number {
  return typeof value === 'number' && Number.isInteger(value) && value > 0 ? value : fallback;
}

function text(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback;
}

function readSettings(): Settings {
  const config = vscode.workspace.getConfiguration('qelstat');
  const folders = config.get<unknown>('excludeFolders');
  return {
    idleSeconds: positive(config.get('idleSeconds'), 120),
    checkpointSeconds: positive(config.get('checkpointSeconds'), 60),
    program: text(config.get('recordProgram'), 'qelstat-record'),
    windowProgram: text(config.get('program'), 'qelstat'),
    log: logPath(text(config.get('log'), '')),
    excluded: excludedFolders(Array.isArray(folders) ? folders : []),
  };
}

// What a document is labelled with, found once when it is first shown; its language again only
// when its language mode changes.
interface DocumentLabels {
  languageId: string;
  language: string;
  // undefined while the work tree is being looked for
  project: string | undefined;
  readonly excluded: boolean;
}

class Recorder implements vscode.Disposable {
  private settings = readSettings();
  private documents = new WeakMap<vscode.TextDocument, DocumentLabels>();
  private readonly session: Session;
  private readonly writer: RecordWriter;
  private timer: NodeJS.Timeout | undefined;

  constructor(
    private readonly table: LanguageTable,
    begin: number,
  ) {
    const notice = new FailureNotice((message) => void vscode.window.showWarningMessage(message));
    this.writer = new RecordWriter(() => this.settings, process.pid, notice);
    const clock = (): number => Math.floor(Date.now() / 1000);
    this.session = new Session(`vscode-${process.pid}`, clock, this.writer, this.settings.idleSeconds, begin);
    this.startTimer();
    const editor = vscode.window.activeTextEditor;
    if (editor !== undefined) {
      this.editorShown(editor);
    }
  }

  register(context: vscode.ExtensionContext): void {
    context.subscriptions.push(
      this,
      vscode.workspace.onDidChangeTextDocument((event) => this.changed(event)),
      vscode.window.onDidChangeTextEditorSelection((event) => this.selected(event)),
      vscode.window.onDidChangeActiveTextEditor((editor) => editor !== undefined && this.editorShown(editor)),
      vscode.workspace.onWillSaveTextDocument((event) => this.saving(event)),
      vscode.workspace.onDidChangeConfiguration(
        (event) => event.affectsConfiguration('qelstat') && this.configure(),
      ),
      vscode.commands.registerCommand('qelstat.showStatistics', () => this.show()),
    );
  }

  finish(): Promise<void> {
    this.dispose();
    return this.session.finish();
  }

  dispose(): void {
    if (this.timer !== undefined) {
      clearInterval(this.timer);
      this.timer = undefined;
    }
  }

  private startTimer(): void {
    this.dispose();
    this.timer = setInterval(() => this.session.checkpoint(), this.settings.checkpointSeconds * 1000);
  }

  private configure(): void {
    const before = this.settings;
    this.settings = readSettings();
    this.session.idleSeconds = this.settings.idleSeconds;
    if (before.checkpointSeconds !== this.settings.checkpointSeconds) {
      this.startTimer();
    }
    if (before.excluded.join('\n') !== this.settings.excluded.join('\n')) {
      this.documents = new WeakMap();
    }
  }

  // The document's labels, found when it is first seen: its project by a look at the folders
  // above it (not waited for: an input before the answer splits nothing).
  private labelsOf(document: vscode.TextDocument): DocumentLabels {
    let labels = this.documents.get(document);
    if (labels === undefined) {
      const uri = document.uri;
      const file = uri.scheme === 'file' || uri.scheme === 'vscode-notebook-cell' ? uri.fsPath : undefined;
      const found: DocumentLabels = {
        languageId: document.languageId,
        language: languageName(this.table, document.languageId, file ?? path.basename(uri.path)),
        project: file === undefined ? '' : undefined,
        excluded: file !== undefined && isExcluded(file, this.settings.excluded),
      };
      if (file !== undefined && !found.excluded) {
        void findProject(file).then((project) => {
          found.project = project;
          if (vscode.window.activeTextEditor?.document === document) {
            this.session.shown(found as Labels);
          }
        });
      }
      this.documents.set(document, found);
      labels = found;
    } else if (labels.languageId !== document.languageId) {
      labels.languageId = document.languageId;
      const uri = document.uri;
      labels.language = languageName(
        this.table,
        document.languageId,
        uri.scheme === 'file' ? uri.fsPath : path.basename(uri.path),
      );
    }
    return labels;
  }

  // Labels of an input, or undefined while the project is not known yet.
  private known(labels: DocumentLabels): Labels | undefined {
    return labels.project === undefined ? undefined : (labels as Labels);
  }

  private counted(
    editor: vscode.TextEditor | undefined,
    document: vscode.TextDocument,
  ): editor is vscode.TextEditor {
    return editor !== undefined && editor.document === document && countedSchemes.has(document.uri.scheme);
  }

  private changed(event: vscode.TextDocumentChangeEvent): void {
    const editor = vscode.window.activeTextEditor;
    if (!this.counted(editor, event.document)) {
      return;
    }
    const undoOrRedo =
      event.reason === vscode.TextDocumentChangeReason.Undo ||
      event.reason === vscode.TextDocumentChangeReason.Redo;
    const kind = classifyChange(event.contentChanges, editor.selections, undoOrRedo);
    if (kind === 'none') {
      return;
    }
    const labels = this.labelsOf(event.document);
    if (labels.excluded) {
      this.session.excluded();
    } else if (kind === 'typed') {
      this.session.typed(this.known(labels));
    } else {
      this.session.command(this.known(labels));
    }
  }

  // A cursor moved by the person (keys, mouse) is an input in that document; one moved by VS
  // Code (showing another editor, after Enter or an undo) is an input that splits nothing.
  private selected(event: vscode.TextEditorSelectionChangeEvent): void {
    const editor = vscode.window.activeTextEditor;
    if (event.textEditor !== editor || !this.counted(editor, editor.document)) {
      return;
    }
    const labels = this.labelsOf(editor.document);
    if (labels.excluded) {
      this.session.excluded();
    } else {
      const byPerson =
        event.kind === vscode.TextEditorSelectionChangeKind.Keyboard ||
        event.kind === vscode.TextEditorSelectionChangeKind.Mouse;
      this.session.moved(byPerson ? this.known(labels) : undefined);
    }
  }

  // Another editor shown: an input that splits nothing (only input there does).
  private editorShown(editor: vscode.TextEditor): void {
    if (!countedSchemes.has(editor.document.uri.scheme)) {
      return;
    }
    const labels = this.labelsOf(editor.document);
    if (labels.excluded) {
      this.session.excluded();
      return;
    }
    const known = this.known(labels);
    if (known !== undefined) {
      this.session.shown(known);
    }
    this.session.moved(undefined);
  }

  // A save the person asked for; automatic saves are no input.
  private saving(event: vscode.TextDocumentWillSaveEvent): void {
    const editor = vscode.window.activeTextEditor;
    if (event.reason !== vscode.TextDocumentSaveReason.Manual || !this.counted(editor, event.document)) {
      return;
    }
    const labels = this.labelsOf(event.document);
    if (labels.excluded) {
      this.session.excluded();
    } else {
      this.session.command(this.known(labels));
    }
  }

  private async show(): Promise<void> {
    const line = await this.writer.line(this.session.current());
    if (!line.ok) {
      void vscode.window.showWarningMessage(`qelstat: ${line.error}`);
      return;
    }
    const problem = await showWindow(this.settings.windowProgram, line.stdout, process.env);
    if (problem !== '') {
      void vscode.window.showWarningMessage(problem);
    }
  }
}

let recorder: Recorder | undefined;

export async function activate(context: vscode.ExtensionContext): Promise<void> {
  const begin = Math.floor(Date.now() / 1000);
  const table = JSON.parse(
    await fs.readFile(path.join(context.extensionPath, 'languages.json'), 'utf8'),
  ) as LanguageTable;
  recorder = new Recorder(table, begin);
  recorder.register(context);
}

// VS Code waits a short while for this promise when the window closes: the session's line is
// written by then, or its last checkpoint is recovered by the next run of qelstat-record.
export function deactivate(): Promise<void> {
  const ending = recorder;
  recorder = undefined;
  return ending === undefined ? Promise.resolve() : ending.finish();
}
