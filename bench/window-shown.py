#!/usr/bin/env python3
"""Seconds from starting a program to the first pixels of its main window on an X display.

Usage: bench/window-shown.py [--class NAME] [--timeout SECONDS] PROGRAM [ARGS...]

Watches the display (DISPLAY) for new top-level windows and asks the X server, through the
DAMAGE extension, to report the first drawing into each of them; the first drawing into a window
of the given class (WM_CLASS, default TQelStatMainForm) is the window being shown with its
content. Prints the seconds, and the processor seconds the program had used when it was ended
just after, then ends it. Needs libX11 and libXdamage, no build.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import sys
import time

CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
XDAMAGE_NOTIFY = 0


class XClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


def load(name):
    path = ctypes.util.find_library(name)
    if path is None:
        sys.exit(f"window-shown: lib{name} not found")
    return ctypes.CDLL(path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--class", dest="window_class", default="TQelStatMainForm")
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    if not args.command:
        parser.error("no program given")

    x11 = load("X11")
    xdamage = load("Xdamage")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XClassHint)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
    xdamage.XDamageQueryExtension.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    xdamage.XDamageCreate.restype = ctypes.c_ulong
    xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("window-shown: cannot open the display")
    # Windows may vanish before they are looked at: X errors are not fatal here.
    error_handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
        lambda d, e: 0)
    x11.XSetErrorHandler(ctypes.cast(error_handler, ctypes.c_void_p))
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not xdamage.XDamageQueryExtension(display, ctypes.byref(event_base),
                                         ctypes.byref(error_base)):
        sys.exit("window-shown: the X server has no DAMAGE extension")
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XFlush(display)

    event = (ctypes.c_long * 24)()  # XEvent: a union of 24 longs
    start = time.monotonic()
    process = subprocess.Popen(args.command)
    shown = None
    try:
        while shown is None and time.monotonic() - start < args.timeout:
            if process.poll() is not None:
                break
            if not x11.XPending(display):
                select.select([x11.XConnectionNumber(display)], [], [], 0.05)
                continue
            x11.XNextEvent(display, event)
            kind = event[0] & 0xFFFFFFFF
            if kind == CREATE_NOTIFY:
                # XCreateWindowEvent: type, serial, send_event, display, parent, window
                xdamage.XDamageCreate(display, event[5], DAMAGE_REPORT_NON_EMPTY)
                x11.XFlush(display)
            elif kind == event_base.value + XDAMAGE_NOTIFY:
                # XDamageNotifyEvent: type, serial, send_event, display, drawable
                hint = XClassHint()
                if x11.XGetClassHint(display, event[4], ctypes.byref(hint)):
                    window_class = ctypes.string_at(hint.res_class) if hint.res_class else b""
                    for text in (hint.res_name, hint.res_class):
                        if text:
                            x11.XFree(text)
                    if window_class == args.window_class.encode():
                        shown = time.monotonic() - start
    finally:
        cpu = None
        if process.returncode is None:
            process.send_signal(signal.SIGTERM)
            deadline = time.monotonic() + 10
            while cpu is None and time.monotonic() < deadline:
                pid, _, usage = os.wait4(process.pid, os.WNOHANG)
                if pid == process.pid:
                    cpu = usage.ru_utime + usage.ru_stime
                    process.returncode = 0
                else:
                    time.sleep(0.01)
            if cpu is None:
                process.kill()
                process.wait()
    if shown is None:
        sys.exit("window-shown: no window of class %s was drawn" % args.window_class)
    print("%.3f %.3f" % (shown, cpu if cpu is not None else float("nan")))


if __name__ == "__main__":
    main()
