#!/usr/bin/env python3
"""`cmake --install` works from a build folder that built only the programs (as scripts/run.sh
does): every file that the install takes from the build folder is either made by building the
three program targets, as ninja's graph says, or made by CMake's configure step.

Usage: install-needs-programs.py BUILD_FOLDER (a Ninja build)
"""
import pathlib
import re
import subprocess
import sys

PROGRAMS = ["qelstat", "qelstat-report", "qelstat-record"]


def query(build, nodes):
    """ninja -t query for many nodes at once: node -> (made by an edge, its inputs)."""
    out = subprocess.run(["ninja", "-C", str(build), "-t", "query", *nodes], check=True,
                         capture_output=True, text=True).stdout
    result = {}
    node = None
    section = None
    for line in out.splitlines():
        if not line.startswith(" "):
            node = line.rstrip(":")
            result[node] = [False, []]
        elif line.startswith("  input:"):
            section = "input"
            result[node][0] = True
        elif line.startswith("  outputs:"):
            section = "outputs"
        elif section == "input" and line.startswith("    "):
            result[node][1].append(re.sub(r"^(\|\|?) ", "", line.strip()))
    return result


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    if not (build / "build.ninja").exists():
        sys.exit(f"FAIL: {build} is no Ninja build folder")
    installed = set()
    for script in build.rglob("cmake_install.cmake"):
        for path in re.findall(r'"(' + re.escape(str(build)) + r'/[^"$]+)"', script.read_text()):
            if not path.endswith("cmake_install.cmake"):
                installed.add(path)
    if not installed:
        sys.exit(f"FAIL: the install copies nothing from {build}")

    def name(node):
        return node if node.startswith("/") else str(build / node)

    # Every node that building the programs builds (breadth first, one query per level).
    seen = set(PROGRAMS)
    level = list(PROGRAMS)
    while level:
        found = query(build, level)
        level = [i for _, inputs in found.values() for i in inputs if i not in seen]
        seen.update(level)
    built = {name(n) for n in seen}

    # The files an edge of the graph makes (ninja names them relative to the build folder or
    # absolute): the others come from configure.
    targets = subprocess.run(["ninja", "-C", str(build), "-t", "targets", "all"], check=True,
                             capture_output=True, text=True).stdout
    made = {name(line.rsplit(": ", 1)[0]) for line in targets.splitlines()}
    faults = [p for p in sorted(installed) if p in made and p not in built]
    for path in faults:
        print(f"FAIL: building the programs does not make {path}")
    if faults:
        sys.exit(1)
    print(f"PASS: the {len(installed)} files installed from the build come with the programs")


main()
