#!/usr/bin/env python3
"""Keeps the translation files in step with the sources.

  lupdate.py update [--lupdate PATH]   refresh translations/*.ts from the sources: new texts
                                       come in unfinished, texts gone from the sources leave
  lupdate.py check  [--lupdate PATH]   fail unless every .ts is complete: no unfinished,
                                       vanished or obsolete entry, every entry translated with
                                       the placeholders and the one accelerator of its source,
                                       and lupdate on the sources finds no text the files lack

lupdate reads the window's forms, tr() and QCoreApplication::translate() calls, and the core's
texts marked with QEL_TRANSLATE_NOOP (time/TextMarker.h).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
# The folders whose texts the programs show; tests, benchmarks and tools are not translated.
SOURCE_DIRS = ["app", "chartview", "cli", "options", "platform", "charts", "measures", "report", "log",
               "time"]
OPTIONS = ["-tr-function-alias", "QT_TRANSLATE_NOOP+=QEL_TRANSLATE_NOOP",
           "-tr-function-alias", "QT_TRANSLATE_N_NOOP+=QEL_TRANSLATE_N_NOOP",
           "-locations", "none", "-no-ui-lines", "-extensions", "cpp,h,ui"]
PLACEHOLDER = re.compile(r"%(?:L?\d{1,2}|n)")


def ts_files():
    return sorted(os.path.join(TS_DIR, f) for f in os.listdir(TS_DIR)
                  if f.startswith("qelstat_") and f.endswith(".ts"))


def run_lupdate(lupdate, ts_paths, drop_vanished):
    command = [lupdate, "-silent"] + OPTIONS + (["-no-obsolete"] if drop_vanished else [])
    command += SOURCE_DIRS + ["-ts"] + ts_paths
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("lupdate failed:\n" + result.stdout + result.stderr)


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def mnemonics(text):
    """The accelerator marks of a text: '&' before a character, '&&' being a plain '&'."""
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def file_problems(path):
    problems = []
    for context, message in messages(path):
        source = message.findtext("source")
        where = f"{context}: {source!r}"
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{kind}: {where}")
            continue
        for text in translations_of(message):
            if not text:
                problems.append(f"untranslated: {where}")
            elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                problems.append(f"placeholders differ: {where} -> {text!r}")
            elif mnemonics(text) != mnemonics(source):
                problems.append(f"accelerators differ: {where} -> {text!r}")
    return problems


def sources_problems(lupdate, paths):
    """The texts of the sources that the files lack, and the files' texts the sources lack."""
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in paths:
            copies.append(os.path.join(scratch, os.path.basename(path)))
            shutil.copyfile(path, copies[-1])
        run_lupdate(lupdate, copies, drop_vanished=False)
        for path, copy in zip(paths, copies):
            before = {(c, m.findtext("source")) for c, m in messages(path)
                      if m.find("translation").get("type") is None}
            for context, message in messages(copy):
                entry = (context, message.findtext("source"))
                kind = message.find("translation").get("type")
                name = os.path.basename(path)
                if kind == "unfinished" and entry not in before:
                    problems.append(f"{name}: missing (not in the file): {entry[0]}: {entry[1]!r}")
                elif kind in ("vanished", "obsolete") and entry in before:
                    problems.append(f"{name}: not in the sources: {entry[0]}: {entry[1]!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate", path="/usr/lib/qt6/bin")
                        or "lupdate")
    args = parser.parse_args()
    paths = ts_files()
    if not paths:
        sys.exit("no translations/qelstat_*.ts")
    if args.command == "update":
        run_lupdate(args.lupdate, paths, drop_vanished=True)
        return 0
    problems = []
    for path in paths:
        problems += [f"{os.path.basename(path)}: {p}" for p in file_problems(path)]
    problems += sources_problems(args.lupdate, paths)
    for problem in problems:
        print(problem)
    entries = sum(1 for _ in messages(paths[0]))
    print(f"{len(paths)} translation files, {entries} entries each, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
