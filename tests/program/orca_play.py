#!/usr/bin/env python3
"""A blind player: plays the running game by keys alone and knows only what Orca said.

Reads the file speech-dispatcher writes each utterance to, presses a key, polls the file for
what the key made Orca say, and checks it: an arrow says the cell and its row and column once,
Enter the opened cell or the size of the region, F the flag, the question mark and the closed
cell, H the hinted cell and the hint, P the pause and its end, M the sound, F2 the new game.
Wins the board with a deduction of its own from the cells it heard, then loses a new game on a
mine it deduced, and checks the loss names that cell.

Usage: orca_play.py LANGUAGE WINDOW_ID SPOKEN_FILE   (LANGUAGE ru or en)
"""
import re
import subprocess
import sys
import time

TEXTS = {
    "ru": {
        "place": r"строка (\d+), столбец (\d+)", "closed": "закрыта", "flag": "флаг",
        "question": "вопрос", "empty": "пусто", "opened": r"Открыто клеток: (\d+)",
        "loss": r"Мина\. Игра проиграна: строка (\d+), столбец (\d+)",
        "victory": r"Победа: \d+,\d с", "pause": "Пауза", "resume": "P или щелчок — продолжить",
        "continues": "Игра продолжается", "sound_off": "Звук выключен", "sound_on": "Звук включён",
        "new_game": "Новая игра: 8 × 8, мин: 10", "hint": r"Подсказка: безопасна клетка в строке (\d+), столбце (\d+)",
        "hint_any": r"(Подсказка|Нужна догадка)",
        "victory_window": "Примите поздравления !!!",
        "victory_lines": ["История", "История", "Все", "Мины", "0", "Время", r"\d+ с\b"],
        "not_forced": r"Ход не был вынужден: безопасной была, например, клетка в строке \d+, столбце \d+",
    },
    "en": {
        "place": r"row (\d+), column (\d+)", "closed": "closed", "flag": "flag",
        "question": "question mark", "empty": "empty", "opened": r"Cells opened: (\d+)",
        "loss": r"A mine\. Game lost: row (\d+), column (\d+)",
        "victory": r"Victory: \d+\.\d s", "pause": "Pause", "resume": "P or a click to resume",
        "continues": "The game goes on", "sound_off": "Sound off", "sound_on": "Sound on",
        "new_game": "New game: 8 × 8, mines: 10", "hint": r"Hint: the cell in row (\d+), column (\d+) is safe",
        "hint_any": r"(Hint|A guess is needed)",
        "victory_window": "Congratulations!!!",
        "victory_lines": ["History", "History", "All", "Mines", "0", "Time", r"\d+ s\b"],
        "not_forced": r"The press was not forced: the cell in row \d+, column \d+, for one, was safe",
    },
}
LANG, WINDOW, SPOKEN = sys.argv[1], sys.argv[2], sys.argv[3]
T = TEXTS[LANG]
ROWS = COLUMNS = 8
START = time.time()
STATES = {T["closed"]: "closed", T["flag"]: "flag", T["question"]: "question", T["empty"]: 0}


def fail(message, heard=None):
    print("FAIL (%s, %.1f s): %s" % (LANG, time.time() - START, message), file=sys.stderr)
    if heard is not None:
        print("heard: %r" % heard, file=sys.stderr)
    sys.exit(1)


class Ear:
    """What Orca said since the last key."""

    def __init__(self):
        self.offset = 0

    def skip(self):
        with open(SPOKEN, "rb") as f:
            self.offset = len(f.read())

    def new(self):
        with open(SPOKEN, "rb") as f:
            return f.read()[self.offset:].decode("utf-8", "replace")

    def press(self, key, what, check, seconds=3):
        """Presses key, then polls until check(text) holds for what was said since."""
        self.skip()
        subprocess.run(["xdotool", "key", key], check=True)
        end = time.time() + seconds
        while time.time() < end:
            text = self.new()
            result = check(text)
            if result:
                return text, result
            time.sleep(0.02)
        fail("after %s, Orca never said %s" % (key, what), self.new())


ear = Ear()


def flat(text):
    """Orca speaks a sentence of several parts as several utterances, a line each."""
    return " ".join(l.strip() for l in text.splitlines() if l.strip())


def lines(text):
    return [l.strip().rstrip(".").strip() for l in text.splitlines() if l.strip()]


def state_of(word):
    if word in STATES:
        return STATES[word]
    if re.fullmatch(r"[1-8]", word):
        return int(word)
    return None


