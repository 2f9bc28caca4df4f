#!/usr/bin/python3
"""Reads the running window through AT-SPI, as a screen reader does, and checks what it finds
against the report tool's output for the same log and period: the session table (its name, the
headers, the first and last rows), the date pickers, the menu bar, the chart and its points, the heat map's
table, and the keyboard focus moving onto the chart and its points.

Usage: atspi-window.py QELSTAT QELSTAT_REPORT LOG MENU_NAMES TABLE_NAME
  MENU_NAMES: the menu bar's expected names, comma-separated ("File,Edit,Graph,Statistics,Help").
  TABLE_NAME: the session table's expected name ("Sessions").
Runs inside a D-Bus session with the accessibility bus; the window is started on a copy of LOG.
"""
import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_support import chart_points, fail, find, poll, report  # noqa: E402


def shown_columns(rows):
    """The CSV's columns that the window's table shows: the label columns that end the CSV
    (Project, Language, Editor, Machine) only when some session has that label, as the window
    adds a label's column only when the log holds it."""
    labels = ("Project", "Language", "Editor", "Machine")
    columns = [c for c, name in enumerate(rows[0])
               if name not in labels or any(row[c] for row in rows[1:])]
    return [[row[c] for c in columns] for row in rows]


def check_table(table, rows):
    rows = shown_columns(rows)
    t = table.queryTable()
    header = rows[0]
    body = rows[1:]
    if t.nColumns != len(header):
        fail(f"table: {t.nColumns} columns, the CSV has {len(header)}")
    if t.nRows != len(body):
        fail(f"table: {t.nRows} rows, the CSV has {len(body)}")
    names = [t.getColumnHeader(c).name for c in range(t.nColumns)]
    if names != header:
        fail(f"table headers {names} != {header}")
    # The first session, and the summary's last rows.
    for r in (0, t.nRows - 2, t.nRows - 1):
        cells = [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
        if cells != body[r]:
            fail(f"table row {r}: {cells} != {body[r]}")
    print(f"table: {t.nRows} rows x {t.nColumns} columns, headers {names}")
    print(f"  first row {body[0]}, last rows {body[-2]} {body[-1]}")


def main():
    program, tool, log, menus, table_name = sys.argv[1:6]
    expected_menus = menus.split(",")
    work = tempfile.mkdtemp()
    shutil.copy(program, os.path.join(work, "qelstat"))
    shutil.copy(log, os.path.join(work, "stats.log"))
    # A runtime folder of its own (no other instance is reached) and no saved settings.
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
               XDG_CONFIG_HOME=os.path.join(work, "config"))
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    window = subprocess.Popen([os.path.join(work, "qelstat")], env=env)
    try:
        run(window, tool, log, expected_menus, table_name)
    finally:
        window.kill()
        window.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")


def run(window, tool, log, expected_menus, table_name):
    def the_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == window.pid:
                return app
        return None

    app = poll("the window's application on the accessibility bus", the_app)
    frame = poll("the main window", lambda: find(app, pyatspi.ROLE_FRAME))

    # The window opens on the specified range, from the first session's day to tomorrow: what
    # the report tool's specified range is by default, on the same real date.
    csv_text = report(tool, log, "--range", "specified", "--format", "csv")
    rows = list(csv.reader(io.StringIO(csv_text)))
    table = poll("the session table", lambda: find(frame, pyatspi.ROLE_TABLE))
    poll("the table's rows", lambda: table.queryTable().nRows == len(rows) - 1)
    # Orca announces a table by its name before its first cell.
    if table.name != table_name:
        fail(f"the session table is named {table.name!r}, not {table_name!r}")
    print(f"table name: {table.name!r}")
    check_table(table, rows)

    for name in ("Begin date:", "End date:"):
        picker = poll(f"the picker {name}", lambda: find(frame, pyatspi.ROLE_SPIN_BUTTON, name))
        text = picker.queryText().getText(0, -1)
        if not re.search(r"\d", text):
            fail(f"picker {name}: text {text!r} is no date")
        print(f"picker {name!r}: {text!r}")
    begin = find(frame, pyatspi.ROLE_SPIN_BUTTON, "Begin date:").queryText().getText(0, -1)
    first_day = rows[1][0]
    day = re.search(r"\d+", first_day).group(0)
    if not re.search(rf"(^|\D)0?{day}(\D|$)", begin):
        fail(f"the begin picker {begin!r} is not the first session's day {first_day!r}")

    bar = poll("the menu bar", lambda: find(frame, pyatspi.ROLE_MENU_BAR))
    menus = [bar[i].name for i in range(bar.childCount)]
    if menus != expected_menus:
        fail(f"menus {menus} != {expected_menus}")
    print(f"menu bar: {menus}")

    title, points = chart_points(report(tool, log, "--range", "specified", "--chart",
                                        "day-of-week", "--format", "text"))
    chart = poll(f"the chart {title!r}", lambda: find(frame, pyatspi.ROLE_CHART, title))
    names = poll("the chart's points",
                 lambda: [chart[i].name for i in range(chart.childCount)] or None)
    if names != points:
        fail(f"chart points {names} != {points}")
    print(f"chart {chart.name!r} ({chart.description!r}): {names}")

    keyboard(frame, table, chart)
    heat_map(frame, tool, log)


