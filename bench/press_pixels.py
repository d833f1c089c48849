#!/usr/bin/env python3
"""From a press to its pixels on the X server's screen, the game against a bare Qt window
(bench/empty_window.cpp with a press of its own), under an X server (run it inside
tools/xvfb-run.sh).

Both programs run side by side on a 30 × 16 board's drawing area, sound scheme 0. Each press
goes through XTest; the clock is stamped when the X server has taken it (XSync), and the pixels
are then read back from the server (XGetImage, in a loop without pauses) until the part that
press changes shows:
- "one cell": a right press on cell (1, 1) (a flag, then off again), the bare window repainting
  the 16 × 16 square under it; the cell's pixels are watched;
- "activating": the same press while another window holds the focus, the focus given to the
  window with the press, as a window manager does at a click (Xvfb has none);
- "largest region": on a board of 10 mines with the safe first press, F2 and then a left press
  in the corner, which opens most of the board; the bare window repaints all of its drawing
  area; a window that a won game opens is closed with Escape; a line across the board's bottom row is watched, the last that a picture sent in parts
  reaches.
Rounds take the programs in a new order each time; medians are reported.
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402  (game_folder, area, find_window)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
ZPIXMAP, ALL_PLANES, REVERT_TO_PARENT = 2, 0xFFFFFFFF, 2
F2, ESCAPE = 68, 9  # the key codes of an evdev keyboard
W, H = 30, 16


class Display:
    def __init__(self):
        self.d = x11.XOpenDisplay(None)
        if not self.d:
            raise RuntimeError("no X display")
        root = x11.XDefaultRootWindow(self.d)
        # Another program's window, to hold the focus between the activating presses.
        self.other = x11.XCreateSimpleWindow(self.d, root, 1200, 980, 20, 20, 0, 0, 0)
        x11.XMapWindow(self.d, self.other)
        x11.XSync(self.d, 0)

    def pixels(self, window, x, y, w, h):
        image = x11.XGetImage(self.d, window, x, y, w, h, ALL_PLANES, ZPIXMAP)
        if not image:
            raise RuntimeError("the window's pixels could not be read")
        im = image.contents
        data = ctypes.string_at(im.data, im.bytes_per_line * im.height)
        x11.XFree(im.data)
        x11.XFree(image)
        return data

    def move(self, window, x, y):
        x11.XMoveWindow(self.d, window, x, y)
        x11.XSync(self.d, 0)

    def focus(self, window):
        x11.XSetInputFocus(self.d, window, REVERT_TO_PARENT, 0)
        x11.XSync(self.d, 0)

    def key(self, code):
        xtst.XTestFakeKeyEvent(self.d, code, 1, 0)
        xtst.XTestFakeKeyEvent(self.d, code, 0, 0)
        x11.XSync(self.d, 0)

    def press(self, x, y, button, focus=None):
        """A click at the screen's pixel; with focus, that window takes the focus first. The
        time is taken as the press goes out: the program may answer before a round trip."""
        xtst.XTestFakeMotionEvent(self.d, 0, x, y, 0)
        x11.XSync(self.d, 0)
        sent = time.monotonic_ns()
        if focus:
            x11.XSetInputFocus(self.d, focus, REVERT_TO_PARENT, 0)
        xtst.XTestFakeButtonEvent(self.d, button, 1, 0)
        xtst.XTestFakeButtonEvent(self.d, button, 0, 0)
        x11.XFlush(self.d)
        return sent

    def wait_change(self, window, rect, before, seconds=5.0):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.pixels(window, *rect) != before:
                return time.monotonic_ns()
        raise RuntimeError("the press showed nothing within %.0f s" % seconds)


class Program:
    def __init__(self, name, cmd, env, cwd, display, at):
        self.name = name
        self.p = subprocess.Popen(cmd, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.window = int(startup.find_window(self.p.pid), 0)
        self.x, self.y = at
        display.move(self.window, *at)
        time.sleep(0.5)
        # The drawing area is the window below its menu bar.
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(self.window)],
                             capture_output=True, text=True, check=True).stdout
        geometry = dict(line.split("=") for line in out.split())
        self.menu = int(geometry["HEIGHT"]) - self.area_height

    def dismiss(self, display):
        """Closes with Escape a window the press opened beside the main one (a won game's)."""
        for _ in range(20):
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                  str(self.p.pid)], capture_output=True, text=True).stdout
            others = [int(w) for w in out.split() if int(w) != self.window]
            if not others:
                return
            for w in others:
                display.focus(w)
                display.key(ESCAPE)
            time.sleep(0.1)

    def close(self):
        self.p.terminate()
        self.p.wait(5)