class Board:
    def __init__(self):
        self.known = {}  # (row, column) -> "closed", "flag", "question" or the number (0 empty)
        self.cursor = None
        self.stale = set()  # closed cells a region may have opened since they were heard

    def neighbours(self, r, c):
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if (dr or dc) and 1 <= r + dr <= ROWS and 1 <= c + dc <= COLUMNS:
                    yield r + dr, c + dc

    def heard_cell(self, text, where):
        """The state and place an arrow (or a hint) made Orca say: the place once, one state."""
        said = lines(text)
        places = [i for i, l in enumerate(said) if re.fullmatch(T["place"], l)
                  or re.match(T["place"] + r"(\.|$)", l)]
        if len(places) != 1:
            fail("%s: the place was said %d times" % (where, len(places)), text)
        r, c = (int(g) for g in re.match(T["place"], said[places[0]]).groups())
        states = [state_of(l) for l in said[:places[0]] if state_of(l) is not None]
        if len(states) != 1:
            fail("%s: %d cell states before the place (the whole row?)" % (where, len(states)), text)
        self.known[(r, c)] = states[0]
        self.stale.discard((r, c))
        self.cursor = (r, c)
        return r, c

    def arrow(self, key):
        r, c = self.cursor if self.cursor else (0, 0)
        dr, dc = {"Up": (-1, 0), "Down": (1, 0), "Left": (0, -1), "Right": (0, 1)}[key]
        want = (r + dr, c + dc) if self.cursor else None
        text, _ = ear.press(key, "the cell's place", lambda t: re.search(T["place"], flat(t)))
        got = self.heard_cell(text, key)
        if want and got != want:
            fail("%s from %s went to %s" % (key, (r, c), got), text)

    def go(self, target):
        while self.cursor != target:
            r, c = self.cursor
            tr, tc = target
            if r != tr:
                self.arrow("Down" if tr > r else "Up")
            else:
                self.arrow("Right" if tc > c else "Left")

    def enter(self):
        """Opens the cursor's cell; returns "won", "lost", "region" or "cell"."""
        def said(t):
            if re.search(T["victory"], flat(t)):
                return "won"
            if re.search(T["loss"], flat(t)):
                return "lost"
            if re.search(T["opened"], flat(t)):
                return "region"
            for l in lines(t):
                if isinstance(state_of(l), int):
                    return "cell"
            return None
        text, result = ear.press("Return", "what the press opened", said)
        if result == "cell":
            number = [state_of(l) for l in lines(text) if isinstance(state_of(l), int)][0]
            self.known[self.cursor] = number
        elif result == "region":
            self.known[self.cursor] = 0
            self.stale |= {p for p, s in self.known.items() if s == "closed"}
        elif result == "lost":
            r, c = (int(g) for g in re.search(T["loss"], flat(text)).groups())
            if (r, c) != self.cursor:
                fail("the loss names %s, the mine was at %s" % ((r, c), self.cursor), text)
        return result

    def flag(self, want):
        word = {"flag": T["flag"], "question": T["question"], "closed": T["closed"]}[want]
        def said(t):
            if re.search(T["victory"], flat(t)):
                return "won"
            return any(l == word for l in lines(t))
        _, result = ear.press("f", "“%s”" % word, said)
        self.known[self.cursor] = want
        return result

    def unknown(self):
        return [(r, c) for r in range(1, ROWS + 1) for c in range(1, COLUMNS + 1)
                if (r, c) not in self.known or (r, c) in self.stale]

    def listen_all(self):
        """Visits every cell not heard since the last region, nearest first."""
        while True:
            todo = self.unknown()
            if not todo:
                return
            r, c = self.cursor
            self.go(min(todo, key=lambda p: abs(p[0] - r) + abs(p[1] - c)))

    def deduce(self):
        """The cells certainly safe and certainly mines, from the numbers heard."""
        safe, mines = set(), set()
        for (r, c), s in self.known.items():
            if not isinstance(s, int) or s == 0:
                continue
            around = list(self.neighbours(r, c))
            closed = [p for p in around if self.known.get(p) in ("closed", "question")]
            flags = [p for p in around if self.known.get(p) == "flag"]
            if not closed:
                continue
            if s == len(flags):
                safe |= set(closed)
            elif s - len(flags) == len(closed):
                mines |= set(closed)
        return safe, mines

    def hint(self):
        """H: the hinted cell (its state and place) and the hint's words; the cursor goes there."""
        text, _ = ear.press("h", "the hint", lambda t: re.search(T["place"], flat(t)) and re.search(T["hint_any"], flat(t)))
        r, c = self.heard_cell(text, "H")
        m = re.search(T["hint"], flat(text))
        if m and (int(m.group(1)), int(m.group(2))) != (r, c):
            fail("the hint names %s, the cursor went to %s" % (m.groups(), (r, c)), text)
        return bool(m)


