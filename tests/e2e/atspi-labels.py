#!/usr/bin/python3
"""Reads the narrowing lists of the running window through AT-SPI, as a screen reader does, on
a labelled log: the lists' names, a project chosen with the keyboard, the status field that says
so, and the points of the chart by project, checked against the report tool's output for the
same log, period and project.

Usage: atspi-labels.py QELSTAT QELSTAT_REPORT LOG LIST_NAMES MENU_ITEM
  LIST_NAMES: the lists' expected names, comma-separated ("Project,Language,Editor,Machine").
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
from atspi_support import chart_points, fail, find, poll, report  # noqa: E402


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
        lists[name] = poll(f"the list {name!r}", lambda: find(frame, pyatspi.ROLE_COMBO_BOX, name))
        if not lists[name].getState().contains(pyatspi.STATE_SHOWING):
            fail(f"the list {name!r} is not shown")
    print(f"lists: {list(lists)}")

    # The project list orders the projects by their active time in the whole log: the
    # report tool's chart by project of active time over all sessions, without "(none)".
    points = json.loads(report(tool, log, "--range", "all", "--chart", "project", "--measure",
                               "active-time", "--format", "json"))
    projects = [p["name"] for p in points["points"] if p["name"] is not None]
    first = projects[0]

    project_list = lists[list_names[0]]
    window_id = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--class",
                                "TQelStatMainForm"], capture_output=True,
                               text=True).stdout.split()
    if window_id:
        subprocess.run(["xdotool", "windowactivate", "--sync", window_id[0]], check=False)
    project_list.queryComponent().grabFocus()
    poll("the project list's focus",
         lambda: project_list.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "Down"], check=True)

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
    print(f"chart {chart.name!r}: {names}")


if __name__ == "__main__":
    main()