def measure(display, program, case, cell):
    """One press of the case: milliseconds from the press to its pixels."""
    win = program.window
    cx, cy = cell
    if case == "largest":
        display.focus(win)
        display.key(F2)
        time.sleep(0.2)  # the new game's repaint
        watch = (0, program.menu + program.bottom, program.area_width, 1)
        before = display.pixels(win, *watch)
        sent = display.press(program.x + cx, program.y + program.menu + cy, 1)
    else:
        focus = None
        if case == "activating":
            display.focus(display.other)
            time.sleep(0.5)  # Qt takes a window's deactivation after a pause of its own
            focus = win
        else:
            display.focus(win)
            time.sleep(0.05)
        watch = (cx - 4, program.menu + cy - 4, 8, 8)
        before = display.pixels(win, *watch)
        sent = display.press(program.x + cx, program.y + program.menu + cy, 3, focus)
    seen = display.wait_change(win, watch, before)
    time.sleep(0.1)  # what else the press repaints, before the next one
    if case == "largest":
        program.dismiss(display)
    return (seen - sent) / 1e6


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--rounds", type=startup.positive, default=15)
    ap.add_argument("--cases", default="one cell,activating,largest",
                    help="which of the cases, comma-separated")
    ap.add_argument("--programs", default="game,empty,empty without shared memory",
                    help="which of the programs, comma-separated")
    ap.add_argument("--json")
    args = ap.parse_args()
    area_w, area_h = startup.area(args.build, W, H)
    corner = subprocess.run([os.path.join(args.build, "tools", "mirvak_geometry"), "centre",
                             "1", "1"], check=True, capture_output=True, text=True).stdout
    cell = tuple(int(n) for n in corner.split())
    far = subprocess.run([os.path.join(args.build, "tools", "mirvak_geometry"), "centre",
                          str(W), str(H)], check=True, capture_output=True, text=True).stdout
    Program.bottom = int(far.split()[1])  # the middle of the board's bottom row
    empty = os.path.join(args.build, "bench", "mirvak_empty_window")
    env = dict(os.environ)
    env.pop("MIRVAK_REPORT_FIRST_FRAME", None)
    display = Display()
    folders = [startup.game_folder(args.build, 0, 4, W, H, 10, safe_first_press=True)]
    results = {}
    try:
        for case in args.cases.split(","):
            mode = "area" if case == "largest" else "cell"
            # The bare window twice: as Qt sends its pictures by default (through X shared
            # memory), and through the connection, as the game sends those of the boards the
            # dialogs make (for its clock's wake-ups).
            cases = {
                "game": ([os.path.join(folders[0], "mirvak")], env, folders[0], (0, 0)),
                "empty": ([empty, f"{area_w}x{area_h}", mode], env, None, (640, 0)),
                "empty without shared memory": ([empty, f"{area_w}x{area_h}", mode],
                                                dict(env, QT_XCB_NO_MITSHM="1"), None,
                                                (640, 480)),
            }
            programs = {}
            for name, (cmd, penv, cwd, at) in cases.items():
                if name not in args.programs.split(","):
                    continue
                Program.area_width, Program.area_height = area_w, area_h
                programs[name] = Program(name, cmd, penv, cwd, display, at)
            try:
                order = list(programs)
                shuffle = random.Random(20270104)
                for name in order:  # warm up; not counted
                    measure(display, programs[name], case, cell)
                for i in range(args.rounds):
                    shuffle.shuffle(order)
                    for name in order:
                        results.setdefault(f"{name} {case}", []).append(
                            measure(display, programs[name], case, cell))
                print(f"{case}: {args.rounds} rounds", file=sys.stderr)
            finally:
                for p in programs.values():
                    p.close()
    finally:
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
    summary = {name: {"median_ms": statistics.median(v), "min_ms": min(v), "runs": len(v)}
               for name, v in results.items()}
    text = json.dumps(summary, indent=2, ensure_ascii=False)
    if args.json:
        with open(args.json, "w") as f:
            f.write(text)
    else:
        print(text)


if __name__ == "__main__":
    main()