def key_checks(board):
    """P, M and the question mark's cycle, each as Orca says it."""
    ear.press("p", "the pause and how to resume",
              lambda t: T["pause"] in flat(t) and T["resume"] in flat(t))
    # The pause panel read line by line.
    ear.press("Down", "the panel's first line", lambda t: T["pause"] in flat(t) and T["resume"] not in flat(t))
    ear.press("Down", "the panel's second line", lambda t: T["resume"] in flat(t))
    text, _ = ear.press("p", "the end of the pause", lambda t: T["continues"] in flat(t) and re.search(T["place"], flat(t)))
    first, _ = ear.press("m", "the sound", lambda t: T["sound_off"] in flat(t) or T["sound_on"] in flat(t))
    other = T["sound_on"] if T["sound_off"] in flat(first) else T["sound_off"]
    ear.press("m", "“%s”" % other, lambda t: other in flat(t))
    board.listen_all()
    closed = [p for p, s in board.known.items() if s == "closed"]
    r, c = board.cursor
    board.go(min(closed, key=lambda p: abs(p[0] - r) + abs(p[1] - c)))
    board.flag("flag")
    board.flag("question")
    board.flag("closed")


def play(board, goal):
    """Plays until the goal: "won" (open every safe cell) or "lost" (open a deduced mine)."""
    while True:
        board.listen_all()
        safe, mines = board.deduce()
        if goal == "lost" and mines:
            board.go(sorted(mines)[0])
            if board.enter() != "lost":
                fail("a deduced mine did not lose the game")
            return
        for p in sorted(mines):
            if board.known.get(p) != "flag":
                board.go(p)
                if board.flag("flag") == "won":
                    return
        if safe:
            board.go(sorted(safe)[0])
            result = board.enter()
        else:
            board.hint()
            result = board.enter()
        if result == "won":
            if goal != "won":
                fail("won a game meant to be lost")
            return
        if result == "lost":
            fail("lost at %s with cells heard: %s" % (board.cursor, board.known))
        if time.time() - START > 55:
            fail("still playing after 55 s")


def first_move(board):
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=False, stderr=subprocess.DEVNULL)
    for _ in range(20):
        ear.skip()
        subprocess.run(["xdotool", "key", "Right"], check=True)
        end = time.time() + 1.5
        while time.time() < end:
            text = ear.new()
            if re.search(T["place"], flat(text)):
                # The window's name and the board come first: the cell is what the place ends.
                said = lines(text)
                i = [k for k, l in enumerate(said) if re.match(T["place"], l)][-1]
                r, c = (int(g) for g in re.match(T["place"], said[i]).groups())
                board.cursor = (r, c)
                board.known[(r, c)] = state_of(said[i - 1])
                return
            time.sleep(0.02)
    fail("the board's cell was never spoken")


board = Board()
first_move(board)
if board.enter() not in ("region", "cell"):
    fail("the first press")
key_checks(board)
board.hint()
play(board, "won")
won = time.time() - START
# The victory window takes the keyboard as it opens, with no window manager to give it: once
# Orca has named it, its text is read line by line with Down, top down as the chart is drawn.
# Escape leaves it open (it has no cancel button); Enter, from the text too, presses its OK, and
# the board's cell is spoken again.
end = time.time() + 5
while time.time() < end and T["victory_window"] not in flat(ear.new()):
    time.sleep(0.02)
if T["victory_window"] not in flat(ear.new()):
    fail("the victory window was not spoken", ear.new())
for line in T["victory_lines"]:
    ear.press("Down", "the line “%s”" % line, lambda t, l=line: re.search(l, flat(t)))
ear.press("Up", "the line before the last", lambda t: re.search(T["victory_lines"][-2], flat(t)))
ear.skip()
subprocess.run(["xdotool", "key", "Escape"], check=True)
time.sleep(0.5)
if re.search(T["place"], ear.new()):
    fail("Escape closed the victory window", ear.new())
ear.press("Return", "the board again after Enter in the victory window",
          lambda t: re.search(T["place"], t))
ear.press("F2", "the new game", lambda t: T["new_game"] in flat(t), seconds=5)
board = Board()
first_move(board)
if board.enter() not in ("region", "cell"):
    fail("the first press of the second game")
play(board, "lost")
# The mine was known, so the press was no forced guess: the line that tells so is spoken too.
end = time.time() + 5
while time.time() < end and not re.search(T["not_forced"], flat(ear.new())):
    time.sleep(0.02)
if not re.search(T["not_forced"], flat(ear.new())):
    fail("the loss's analysis was not spoken", ear.new())
print("%s: won in %.1f s from what Orca said, lost on a deduced mine at %.1f s"
      % (LANG, won, time.time() - START))
