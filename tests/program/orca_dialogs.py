#!/usr/bin/env python3
"""The game's dialogs as a blind player reads them: each opened from its menu by keys, its text
read line by line with Down and Up, Tab from the text going where it goes from the control the
reading began on, and the dialog closed by its key; all checked against what Orca said. First
the look back at the game just ended, step by step. Runs after orca_play.py, in its game.

Usage: orca_dialogs.py LANGUAGE WINDOW_ID SPOKEN_FILE MENU_KEYS   (LANGUAGE ru or en)
"""
import os
import re
import subprocess
import sys
import time

LANG, WINDOW, SPOKEN, MENU_KEYS = sys.argv[1:5]
RU = LANG == "ru"
START = time.time()
PLACE = r"строка \d+, столбец \d+" if RU else r"row \d+, column \d+"


def fail(message, heard=None):
    print("FAIL (%s dialogs, %.1f s): %s" % (LANG, time.time() - START, message), file=sys.stderr)
    if heard is not None:
        print("heard: %r" % heard, file=sys.stderr)
    sys.exit(1)


def heard_since(offset):
    with open(SPOKEN, "rb") as f:
        return f.read()[offset:].decode("utf-8", "replace")


def flat(text):
    return " ".join(l.strip() for l in text.splitlines() if l.strip())


def press(keys, what, pattern, seconds=4, must_not=None):
    """Presses keys (one xdotool call), then polls until Orca said something matching pattern."""
    with open(SPOKEN, "rb") as f:
        offset = len(f.read())
    subprocess.run(["xdotool", "key", *keys], check=True)
    end = time.time() + seconds
    while time.time() < end:
        text = flat(heard_since(offset))
        if re.search(pattern, text):
            if must_not and re.search(must_not, text):
                fail("after %s, Orca said %s, and also %r" % (" ".join(keys), what, must_not), text)
            return text
        time.sleep(0.02)
    fail("after %s, Orca never said %s" % (" ".join(keys), what), flat(heard_since(offset)))


def menu(*path):
    # The captions of the game's language.
    env = dict(os.environ, LANG="ru_RU.UTF-8" if RU else "en_US.UTF-8", QT_QPA_PLATFORM="offscreen")
    keys = subprocess.run([MENU_KEYS, *path], capture_output=True, text=True, env=env).stdout.split()
    if not keys:
        fail("no keys for the menu item %s" % " → ".join(path))
    return keys


def open_dialog(path, title, keys=None):
    # A menu just closed may not take the access key yet: tried again until the dialog speaks.
    keys = keys or menu(*path)
    for _ in range(3):
        with open(SPOKEN, "rb") as f:
            offset = len(f.read())
        subprocess.run(["xdotool", "key", *keys], check=True)
        end = time.time() + 4
        while time.time() < end:
            if re.search(re.escape(title), flat(heard_since(offset))):
                return
            time.sleep(0.02)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    fail("the dialog “%s” was never spoken" % title, flat(heard_since(offset)))


def read_lines(lines):
    """Down to each line in turn; then Up back to the one before the last."""
    for line in lines:
        press(["Down"], "the line “%s”" % line, re.escape(line))
    if len(lines) > 1:
        press(["Up"], "the line “%s” again" % lines[-2], re.escape(lines[-2]))


def back_on_board(keys, what):
    press(keys, "the board's cell after %s" % what, PLACE)


# The look back at the lost game: the first step and the summary as it opens, each step after.
STEP = r"Ход (\d+) из (\d+)" if RU else r"Move (\d+) of (\d+)"
SUMMARY = r"Итог: безопасных ходов \d+" if RU else r"Summary: safe moves \d+"
with open(SPOKEN, "rb") as f:
    offset = len(f.read())
# (Greyed out until a game ends, the item is not among those the menu lister knows.)
open_dialog((), "Разбор партии" if RU else "Game review",
            ["alt+Cyrillic_i", "Cyrillic_i"] if RU else ["alt+g", "v"])
end = time.time() + 4
while time.time() < end and not (re.search(STEP, flat(heard_since(offset)))
                                 and re.search(SUMMARY, flat(heard_since(offset)))):
    time.sleep(0.02)
