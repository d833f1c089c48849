#!/usr/bin/env python3
"""A monkey on the real program under Xvfb: random clicks and keys on small boards it can win,
and every item of the game's menus chosen by its caption (the keys from mirvak_menu_keys), each
dialog that opens filled and closed, for a bounded time. It plays as a player does, with no
--seed: wins are recorded, the name window asks, the statistics count, the hint and F3 run.
The program must never die, hang or report a sanitizer error, must quit on Ctrl+Q within a few
seconds, and leave a valid game.ini and no file of its own set aside as damaged.

Usage (inside an X server): monkey.py BUILD_DIR [--seconds 60] [--seed N] [--tools DIR]
The program runs from a copy of BUILD_DIR/mirvak and BUILD_DIR/wav in a temporary folder; the
menu keys and the geometry come from the tools of DIR (BUILD_DIR unless told). --seed repeats
the monkey's own choices; the game's boards are its own.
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
NUMBER_TITLE = "Номер поля"
NAME_TITLE = "Новый рекорд"
RECORDS_TITLE = "Рекорды"
VICTORY_TITLE = "Примите поздравления !!!"
# The window each item opens, to know it was reached; the other items change the game itself.
OPENS = {
    ("Игра", "Другой"): DIALOG_TITLE,
    ("Игра", "Номер поля"): NUMBER_TITLE,
    ("Игра", "Рекорды"): RECORDS_TITLE,
    ("Игра", "Звук"): "Настройка Звуа",
    ("Справка", "Как играть"): "Как играть",
    ("Справка", "О программе"): "О программе 'Мирвак'",
}
# Never chosen: it ends the game, which the end does by Ctrl+Q.
LEFT_OUT = {("Игра", "Выход")}
# The board the game starts on: 3 × 2 with one mine, won by a few presses.
START_INI = b"1\r\n4\r\n2\r\n3\r\n1\r\n"
SANITIZER = re.compile(r"ERROR: (Address|Leak|Memory|Thread)Sanitizer|runtime error:|"
                       r"SUMMARY: (Address|Undefined|Leak)")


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
    def __init__(self, build, seconds, seed, tools):
        self.rng = random.Random(seed)
        self.tools = tools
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
        self.reached = set()  # the titles of the windows the items opened
        self.seen = set()  # the victory and name windows counted
        self.small_next = False
        self.items = self.menu_items()
        with open(os.path.join(self.dir, "game.ini"), "wb") as f:
            f.write(START_INI)

    def tool(self, name, *args):
        r = subprocess.run([os.path.join(self.tools, name), *args], capture_output=True,
                           text=True, timeout=60, env=dict(os.environ, LANG="C.UTF-8"))
        if r.returncode != 0:
            raise Fail("%s %s: %s" % (name, " ".join(args), r.stderr.strip()))
        return r.stdout

    def menu_items(self):
        """Every item of the game's menus, with the keys that choose it by its caption."""
        items = []
        for line in self.tool(os.path.join("tests", "mirvak_menu_keys"), "--list").splitlines():
            path = tuple(line.split("\t"))
            if path in LEFT_OUT:
                continue
            keys = self.tool(os.path.join("tests", "mirvak_menu_keys"), *path).split()
            items.append((path, keys))
        missing = [p for p in OPENS if p not in [i[0] for i in items]]
        if missing:
            raise Fail("the menus have no item %s" % missing)
        return items

    def count(self, what, n=1):
        self.counts[what] = self.counts.get(what, 0) + n
        self.trace.append(what)
        del self.trace[:-30]

    def start(self):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        self.stderr = open(os.path.join(self.dir, "stderr.log"), "w")
        self.proc = subprocess.Popen([os.path.join(self.dir, "mirvak")], cwd=self.dir, env=env,
                                     stdout=subprocess.DEVNULL, stderr=self.stderr)
        for _ in range(100):
            ids = xdotool("search", "--onlyvisible", "--name", "^%s$" % MAIN_TITLE).split()
            if ids:
                self.main = ids[0]
                break
            time.sleep(0.1)
        else:
            raise Fail("the game window did not appear")
        self.focus(self.main)
        # The drawing area of the start's board, under the menu bar.
        area_height = int(self.tool(os.path.join("tools", "mirvak_geometry"), "area", "3",
                                    "2").split()[1])
        for _ in range(50):  # the window takes its board's size once shown
            self.menu_height = geometry(self.main)[3] - area_height
            if 0 < self.menu_height < 80:
                break
            time.sleep(0.1)
        else:
            raise Fail("no menu bar of a sensible height: %d" % self.menu_height)

    def focus(self, wid):
        xdotool("windowfocus", "--sync", wid)
        time.sleep(0.05)

    def sanitizer_report(self):
        self.stderr.flush()
        with open(os.path.join(self.dir, "stderr.log"), errors="replace") as f:
            m = SANITIZER.search(f.read())
        return m.group(0) if m else None

    def alive(self):
        if self.proc.poll() is not None:
            raise Fail("the game died with status %s" % self.proc.returncode)
        report = self.sanitizer_report()
        if report:
            raise Fail("a sanitizer report: %s" % report)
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

    def fill_dialog(self, wid, small=False):
        """Types entries into the three boxes and leaves by OK, Отмена or the close box; small:
        a board of at most 5 × 5, by OK."""
        def entry():
            r = 0 if small else self.rng.random()
            if r < 0.5:  # a small board, to be won
                return str(self.rng.randint(1, 5))
            if r < 0.7:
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
        how = 0 if small else self.rng.random()
        if how < 0.6:
            xdotool("key", "Tab")  # from the mines box on to OK
            xdotool("key", "space")
        elif how < 0.8:
            xdotool("key", "Tab", "Tab")
            xdotool("key", "space")
        else:
            subprocess.run([sys.executable, os.path.join(HERE, "xclose.py"), wid], timeout=10)

    def fill_number(self, wid):
        """A number typed or pasted, with blanks and a line end at times, or one refused."""
        self.focus(wid)
        r = self.rng.random()
        if r < 0.5:
            text = str(self.rng.choice([0, 1, 7, 999, 2 ** 32, 18446744073709551615,
                                        self.rng.randint(0, 10 ** 12)]))
        elif r < 0.7:
            text = " %d \t" % self.rng.randint(0, 99999)
        else:
            text = self.rng.choice(["-1", "abc", "18446744073709551616", "1 2", "٣"])
        xdotool("type", "--delay", "1", text)
        self.count("board numbers")
        xdotool("key", self.rng.choice(["Return", "Return", "Escape"]))

    def fill_name(self, wid):
        """A name for the record, long or odd at times, or none."""
        self.focus(wid)
        r = self.rng.random()
        if r < 0.6:
            xdotool("key", "ctrl+a", "BackSpace")
            name = self.rng.choice(["Monkey", "Обезьяна", "a" * 40, "  x  ", "'\"%s<b>"])
            xdotool("type", "--delay", "1", name)
        self.count("record names")
        xdotool("key", self.rng.choice(["Return", "Return", "Escape"]))

    def choose(self, path, keys):
        """A menu item by its caption; the window it opens, if it opens one, is waited for."""
        xdotool("key", "--delay", "40", *keys)
        self.count("menu items")
        title = OPENS.get(path)
        if title:
            deadline = time.time() + 5
            while time.time() < deadline:
                if any(t == title for _, t in self.others()):
                    self.reached.add(title)
                    self.count("reached " + title)
                    break
                time.sleep(0.05)
            else:
                self.count("not reached " + title)
        time.sleep(0.1)

    def close_modals(self, tries=8):
        """Closes every window above the main one, in a random way where it may."""
        for _ in range(tries):
            others = self.others()
            if not others:
                self.focus(self.main)
                return
            wid, title = others[-1]
            self.count("modal windows met")
            if title in (VICTORY_TITLE, NAME_TITLE) and wid not in self.seen:
                self.seen.add(wid)
                self.count("window " + title)
            alone = len([o for o in others if o[1] == title]) == 1
            if title == DIALOG_TITLE and alone:
                self.fill_dialog(wid, small=self.small_next)
                self.small_next = False
            elif title == NUMBER_TITLE and alone:
                self.fill_number(wid)
            elif title == NAME_TITLE and alone:
                self.fill_name(wid)
            elif title == RECORDS_TITLE and alone and self.rng.random() < 0.3:
                # Сыграть снова, by its access key (the Latin key of С too, as a player may).
                self.count("records window: play again")
                self.focus(wid)
                xdotool("key", self.rng.choice(["alt+Cyrillic_es", "alt+c"]))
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
        """The next item of the round through every menu item, or a menu opened and left."""
        if self.rng.random() < 0.1:
            xdotool("key", "alt+Cyrillic_i")
            time.sleep(0.05)
            xdotool("key", "Escape")
            self.count("menu opened and left")
        else:
            if not self.round:
                self.round = list(self.items)
                self.rng.shuffle(self.round)
            path, keys = self.round.pop()
            self.choose(path, keys)
            if OPENS.get(path) and OPENS[path] not in self.reached:
                self.round.insert(0, (path, keys))  # once more, later
        time.sleep(0.2)
        self.close_modals()
        # A menu whose item key went astray stays open over the board, where the next click
        # could choose Выход: leave it.
        self.x.key("Escape")
        self.x.key("Escape")
        self.close_modals()
        # Back to a board small enough to win, most times a level made it large.
        if geometry(self.main)[2] > 199 and self.rng.random() < 0.7:
            self.small_next = True
            self.choose(("Игра", "Другой"), dict(self.items)[("Игра", "Другой")])
            time.sleep(0.2)
            self.close_modals()
            self.small_next = False

    def answers(self):
        """The event loop still runs: О программе opens within 3 s (whatever the board's zoom)."""
        keys = self.tool(os.path.join("tests", "mirvak_menu_keys"), "Справка",
                         "О программе").split()
        for attempt in range(2):
            # A menu opened by a click on the menu bar would eat the keys: leave it first.
            self.x.key("Escape")
            self.x.key("Escape")
            self.close_modals()
            xdotool("key", "--delay", "40", *keys)
            deadline = time.time() + 3
            while time.time() < deadline:
                if any(t == OPENS[("Справка", "О программе")] for _, t in self.others()):
                    self.count("answer checks")
                    self.close_modals()
                    return
                time.sleep(0.05)
            self.count("answer checks repeated")
        raise Fail("the game does not answer: no О программе 3 s after choosing it, twice")

    def session(self, until, item_every):
        """One run of the program, from its start on the small board to until."""
        self.start()
        last_check = time.time()
        last_item = time.time()
        gx, gy, gw, gh = geometry(self.main)
        while time.time() < until:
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
            elif r < 0.98:
                # The hint, the board again, pause, the cursor keys and a few that mean nothing.
                self.x.key(self.rng.choice(["h", "F3", "p", "f", "Left", "Down", "Return", "a",
                                            "Escape", "Tab", "1"]))
                self.count("keys")
            if r >= 0.98 or time.time() - last_item > item_every:
                self.menu()
                last_item = time.time()
                gx, gy, gw, gh = geometry(self.main)
            self.actions += 1
            # A won game opens the victory window; it, or anything else, is closed here. Until
            # then the clicks and keys only meet a blocked window, which is a case worth having.
            if self.actions % 20 == 0:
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

    def end_session(self, how):
        """Ends the program by Ctrl+Q, or by SIGTERM as a session's end does; it must end well
        and promptly, its statistics and records written."""
        started = time.time()
        if how == "kill":
            self.proc.terminate()
        else:
            self.x.key("Control_L", "q")
        try:
            status = self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise Fail("%s did not end the game within 10 s" % how)
        if status != 0:
            raise Fail("the game ended with status %d (%s)" % (status, how))
        self.count("ends by " + how)
        self.quit_time = time.time() - started
        report = self.sanitizer_report()
        if report:
            raise Fail("a sanitizer report: %s" % report)
        self.stderr.close()
        os.rename(os.path.join(self.dir, "stderr.log"),
                  os.path.join(self.dir, "stderr-%d.log" % self.counts["ends by " + how]))
        self.check_ini()
        self.check_files()

    def run(self):
        self.round = []
        end = time.time() + self.seconds
        # An item each second and a half: the whole round well within the time.
        item_every = max(0.5, min(1.5, self.seconds / (2.0 * len(self.items))))
        # Sessions of about 12 s, each back on the small board (a level item leaves a board of
        # 10 mines at least): wins come, the files are read again at each start.
        while True:
            until = min(end, time.time() + 12)
            self.session(until, item_every)
            if until >= end:
                break
            self.end_session(self.rng.choice(["ctrl+q", "kill"]))
            with open(os.path.join(self.dir, "game.ini"), "wb") as f:
                f.write(START_INI)
        self.end_session("ctrl+q")
        never = sorted(set(OPENS.values()) - self.reached)
        if never:
            raise Fail("never reached by its menu item: %s" % ", ".join(never))

    def check_files(self):
        """The game never sets its own files aside: they always read back."""
        bad = [n for n in os.listdir(self.dir) if ".bad" in n or n.endswith(".tmp")]
        if bad:
            raise Fail("files set aside or left behind: %s" % bad)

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
    p.add_argument("--tools", help="the build folder of mirvak_menu_keys and mirvak_geometry")
    a = p.parse_args()
    try:
        m = Monkey(os.path.abspath(a.build), a.seconds, a.seed,
                   os.path.abspath(a.tools or a.build))
    except Fail as e:
        print("monkey FAILED before it began: %s" % e, file=sys.stderr)
        return 1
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
    events = sum(v for k, v in m.counts.items() if k in ("clicks", "keys", "menu items",
                                                          "menu opened and left", "dialog entries",
                                                          "board numbers", "record names"))
    print("monkey (seed %d): %d events in %.0f s: %s; quit in %.1f s; game.ini %r" %
          (a.seed, events, a.seconds, ", ".join("%s %d" % kv for kv in sorted(m.counts.items())
                                                if kv[1]), m.quit_time, m.ini))
    shutil.rmtree(m.dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
