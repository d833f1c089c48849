#!/usr/bin/env python3
"""A monkey on the real program under Xvfb: random clicks and keys, the level items through the
menu's access keys, the dialogs opened, filled and closed, for a bounded time. The program must
never die or hang, must quit on Ctrl+Q within a few seconds, and leave a valid game.ini.

Usage (inside an X server): monkey.py BUILD_DIR [--seconds 60] [--seed N]
The program runs from a copy of BUILD_DIR/mirvak and BUILD_DIR/wav in a temporary folder.
"""
import argparse
import ctypes
import ctypes.util
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN_TITLE = "Мирвак"
DIALOG_TITLE = "Размер игрового поля"


class Fail(Exception):
    pass


class X:
    """Fast pointer and key events through the XTest extension."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.t = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        for f in ("XTestFakeMotionEvent",):
            getattr(self.t, f).argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_int, ctypes.c_ulong]
        for f in ("XTestFakeButtonEvent", "XTestFakeKeyEvent"):
            getattr(self.t, f).argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        self.d = self.x.XOpenDisplay(None)
        if not self.d:
            raise Fail("cannot open the display")

    def click(self, x, y, button):
        self.t.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        self.t.XTestFakeButtonEvent(self.d, button, 1, 0)
        self.t.XTestFakeButtonEvent(self.d, button, 0, 0)
        self.x.XSync(self.d, 0)

    def key(self, *names):
        codes = [self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(n.encode())) for n in names]
        for c in codes:
            self.t.XTestFakeKeyEvent(self.d, c, 1, 0)
        for c in reversed(codes):
            self.t.XTestFakeKeyEvent(self.d, c, 0, 0)
        self.x.XSync(self.d, 0)


def xdotool(*args, check=False):
    r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10)
    if check and r.returncode != 0:
        raise Fail("xdotool %s: %s" % (" ".join(args), r.stderr.strip()))
    return r.stdout


def windows():
    """The visible named windows of the display, oldest first, as (id, title)."""
    found = []
    for wid in xdotool("search", "--onlyvisible", "--name", ".").split():
        title = xdotool("getwindowname", wid).strip()
        if title:
            found.append((wid, title))
    return found


def geometry(wid):
    for _ in range(20):
        r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True,
                           text=True, timeout=10)
        g = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        if all(k in g for k in ("X", "Y", "WIDTH", "HEIGHT")):
            return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])
        time.sleep(0.05)
    raise Fail("no geometry for window %s: %s" % (wid, r.stderr.strip()))


class Monkey:
    def __init__(self, build, seconds, seed):
        self.rng = random.Random(seed)
        self.seconds = seconds
        self.seed = seed
        self.dir = tempfile.mkdtemp(prefix="mirvak-monkey.")
        shutil.copy2(os.path.join(build, "mirvak"), self.dir)
        if os.path.isdir(os.path.join(build, "wav")):
            shutil.copytree(os.path.join(build, "wav"), os.path.join(self.dir, "wav"))
        self.x = X()
        self.counts = {}
        self.proc = None
        self.main = None
        self.actions = 0
        self.trace = []

    def count(self, what, n=1):
        self.counts[what] = self.counts.get(what, 0) + n
        self.trace.append(what)
        del self.trace[:-30]

    def start(self):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.stderr = open(os.path.join(self.dir, "stderr.log"), "w")
        self.proc = subprocess.Popen([os.path.join(self.dir, "mirvak"), "--seed", str(self.seed)],
                                     cwd=self.dir, env=env, stdout=subprocess.DEVNULL,
                                     stderr=self.stderr)
        for _ in range(100):
            ids = xdotool("search", "--onlyvisible", "--name", "^%s$" % MAIN_TITLE).split()
            if ids:
                self.main = ids[0]
                break
            time.sleep(0.1)
        else:
            raise Fail("the game window did not appear")
        self.focus(self.main)
        # The first start plays the beginner's board: 221 pixels of drawing area under the menu.
        self.menu_height = geometry(self.main)[3] - 221

    def focus(self, wid):
        xdotool("windowfocus", "--sync", wid)
        time.sleep(0.05)

    def alive(self):
        if self.proc.poll() is not None:
            raise Fail("the game died with status %s" % self.proc.returncode)
        ids = xdotool("search", "--onlyvisible", "--name", "^%s$" % MAIN_TITLE).split()
        if not ids:
            raise Fail("the main window is gone or lost its title")
        if self.main not in ids:
            self.main = ids[-1]
            self.count("main window found anew")

    def others(self):
        ids = xdotool("search", "--onlyvisible", "--name", ".").split()
        if ids == [self.main]:
            return []  # the common case, in one call
        return [(w, t) for w, t in windows() if w != self.main]

    def fill_dialog(self, wid):
        """Types entries into the three boxes and leaves by OK, Отмена or the close box."""
        def entry():
            r = self.rng.random()
            if r < 0.6:
                return str(self.rng.choice([0, 1, 2, 3, 8, 9, 16, 24, 25, 30, 31, 99, 360, 32767]))
            if r < 0.8:
                return str(self.rng.randint(0, 1000))
            return self.rng.choice(["", " ", "-1", "2.5", "32768", "abc", "1e3", " 7 ", "٣"])
        self.focus(wid)
        for access in ("Cyrillic_ve", "Cyrillic_sha", "Cyrillic_che"):
            xdotool("key", "alt+" + access)
            xdotool("key", "ctrl+a", "BackSpace")
            text = entry()
            if text:
                xdotool("type", "--delay", "1", text)
            self.count("dialog entries")
        how = self.rng.random()
        if how < 0.6:
            xdotool("key", "Tab")  # from the mines box on to OK
            xdotool("key", "space")
        elif how < 0.8:
            xdotool("key", "Tab", "Tab")
            xdotool("key", "space")
        else:
            subprocess.run([sys.executable, os.path.join(HERE, "xclose.py"), wid], timeout=10)

    def close_modals(self, tries=8):
        """Closes every window above the main one, in a random way where it may."""
        for _ in range(tries):
            others = self.others()
            if not others:
                self.focus(self.main)
                return
            wid, title = others[-1]
            self.count("modal windows met")
            if title == DIALOG_TITLE and len([o for o in others if o[1] == DIALOG_TITLE]) == 1:
                self.fill_dialog(wid)
            else:
                self.focus(wid)
                way = self.rng.choice(["Return", "Escape", "space", "close"])
                if way == "close":
                    subprocess.run([sys.executable, os.path.join(HERE, "xclose.py"), wid],
                                   timeout=10)
                else:
                    self.x.key(way)
            time.sleep(0.15)
        left = self.others()
        if left:
            for wid, _ in left:
                subprocess.run([sys.executable, os.path.join(HERE, "xclose.py"), wid], timeout=10)
            time.sleep(0.5)
            if self.others():
                raise Fail("a window would not close: %s" % self.others())
        self.focus(self.main)

    def menu(self):
        """A level item, the field size dialog, the sound dialog or the about box, by keys."""
        choice = self.rng.random()
        if choice < 0.6:
            xdotool("key", "alt+Cyrillic_i")
            time.sleep(0.05)
            item = self.rng.choice(["Cyrillic_o", "Cyrillic_el", "Cyrillic_pe", "Cyrillic_de"])
            xdotool("key", item)
            self.count("level items")
        elif choice < 0.75:
            xdotool("key", "alt+Cyrillic_i")
            time.sleep(0.05)
            xdotool("key", "Down", "Down", "Down", "Down", "Down", "Return")  # Звук
            self.count("sound dialog")
        elif choice < 0.9:
            xdotool("key", "alt+Cyrillic_es")
            time.sleep(0.05)
            xdotool("key", "Cyrillic_o")
            self.count("about box")
        else:
            xdotool("key", "alt+Cyrillic_i")
            time.sleep(0.05)
            xdotool("key", "Escape")
            self.count("menu opened and left")
        time.sleep(0.2)
        self.close_modals()
        # A menu whose item key went astray stays open over the board, where the next click
        # could choose Выход: leave it.
        self.x.key("Escape")
        self.x.key("Escape")
        self.close_modals()

    def answers(self):
        """The event loop still runs: the beginner's item resizes the window within 3 s."""
        for attempt in range(2):
            # A menu opened by a click on the menu bar would eat the keys: leave it first.
            self.x.key("Escape")
            self.x.key("Escape")
            self.close_modals()
            xdotool("key", "alt+Cyrillic_i")
            time.sleep(0.05)
            xdotool("key", "Cyrillic_o")
            deadline = time.time() + 3
            while time.time() < deadline:
                if geometry(self.main)[2] == 199:
                    self.count("answer checks")
                    return
                time.sleep(0.05)
            self.count("answer checks repeated")
        raise Fail("the game does not answer: no beginner's board 3 s after choosing it, twice")

    def run(self):
        self.start()
        end = time.time() + self.seconds
        last_check = time.time()
        gx, gy, gw, gh = geometry(self.main)
        while time.time() < end:
            r = self.rng.random()
            if r < 0.86:
                # Anywhere on the drawing area, its edges included; not the menu bar, where a
                # click opens a menu that a later click could end the program from.
                x = gx + self.rng.randint(-3, gw + 3)
                y = gy + self.rng.randint(self.menu_height, gh + 3)
                x = max(gx, min(gx + gw - 1, x))
                y = max(gy + self.menu_height, min(gy + gh - 1, y))
                button = self.rng.choice([1, 1, 1, 3, 3, 2])
                self.x.click(x, y, button)
                self.count("clicks")
            elif r < 0.94:
                self.x.key("space")
                self.count("keys")
            elif r < 0.97:
                self.x.key("F2")
                self.count("keys")
            elif r < 0.99:
                self.x.key(self.rng.choice(["a", "Return", "Escape", "Tab", "1"]))
                self.count("keys")
            else:
                self.menu()
                gx, gy, gw, gh = geometry(self.main)
            self.actions += 1
            # A won game opens the victory window; it, or anything else, is closed here. Until
            # then the clicks and keys only meet a blocked window, which is a case worth having.
            if self.actions % 60 == 0:
                self.close_modals()
                gx, gy, gw, gh = geometry(self.main)
            if time.time() - last_check > 5:
                self.alive()
                self.answers()
                gx, gy, gw, gh = geometry(self.main)
                last_check = time.time()
        self.alive()
        self.close_modals()
        self.focus(self.main)
        started = time.time()
        self.x.key("Control_L", "q")
        try:
            status = self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Fail("Ctrl+Q did not end the game within 5 s")
        if status != 0:
            raise Fail("the game ended with status %d" % status)
        self.count("seconds to quit", 0)
        self.quit_time = time.time() - started
        self.check_ini()

    def check_ini(self):
        path = os.path.join(self.dir, "game.ini")
        with open(path, "rb") as f:
            data = f.read()
        lines = data.split(b"\r\n")
        if len(lines) != 6 or lines[-1] != b"" or not all(re.fullmatch(rb"-?[0-9]+", l) for l in lines[:5]):
            raise Fail("game.ini is not five lines ending CR LF: %r" % data)
        scheme, level, height, width, mines = (int(l) for l in lines[:5])
        if not (0 <= scheme <= 2 and 1 <= level <= 4 and 1 <= height <= 24 and 1 <= width <= 30
                and 0 <= mines <= height * width // 2):
            raise Fail("game.ini holds values the game's own commands cannot make: %r" % data)
        self.ini = data


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build")
    p.add_argument("--seconds", type=float, default=60)
    p.add_argument("--seed", type=int, default=int(os.environ.get("MIRVAK_MONKEY_SEED", "0")) or
                   int(time.time()) % 100000)
    a = p.parse_args()
    m = Monkey(os.path.abspath(a.build), a.seconds, a.seed)
    try:
        m.run()
    except Exception as e:  # a failure of any kind is reported with the seed that made it
        print("monkey FAILED (seed %d, MIRVAK_MONKEY_SEED=%d to repeat): %s" % (a.seed, a.seed, e),
              file=sys.stderr)
        if m.proc and m.proc.poll() is None:
            m.proc.kill()
        elif m.proc:
            print("the game had ended with status %s" % m.proc.returncode, file=sys.stderr)
        try:
            with open(os.path.join(m.dir, "stderr.log")) as f:
                sys.stderr.write(f.read()[-3000:])
        except OSError:
            pass
        print("the last actions: %s" % ", ".join(m.trace), file=sys.stderr)
        print("the program's folder is kept: %s" % m.dir, file=sys.stderr)
        return 1
    events = sum(v for k, v in m.counts.items() if k in ("clicks", "keys", "level items",
                                                          "sound dialog", "about box",
                                                          "menu opened and left", "dialog entries"))
    print("monkey (seed %d): %d events in %.0f s: %s; quit in %.1f s; game.ini %r" %
          (a.seed, events, a.seconds, ", ".join("%s %d" % kv for kv in sorted(m.counts.items())
                                                if kv[1]), m.quit_time, m.ini))
    shutil.rmtree(m.dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