opening = flat(heard_since(offset))
m = re.search(STEP, opening)
if not m or m.group(1) != "1" or not re.search(SUMMARY, opening):
    fail("the look back did not open on its first step and the summary", opening)
steps = int(m.group(2))
text = press(["Right"], "the second step", STEP.replace(r"(\d+)", "2", 1))
press(["End"], "the end and the summary",
      (r"Конец партии: проигрыш\. " if RU else r"End of the game: lost\. ") + SUMMARY)
press(["Left"], "the last step", STEP.replace(r"(\d+)", str(steps), 1))
press(["Home"], "the first step", STEP.replace(r"(\d+)", "1", 1))
# Its text line by line too: Down reads the keys' line above the board.
press(["Down"], "the line of the keys", "Home" if RU else "Home and End")
back_on_board(["Escape"], "Escape in the look back")

# The about box: three lines; Tab from the text goes on from OK to the picture; Escape closes.
open_dialog(("Справка", "О программе") if RU else ("Help", "About Mirvak"),
            "О программе 'Мирвак'" if RU else "About 'Mirvak'")
read_lines(["Quillmoor 2001", "Version 1.0.0",
            "Автор: Команда Мирвак" if RU else "Author: the Mirvak team"])
press(["Tab"], "the picture, next after OK", re.escape("Значок Мирвака" if RU else "The Mirvak icon"))
press(["Down"], "the first line from the picture", re.escape("Quillmoor 2001"))
back_on_board(["Escape"], "Escape in the about box")

# The records: the notice of a practice game, then the board's list.
open_dialog(("Игра", "Рекорды") if RU else ("Game", "Records"), "Рекорды" if RU else "Records")
read_lines(["Игры с --seed не входят в рекорды" if RU else "Games played with --seed are not records",
            "Рекорды: Новичок" if RU else "Records: Beginner"])
# The row of the win kept in records.ini (orca_test.sh) with its 3BV/s and efficiency, then
# under the table the board's statistics, spoken in full: the best 3BV/s and average efficiency.
# The focus comes into the list on its first row; Orca speaks a row as the cursor moves to it.
press(["Down"], "the list again", re.escape("Рекорды: Новичок" if RU else "Records: Beginner"))
press(["Down"], "the row kept before the figures", "Bob")
press(["Up"], "the row with its figures", r"Анна.*3%s41.*88 %%" % ("," if RU else r"\."))
press(["Down"], "the row kept before the figures again", "Bob")
press(["Down"], "the board's statistics with the figures",
      (r"Сыграно: \d+, выиграно: \d+.*" if RU else r"Played: \d+, won: \d+.*") +
      re.escape("Лучшая 3BV/с: 3,41, средняя эффективность: 82 %" if RU
                else "Best 3BV/s: 3.41, average efficiency: 82 %"))
back_on_board(["Escape"], "Escape in the records")

# The sound dialog: its heading; Enter from the text presses OK, where the reading began.
open_dialog(("Игра", "Звук") if RU else ("Game", "Sound"), "Настройка Звуа" if RU else "Sound settings")
read_lines(["Схемы озвучивания" if RU else "Sound schemes"])
back_on_board(["Return"], "Enter in the sound dialog")

# The field size dialog: its three labels; Tab goes on from OK to Cancel, and Enter presses it.
open_dialog(("Игра", "Другой") if RU else ("Game", "Custom"),
            "Размер игрового поля" if RU else "Board size")
read_lines(["Высота", "Ширина", "Число мин"] if RU else ["Height", "Width", "Mines"])
press(["Tab"], "Cancel, next after OK", "Отмена" if RU else "Cancel")
back_on_board(["Return"], "Enter on Cancel in the field size dialog")

# The board of the day: the new game and the day's number, said as the menu gives the board back.
press(menu(*(("Игра", "Поле дня") if RU else ("Game", "Board of the day"))), "the board of the day",
      (r"Новая игра: .*Поле дня \d{4}-\d{2}-\d{2}, Новичок: номер \d+" if RU else
       r"New game: .*Board of the day \d{4}-\d{2}-\d{2}, Beginner: number \d+"))

print("%s: dialogs read line by line in %.1f s" % (LANG, time.time() - START))
