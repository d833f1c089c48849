#!/usr/bin/python3
"""A screen reader's view of the running game, over the desktop's accessibility bus (AT-SPI).

Plays the board of the running game to a win knowing only what the accessibility tree and its
events say (the cells' names, the focused cell, the counters) and pressing keys, never looking
at a pixel; checks the counters, the face's press action, the pause panel, the victory window,
and then, in a new game of the same board, the announcement of a loss.

Usage: screen_reader.py LANGUAGE WINDOW_ID   (LANGUAGE ru or en; WINDOW_ID the game's X window,
or on Wayland, with MIRVAK_ON_WAYLAND=1, its process)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXTS = {
    "ru": {
        "closed": "закрыта", "flag": "флаг", "empty": "пусто", "exploded": "взорванная мина",
        "mine": "мина", "place": r"^строка (\d+), столбец (\d+)$", "board": "Поле",
        "mines_left": "Осталось мин: %d", "time": r"^Время: \d+$", "face": "Новая игра",
        "pause": "Пауза", "opened": r"^Открыто клеток: \d+$", "victory": r"^Победа: \d+,\d с$",
        "loss": "Мина. Игра проиграна", "title": "Примите поздравления !!!", "axis": "Мины",
        "seconds": "%d с", "chart": "История", "chart_words": "Помечено мин по секундам",
    },
    "en": {
        "closed": "closed", "flag": "flag", "empty": "empty", "exploded": "exploded mine",
        "mine": "mine", "place": r"^row (\d+), column (\d+)$", "board": "Board",
        "mines_left": "Mines left: %d", "time": r"^Time: \d+$", "face": "New game",
        "pause": "Pause", "opened": r"^Cells opened: \d+$", "victory": r"^Victory: \d+\.\d s$",
        "loss": "A mine. Game lost", "title": "Congratulations!!!", "axis": "Mines",
        "seconds": "%d s", "chart": "History", "chart_words": "Mines flagged by second",
    },
}
T = TEXTS[sys.argv[1]]
WINDOW = sys.argv[2]
events = []


def fail(message):
    print("FAIL (%s): %s" % (sys.argv[1], message), file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.description,
                       event.source.getRoleName()))
    except Exception:  # an object gone meanwhile
        pass


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait(what, check, seconds=5):
    """Polls check() while the bus delivers events; fails after `seconds`."""
    end = time.time() + seconds
    while time.time() < end:
        pump()
        result = check()
        if result:
            return result
        time.sleep(0.01)
    fail("waited in vain for " + what)


def walk(node, depth=0):
    yield node
    if depth < 8 and node.getRoleName() != "table":
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def find(root, role, name=None):
    root.clear_cache()
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def key(*keys):
    if os.environ.get("MIRVAK_ON_WAYLAND") == "1":
        # WINDOW is the game's process there: sway's window tree knows windows by it, and the
        # keys go through the tests' own virtual keyboard (tests/program/wayland.sh).
        subprocess.run(["swaymsg", "-q", f'[pid={WINDOW} title="^(Мирвак|Mirvak)$"] focus'],
                       check=False, stderr=subprocess.DEVNULL)
        subprocess.run([os.environ["MIRVAK_WAYLAND_INPUT"], "--layout", "us",
                        *("sym:" + k for k in keys)], check=True)
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False,
                   stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "key", "--delay", "15", *keys], check=True)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "mirvak":
            return app
    return None


app = wait("the game on the accessibility bus", find_app, 15)
pyatspi.Registry.registerEventListener(on_event, "focus:", "object:state-changed:focused",
                                       "object:property-change:accessible-name")
frame = wait("the main window", lambda: find(app, "frame"))
table = wait("the board as a table", lambda: find(frame, "table", T["board"]))
tab = table.queryTable()
rows, columns = tab.nRows, tab.nColumns
if (rows, columns) != (8, 8):
    fail("the table has %d rows and %d columns" % (rows, columns))
status = find(frame, "status bar")
face = find(frame, "push button", T["face"])
if face is None:
    fail("no push button named %r" % T["face"])
action = face.queryAction()
if action.nActions < 1 or action.getName(0).lower() != "press":
    fail("the face has no press action")
labels = [n.name for n in walk(frame) if n.getRoleName() == "label"]
if T["mines_left"] % 10 not in labels or not any(re.match(T["time"], n) for n in labels):
    fail("the counters read %r" % labels)


def name(r, c):
    cell = tab.getAccessibleAt(r - 1, c - 1)
    cell.clear_cache()  # a region's cells change without an event each
    return cell.name


def board():
    return {(r, c): name(r, c) for r in range(1, rows + 1) for c in range(1, columns + 1)}


def focused_place():
    """The (row, column) of the latest focus event on a cell."""
    for kind, _, description, role in reversed(events):
        if kind.startswith("focus") or kind.startswith("object:state-changed:focused"):
            m = re.match(T["place"], description or "")
            if m and role == "table cell":
                return int(m.group(1)), int(m.group(2))
    return None


cursor = None


def go(r, c):
    """The cursor to (r, c), as each focus event says where it is."""
    global cursor
    if cursor is None:
        events.clear()
        key("Down")  # the first press shows the cursor on the centre cell
        cursor = wait("the focus on the centre cell", focused_place)
    keys = []
    keys += ["Down"] * max(0, r - cursor[0]) + ["Up"] * max(0, cursor[0] - r)
    keys += ["Right"] * max(0, c - cursor[1]) + ["Left"] * max(0, cursor[1] - c)
    if keys:
        events.clear()
        key(*keys)
        wait("the focus on row %d, column %d" % (r, c), lambda: focused_place() == (r, c))
    cursor = (r, c)


def neighbours(r, c):
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            if (dr or dc) and 1 <= r + dr <= rows and 1 <= c + dc <= columns:
                yield r + dr, c + dc


def deduce(cells):
    """Cells certainly safe and certainly mined, from the numbers alone."""
    safe, mines = set(), set()
    constraints = []
    for (r, c), n in cells.items():
        if not n.isdigit():
            continue
        closed = {p for p in neighbours(r, c) if cells[p] == T["closed"]}
        flags = sum(1 for p in neighbours(r, c) if cells[p] == T["flag"])
        if closed:
            constraints.append((frozenset(closed), int(n) - flags))
    for closed, need in constraints:
        if need == 0:
            safe |= closed
        elif need == len(closed):
            mines |= closed
    for a, na in constraints:  # a subset's mines tell the rest of the larger set
        for b, nb in constraints:
            if a < b:
                if na == nb:
                    safe |= b - a
                elif nb - na == len(b - a):
                    mines |= b - a
    return safe, mines


def open_cell(r, c):
    go(r, c)
    events.clear()
    key("Return")
    wait("a name change after Enter on row %d, column %d" % (r, c),
         lambda: any(k.endswith("accessible-name") for k, *_ in events))


def flag_cell(r, c):
    go(r, c)
    events.clear()
    key("f")
    wait("the flag on row %d, column %d" % (r, c), lambda: name(r, c) == T["flag"] or None)


def victory_window():
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == T["title"]:
            return child
    return None


# The first Enter opens the centre cell: the safe first press is on.
open_cell(4, 4)
if not any(re.match(T["opened"], n or "") for k, n, _, r in events if r == "status bar"):
    fail("the first region was not announced with its count")

# A pause: the panel says so, and goes when the game resumes.
key("p")
wait("the pause panel", lambda: find(frame, "panel", T["pause"]))
key("p")
wait("the pause panel to go", lambda: find(frame, "panel", T["pause"]) is None)

found_mines = set()
while not victory_window():
    cells = board()
    safe, mines = deduce(cells)
    safe = {p for p in safe if cells[p] == T["closed"]}
    mines = {p for p in mines if cells[p] == T["closed"]}
    if not safe and not mines:
        fail("no cell can be told safe from the names read:\n" + "\n".join(
            " ".join(cells[(r, c)][:2] for c in range(1, columns + 1))
            for r in range(1, rows + 1)))
    for p in sorted(mines):
        flag_cell(*p)
        found_mines.add(p)
        if victory_window():
            break
    for p in sorted(safe):
        if victory_window():
            break
        open_cell(*p)

won = wait("the victory window", victory_window)
if not any(re.match(T["victory"], n or "") for k, n, _, r in events if r == "status bar"):
    fail("the win was not announced: %r" % [e for e in events if e[3] == "status bar"])
labels = [n.name for n in walk(won) if n.getRoleName() == "label"]
if T["axis"] not in labels:
    fail("the mines axis is not one word: %r" % labels)
if not any(re.match("^" + T["seconds"].replace("%d", r"\d+") + "$", n) for n in labels):
    fail("the game's time is not read with its unit: %r" % labels)
chart = find(won, "chart", T["chart"])
if chart is None or not chart.description.startswith(T["chart_words"]):
    fail("the chart is not described in words")
ok = find(won, "push button", "OK")
ok.queryAction().doAction(0)
wait("the victory window to close", lambda: victory_window() is None)
if T["mines_left"] % 0 not in [n.name for n in walk(frame) if n.getRoleName() == "label"]:
    fail("the mines counter does not read %r after the win" % (T["mines_left"] % 0))

# The same board again by the face's press action; a mine opened is announced once.
face.queryAction().doAction(0)
wait("a new board", lambda: all(v == T["closed"] for v in board().values()))
cursor = None
open_cell(4, 4)
mine = sorted(found_mines)[0]
go(*mine)
events.clear()
key("Return")
wait("the loss announcement",
     lambda: any(n == T["loss"] for k, n, _, r in events if r == "status bar"))
if sum(1 for k, n, _, r in events if r == "status bar" and n == T["loss"]) != 1:
    fail("the loss was announced more than once")
if name(*mine) != T["exploded"]:
    fail("the opened mine reads %r" % name(*mine))
others = [p for p in found_mines if p != mine]
if others and name(*others[0]) != T["mine"]:
    fail("another mine reads %r after the loss" % name(*others[0]))
print("screen reader (%s): won, lost, every text read" % sys.argv[1])
