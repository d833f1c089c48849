#!/usr/bin/env python3
"""docs/HACKING.md's steps for a level and an option, done by hand as a developer would, on a
copy of the tree (tools/howto_check.sh). The level: Ученик, 9 x 9 with 10 mines. The option:
Для левой руки (left_handed), which swaps the left and right buttons.

    howto_steps.py SRC before      the edits before tools/translations.sh
    howto_steps.py SRC translate   the new entries of the translation, after it
"""
import re
import sys

SRC, STEP = sys.argv[1], sys.argv[2]


def edit(path, old, new):
    """Replaces old by new once; a file that moved under the guide fails here, by name."""
    with open(f"{SRC}/{path}", encoding="utf-8") as f:
        text = f.read()
    if text.count(old) != 1:
        sys.exit(f"{path}: the text to change is there {text.count(old)} times, not once:\n{old}")
    with open(f"{SRC}/{path}", "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))


def before():
    # A level, step 1: its row among the presets, a number of its own, a free access key.
    edit("core/levels.h", '    ОписаниеУровня{Уровни::Другой,',
         '    ОписаниеУровня{5, 9, 9, 10, MIRVAK_TR_NOOP("Form1", "&Ученик"), "Ученик",\n'
         '                   MIRVAK_TR_NOOP("ОкноРекордов", "Ученик")},\n'
         '    ОписаниеУровня{Уровни::Другой,')
    # Step 4: the player's page (the manual page and the store listing follow the table).
    edit("docs/playing.md", "Специалист (30 × 16, 99) and Другой",
         "Специалист (30 × 16, 99), Ученик (9 × 9, 10) and Другой")

    # An option, step 1: its field and its row.
    edit("core/options.h", "    bool ВопросительныеЗнаки = false;\n",
         "    bool ВопросительныеЗнаки = false;\n    bool ДляЛевойРуки = false;\n")
    edit("core/options.h", "его не замечают, а левая кнопка и каскад его открывают.\")},\n",
         "его не замечают, а левая кнопка и каскад его открывают.\")},\n"
         '    ОписаниеПараметра{"left_handed", MIRVAK_TR_NOOP("Form1", "Для &левой руки"),\n'
         '                      "ДляЛевойРуки", &ПараметрыИгры::ДляЛевойРуки,\n'
         '                      MIRVAK_TR_NOOP("ОкноСправки",\n'
         '                                     "Левая и правая кнопки меняются местами.")},\n')
    # Step 2: the rule it changes.
    edit("rules/play_options.cpp",
         "                        std::int16_t shift, float X, float Y) {\n"
         "    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);\n    bool неВышло = false;\n",
         "                        std::int16_t shift, float X, float Y) {\n"
         "    if (варианты.ДляЛевойРуки && (кнопка == 1 || кнопка == 2))\n"
         "        кнопка = static_cast<std::int16_t>(3 - кнопка);\n"
         "    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);\n    bool неВышло = false;\n")
    # Step 4: the player's page (the manual page follows the table).
    edit("docs/playing.md", "- **Вопросительные знаки** (`question_marks`)",
         "- **Для левой руки** (`left_handed`): the left and right buttons swap their parts.\n"
         "- **Вопросительные знаки** (`question_marks`)")


TRANSLATIONS = {
    "&amp;Ученик": "&amp;Trainee",
    "Ученик": "Trainee",
    "Для &amp;левой руки": "&amp;Left-handed",
    "Левая и правая кнопки меняются местами.": "The left and right buttons swap their parts.",
}


def translate():
    path = f"{SRC}/translations/mirvak_en.ts"
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def fill(m):
        source = m.group(1)
        if source not in TRANSLATIONS:
            sys.exit(f"an entry the steps did not make: {source}")
        return m.group(0).replace('<translation type="unfinished"></translation>',
                                  f"<translation>{TRANSLATIONS[source]}</translation>")

    text, n = re.subn(r'<source>((?:(?!</source>).)*)</source>\s*'
                      r'<translation type="unfinished"></translation>', fill, text, flags=re.S)
    if n != len(TRANSLATIONS):
        sys.exit(f"{n} new entries in the translation, not {len(TRANSLATIONS)}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


{"before": before, "translate": translate}[STEP]()
