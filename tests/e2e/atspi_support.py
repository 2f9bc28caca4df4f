"""What the AT-SPI tests of the window share: waiting for the accessibility tree, finding its
nodes, the report tool's output to compare with."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def poll(what, probe, timeout=TIMEOUT):
    """The first true result of probe, tried until the deadline while events are delivered."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # the window may still be building its tree
            last_error = error
        time.sleep(0.05)
    fail(f"{what}: not within {timeout} s" + (f" ({last_error})" if last_error else ""))


def find(root, role, name=None, within=(pyatspi.ROLE_TABLE, pyatspi.ROLE_CHART)):
    """The first descendant of role (and name); tables and charts are not walked into."""
    stack = [root]
    while stack:
        node = stack.pop(0)
        if node is None:
            continue
        if node.getRole() == role and (name is None or node.name == name):
            return node
        if node.getRole() in within or node.getRole() == pyatspi.ROLE_POPUP_MENU:
            continue
        stack.extend(node[i] for i in range(node.childCount))
    return None


def find_labelled(root, role, label):
    """The first descendant of role that a label names (its labelled-by relation), as a screen
    reader names a control: the label's text without its colon ("Project:", "Projet :")."""
    def label_of(node):
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and \
                    relation.getNTargets() > 0:
                return relation.getTarget(0).name.rstrip(": \u00a0\u202f")
        return None

    stack = [root]
    while stack:
        node = stack.pop(0)
        if node is None:
            continue
        if node.getRole() == role and label_of(node) == label:
            return node
        if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_CHART, pyatspi.ROLE_POPUP_MENU,
                              role):
            continue
        stack.extend(node[i] for i in range(node.childCount))
    return None


def report(tool, log, *args):
    return subprocess.run([tool, "--log", log, *args], check=True, capture_output=True,
                          text=True).stdout


def chart_points(text):
    """The points of the report tool's text chart: (title, ["Mon: 39.698", ...])."""
    lines = text.splitlines()
    points = []
    for line in lines[1:]:
        m = re.match(r"^(\S.*?)\s+(-?[0-9][0-9.,]*)(\s|$)", line)
        if m:
            points.append(f"{m.group(1)}: {m.group(2)}")
    return lines[0], points
