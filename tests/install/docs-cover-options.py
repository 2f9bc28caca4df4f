#!/usr/bin/env python3
"""Every option and every name that a program's --help lists is documented and completed.

A program's --help is the reference: each option it names must have an entry in the man page's
OPTIONS (and a completion in each shell given); each name an option takes (an a|b|c list) must
be in that option's man entry and completions. Only the window's page is written by hand: the
report tool's and the recorder's options, man and completions, come from their option tables.

Usage: docs-cover-options.py PROGRAM MAN_PAGE [--bash F] [--zsh F] [--fish F]
"""
import argparse
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
NAME_LIST = re.compile(r"(?<![\w-])[a-z0-9][a-z0-9-]*(?:\|[a-z0-9][a-z0-9-]*)+(?![\w-])")


def help_options(program):
    """The options of --help, each with the names it takes (empty for a flag or a value)."""
    result = subprocess.run([program, "--help"], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{program} --help ended with {result.returncode}: {result.stderr}")
    if not result.stdout.endswith("\n"):
        sys.exit(f"{program} --help does not end with a newline")
    # A list broken over lines ("a|b|\n   c") is one list.
    text = re.sub(r"\|\s+", "|", result.stdout)
    options = {}
    last = None
    for match in re.finditer(f"{OPTION.pattern}|{NAME_LIST.pattern}", text):
        token = match.group(0)
        if token.startswith("--"):
            last = token
            options.setdefault(token, set())
        elif last is not None:
            options[last].update(token.split("|"))
    if not options:
        sys.exit(f"{program} --help names no option")
    return options


def has_word(text, word):
    return re.search(rf"(?<![\w-]){re.escape(word)}(?![\w-])", text) is not None


def man_entries(path):
    """The OPTIONS entries of a man page: option -> its entry's text, roff escapes removed."""
    with open(path, encoding="utf-8") as page:
        lines = page.read().splitlines()
    entries = {}
    current = None
    for line in lines:
        plain = re.sub(r"\\f[BIRP]|\\[&:]", "", line).replace("\\-", "-").replace("\\e", "\\")
        if line.startswith((".TP", ".SH")):
            current = None
            continue
        head = re.match(r"\.(?:B|BI|BR) (--[a-z][a-z0-9-]*)", plain)
        if current is None and head is not None:
            current = head.group(1)
            entries[current] = ""
        if current is not None:
            entries[current] += plain + "\n"
    return entries


def bash_sections(path):
    """The options the bash completion offers, and the text of each option's case branch."""
    with open(path, encoding="utf-8") as file:
        text = file.read()
    sections = {}
    for match in re.finditer(r"^\s*((?:--[a-z0-9-]+\s*\|\s*)*--[a-z0-9-]+)\)(.*?);;", text,
                             re.M | re.S):
        for option in re.split(r"\s*\|\s*", match.group(1)):
            sections[option] = match.group(2)
    offered = re.search(r'options="([^"]*)"', text)
    return (offered.group(1) if offered else ""), sections


def zsh_sections(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    return {m.group(2): m.group(0) for m in re.finditer(r"'(\([^)]*\))?(--[a-z0-9-]+)[=+]?\[.*$", text, re.M)}


def fish_sections(path):
    with open(path, encoding="utf-8") as file:
        text = file.read().replace("\\\n", " ")
    sections = {}
    for line in text.splitlines():
        match = re.search(r"(?<![\w-])-l ([a-z0-9-]+)", line)
        if match:
            sections["--" + match.group(1)] = sections.get("--" + match.group(1), "") + line
    return sections


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("man_page")
    parser.add_argument("--bash")
    parser.add_argument("--zsh")
    parser.add_argument("--fish")
    args = parser.parse_args()

    options = help_options(args.program)
    faults = []
    entries = man_entries(args.man_page)
    for option, names in sorted(options.items()):
        if option not in entries:
            faults.append(f"{args.man_page}: no entry for {option}")
            continue
        faults += [f"{args.man_page}: {option} does not name {name}"
                   for name in sorted(names) if not has_word(entries[option], name)]

    shells = []
    if args.bash:
        offered, sections = bash_sections(args.bash)
        shells.append((args.bash, sections, lambda option, o=offered: has_word(o, option)))
    if args.zsh:
        sections = zsh_sections(args.zsh)
        shells.append((args.zsh, sections, lambda option, s=sections: option in s))
    if args.fish:
        sections = fish_sections(args.fish)
        shells.append((args.fish, sections, lambda option, s=sections: option in s))
    for path, sections, offers in shells:
        for option, names in sorted(options.items()):
            if not offers(option):
                faults.append(f"{path}: {option} is not completed")
            if names and option not in sections:
                faults.append(f"{path}: the names of {option} are not completed")
                continue
            faults += [f"{path}: {option} does not complete {name}"
                       for name in sorted(names) if not has_word(sections[option], name)]

    for fault in faults:
        print(fault)
    print(f"{len(options)} options of {args.program} --help checked: "
          f"{'PASS' if not faults else 'FAIL'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
