#!/usr/bin/python3
"""Reads the narrowing lists of the running window through AT-SPI, as a screen reader does, on
a labelled log: the lists' names, the project list's entries, a project chosen with the
keyboard, the status field that says so, and the points of the chart by project (their names,
a long project name whole, the point of the sessions without a project), checked against the
report tool's output for the same log, period and project.

Usage: atspi-labels.py QELSTAT QELSTAT_REPORT LOG LIST_NAMES MENU_ITEM
  LIST_NAMES: the lists' expected names, comma-separated ("Project,Language,Editor,Machine"):
    a list is named by its label, as a screen reader names it.
  MENU_ITEM: the Statistics menu's item of the chart by project ("Project").
Runs inside a D-Bus session with the accessibility bus; the window is started on a copy of LOG.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import chart_points, fail, find, find_labelled, poll, report  # noqa: E402


def main():
    program, tool, log, list_names, menu_item = sys.argv[1:6]
    work = tempfile.mkdtemp()
    shutil.copy(program, os.path.join(work, "qelstat"))
    shutil.copy(log, os.path.join(work, "stats.log"))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               XDG_CONFIG_HOME=os.path.join(work, "config"))
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    window = subprocess.Popen([os.path.join(work, "qelstat")], env=env)
    try:
        run(window, tool, log, list_names.split(","), menu_item)
    finally:
        window.kill()
        window.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def tab_into(frame, target):
    """The keyboard's way into a list, which takes no focus from AT-SPI: the end date picker
    (the last spin button) focused, then Tab through its day, month and year until the list
    has the focus."""
    pickers = []
    stack = [frame]
    while stack:
        node = stack.pop(0)
        if node.getRole() == pyatspi.ROLE_SPIN_BUTTON:
            pickers.append(node)
        elif node.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_CHART,
                                    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU_BAR):
            stack.extend(node[i] for i in range(node.childCount))
    end = pickers[-1]
    end.queryComponent().grabFocus()
    poll("the end date picker's focus", lambda: focused(end))
    # A Tab inside the picker moves its caret to the next field; the one after its last
    # leaves it for the next control.
    for _ in range(8):
        caret = end.queryText().caretOffset
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        poll("a Tab's move", lambda: not focused(end) or end.queryText().caretOffset != caret)
        if not focused(end):
            break
    poll("the list's focus after Tab", lambda: focused(target))


def run(window, tool, log, list_names, menu_item):
    def the_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == window.pid:
                return app
        return None

    app = poll("the window's application on the accessibility bus", the_app)
    frame = poll("the main window", lambda: find(app, pyatspi.ROLE_FRAME))
    lists = {}
    for name in list_names:
        lists[name] = poll(f"the list {name!r}",
                           lambda: find_labelled(frame, pyatspi.ROLE_COMBO_BOX, name))
        if not lists[name].getState().contains(pyatspi.STATE_SHOWING):
            fail(f"the list {name!r} is not shown")
    print(f"lists: {list(lists)}")

    # The project list orders the projects by their active time in the whole log: the
    # report tool's chart by project of active time over all sessions; "(none)" comes last,
    # named as the text chart names the point without a project.
    whole = ("--range", "all", "--chart", "project", "--measure", "active-time")
    points = json.loads(report(tool, log, *whole, "--format", "json"))["points"]
    _, labelled = chart_points(report(tool, log, *whole, "--format", "text"))
    projects = [p["name"] for p in points if p["name"] is not None]
    none_text = next(text.rsplit(": ", 1)[0] for p, text in zip(points, labelled)
                     if p["name"] is None)
    first = projects[0]
    longest = max(projects, key=len)

    project_list = lists[list_names[0]]
    entries = poll("the project list's entries",
                   lambda: [project_list[0][i].name for i in range(project_list[0].childCount)])
    if entries[1:] != projects + [none_text]:
        fail(f"project list {entries[1:]} != {projects + [none_text]}")
    if project_list.name != entries[0]:
        fail(f"the project list shows {project_list.name!r}, not {entries[0]!r}")
    print(f"project list: {entries}")
    window_id = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--class",
                                "TQelStatMainForm"], capture_output=True,
                               text=True).stdout.split()
    if window_id:
        subprocess.run(["xdotool", "windowactivate", "--sync", window_id[0]], check=False)
    tab_into(frame, project_list)
    subprocess.run(["xdotool", "key", "Down"], check=True)
    poll(f"the project list's choice {first!r}", lambda: project_list.name == first)

    # The status field says what is narrowed: "Project: qelstat".
    status = poll("the status field",
                  lambda: find(frame, pyatspi.ROLE_LABEL, f"{list_names[0]}: {first}") or
                  find(frame, pyatspi.ROLE_LABEL, f"{list_names[0]} : {first}"))
    print(f"status field: {status.name!r}")

    bar = poll("the menu bar", lambda: find(frame, pyatspi.ROLE_MENU_BAR))
    item = None
    stack = [bar]
    while stack and item is None:
        node = stack.pop()
        if node.name == menu_item and node.getRole() == pyatspi.ROLE_MENU_ITEM and \
                node.childCount == 0:
            item = node
        stack.extend(node[i] for i in range(node.childCount))
    if item is None:
        fail(f"no menu item {menu_item!r}")
    item.queryAction().doAction(0)

    title, expected = chart_points(report(tool, log, "--range", "specified", "--chart",
                                          "project", "--project", first, "--format", "text"))
    chart = poll(f"the chart {title!r}", lambda: find(frame, pyatspi.ROLE_CHART, title))
    names = poll("the chart's points",
                 lambda: [chart[i].name for i in range(chart.childCount)] or None)
    if names != expected:
        fail(f"chart points {names} != {expected}")
    print(f"chart {chart.name!r}: {names}")

    # The whole log again: every project a point, the long name whole.
    subprocess.run(["xdotool", "key", "Up"], check=True)
    title, expected = chart_points(report(tool, log, "--range", "specified", "--chart",
                                          "project", "--format", "text"))
    chart = poll(f"the chart {title!r}", lambda: find(frame, pyatspi.ROLE_CHART, title))
    names = poll("the chart's points of every project",
                 lambda: [chart[i].name for i in range(chart.childCount)] == expected and
                 [chart[i].name for i in range(chart.childCount)])
    for whole_name in (longest, none_text):
        if not any(name.startswith(whole_name + ": ") for name in names):
            fail(f"no point named {whole_name!r} in {names}")
    print(f"chart {chart.name!r}: {names}")


if __name__ == "__main__":
    main()
