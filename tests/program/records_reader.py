#!/usr/bin/python3
"""The records window as a screen reader sees it, over the desktop's accessibility bus (AT-SPI).

Opens Рекорды by the keyboard and reads, from the accessibility tree alone, the beginner's table:
its column headers, the row of a win kept with its figures (3BV/s and efficiency, in the cells a
screen reader speaks with their headers), the row of a win kept before the figures (those cells
empty), and the statistics under the table with the best 3BV/s and the average efficiency.

Usage: records_reader.py LANGUAGE WINDOW_ID KEYS...   (LANGUAGE ru or en; KEYS open Рекорды)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXTS = {
    "ru": {"title": "Рекорды", "list": "Рекорды: Новичок", "per_second": "3BV/с",
           "efficiency": "Эффективность", "rate": "3,41", "percent": "88 %",
           "statistics": "Лучшая 3BV/с: 3,41, средняя эффективность: 82 %"},
    "en": {"title": "Records", "list": "Records: Beginner", "per_second": "3BV/s",
           "efficiency": "Efficiency", "rate": "3.41", "percent": "88 %",
           "statistics": "Best 3BV/s: 3.41, average efficiency: 82 %"},
}
T = TEXTS[sys.argv[1]]
WINDOW, KEYS = sys.argv[2], sys.argv[3:]


def fail(message):
    print("FAIL (%s): %s" % (sys.argv[1], message), file=sys.stderr)
    sys.exit(1)


def wait(what, check, seconds=10):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        result = check()
        if result:
            return result
        time.sleep(0.02)
    fail("waited in vain for " + what)


def walk(node, depth=0):
    yield node
    if depth < 12 and node.getRoleName() not in ("table", "tree table"):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "mirvak":
            return app
    return None


def records_window():
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == T["title"]:
            return child
    return None


def the_list():
    window.clear_cache()
    for node in walk(window):
        if node.getRoleName() in ("table", "tree table", "tree") and node.name == T["list"]:
            return node
    return None


app = wait("the game on the accessibility bus", find_app, 15)
subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False, stderr=subprocess.DEVNULL)
subprocess.run(["xdotool", "key", "--delay", "40", *KEYS], check=True)
window = wait("the records window", records_window)
table_node = wait("the beginner's table named %r" % T["list"], the_list)
table = table_node.queryTable()
headers = [table.getColumnDescription(c) or "" for c in range(table.nColumns)]
if not headers or not headers[0]:
    headers = []
    for c in range(table.nColumns):
        header = table.getColumnHeader(c)
        headers.append(header.name if header is not None else "")
for wanted in (T["per_second"], T["efficiency"]):
    if wanted not in headers:
        fail("no column %r among %r" % (wanted, headers))
rate, percent = headers.index(T["per_second"]), headers.index(T["efficiency"])


def cell(row, column):
    node = table.getAccessibleAt(row, column)
    return node.name if node is not None else None


rows = [[cell(r, c) for c in range(table.nColumns)] for r in range(table.nRows)]
if len(rows) != 2:
    fail("the table has %d rows: %r" % (len(rows), rows))
if (rows[0][1], rows[0][rate], rows[0][percent]) != ("Анна", T["rate"], T["percent"]):
    fail("the first row reads %r" % rows[0])
if (rows[1][1], rows[1][rate], rows[1][percent]) != ("Bob", "", ""):
    fail("the row kept before the figures reads %r" % rows[1])

labels = [n.name or "" for n in walk(window) if n.getRoleName() == "label"]
descriptions = [n.description or "" for n in walk(window) if n.getRoleName() == "label"]
if not any(T["statistics"] in t for t in labels + descriptions):
    fail("no statistics saying %r among %r" % (T["statistics"], labels))
print("records window read (%s): %r; %r" % (sys.argv[1], headers, rows[0]))