def keyboard(frame, table, chart):
    """Tab from the table to the chart, then Right three times: what gets the focus."""
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append((event.source.getRoleName(), event.source.name))

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    window_id = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--class",
                                "TQelStatMainForm"], capture_output=True,
                               text=True).stdout.split()
    if window_id:
        subprocess.run(["xdotool", "windowactivate", "--sync", window_id[0]], check=False)
    table.queryComponent().grabFocus()
    poll("the table's focus",
         lambda: table.getState().contains(pyatspi.STATE_FOCUSED) or
         any(role == "table cell" for role, _ in focused))
    focused.clear()
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    poll("the chart's focus", lambda: ("chart", chart.name) in focused)
    for _ in range(3):
        count = len(focused)
        subprocess.run(["xdotool", "key", "Right"], check=True)
        poll("a point's focus", lambda: len(focused) > count)
    print("focus events:", focused)
    expected = [chart[i].name for i in range(3)]
    got = [name for role, name in focused if role != "chart"]
    if got != expected:
        fail(f"the points focused {got} != {expected}")
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")


def heat_map(frame, tool, log):
    statistics = find(frame, pyatspi.ROLE_MENU_ITEM, "Statistics")
    item = None
    stack = [statistics]
    while stack and item is None:
        node = stack.pop()
        if node.name == "Day of Week and Hour" and node.getRole() != pyatspi.ROLE_MENU:
            item = node
        stack.extend(node[i] for i in range(node.childCount))
    if item is None:
        fail("no menu item Day of Week and Hour")
    item.queryAction().doAction(0)
    text = report(tool, log, "--range", "specified", "--chart", "weekday-hour", "--format",
                  "text").splitlines()
    title = text[0]
    grid = list(csv.reader(io.StringIO(report(tool, log, "--range", "specified", "--chart",
                                              "weekday-hour", "--format", "csv"))))
    hours, values = grid[0][1:], grid[1:]
    chart = poll(f"the heat map {title!r}", lambda: find(frame, pyatspi.ROLE_CHART, title))
    t = poll("the heat map's table", lambda: chart.queryTable())
    if (t.nRows, t.nColumns) != (7, 24):
        fail(f"heat map {t.nRows} x {t.nColumns}")
    days = [t.getRowHeader(r).name for r in range(t.nRows)]
    columns = [t.getColumnHeader(c).name for c in range(t.nColumns)]
    if days != [row[0] for row in values] or columns != hours:
        fail(f"heat map headers {days} {columns}")
    for r in range(t.nRows):
        for c in range(t.nColumns):
            name = t.getAccessibleAt(r, c).name
            if abs(float(name) - float(values[r][c + 1])) > 0.0005 + 1e-9:
                fail(f"heat map cell {days[r]} {columns[c]}: {name!r} != {values[r][c + 1]}")
    print(f"heat map {chart.name!r}: {t.nRows} x {t.nColumns}, rows {days}, columns {columns}")


if __name__ == "__main__":
    main()
