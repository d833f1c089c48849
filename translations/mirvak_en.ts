<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Dialog</name>
    <message>
        <source>Размер игрового поля</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>&amp;Высота</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>&amp;Ширина</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>&amp;Число мин</source>
        <translation>&amp;Mines</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>«Высота»: нужно целое число от 0 до 32767 (0 — поле 8 × 8).</source>
        <translation>“Height”: a whole number from 0 to 32767 is needed (0 gives the 8&#xa0;×&#xa0;8 board).</translation>
    </message>
    <message>
        <source>«Ширина»: нужно целое число от 0 до 32767 (0 — поле 8 × 8).</source>
        <translation>“Width”: a whole number from 0 to 32767 is needed (0 gives the 8&#xa0;×&#xa0;8 board).</translation>
    </message>
    <message>
        <source>«Число мин»: нужно целое число от 0 до 32767.</source>
        <translation>“Mines”: a whole number from 0 to 32767 is needed.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Мирвак</source>
        <translation>Mirvak</translation>
    </message>
    <message>
        <source>Настройки не сохранены в %1:
%2</source>
        <translation>The settings were not saved in %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Игра      </source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Н&amp;овичок</source>
        <translation>&amp;Beginner</translation>
    </message>
    <message>
        <source>&amp;Любитель</source>
        <translation>&amp;Intermediate</translation>
    </message>
    <message>
        <source>С&amp;пециалист</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Другой</source>
        <translation>&amp;Custom</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About Mirvak</translation>
    </message>
    <message>
        <source>Пара&amp;метры</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Безопасный первый ход</source>
        <translation>&amp;Safe first press</translation>
    </message>
    <message>
        <source>&amp;Открытие вокруг числа</source>
        <translation>&amp;Open around a number</translation>
    </message>
    <message>
        <source>&amp;Рекорды…</source>
        <translation>&amp;Records…</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Современный вид</source>
        <translation>&amp;Modern look</translation>
    </message>
    <message>
        <source>&amp;Без звука</source>
        <translation>&amp;Mute</translation>
    </message>
    <message>
        <source>P или щелчок — продолжить</source>
        <translation>P or a click to resume</translation>
    </message>
    <message>
        <source>Сыграть это поле &amp;снова</source>
        <translation>Play this board &amp;again</translation>
    </message>
    <message>
        <source>&amp;Номер поля…</source>
        <translation>Board &amp;number…</translation>
    </message>
    <message>
        <source>Параметры не сохранены в %1:
%2</source>
        <translation>The options were not saved in %1:
%2</translation>
    </message>
    <message>
        <source>&amp;Победа открытием</source>
        <translation>&amp;Win by opening</translation>
    </message>
    <message>
        <source>&amp;Вопросительные знаки</source>
        <translation>&amp;Question marks</translation>
    </message>
    <message>
        <source>Без &amp;угадывания</source>
        <translation>&amp;No guessing</translation>
    </message>
    <message>
        <source>Подска&amp;зка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>&amp;Как играть</source>
        <translation>&amp;How to play</translation>
    </message>
    <message>
        <source>Пол&amp;е дня</source>
        <translation>Board of the &amp;day</translation>
    </message>
    <message>
        <source>О&amp;тменить ход</source>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>Разбор парт&amp;ии</source>
        <translation>Game re&amp;view</translation>
    </message>
    <message>
        <source>Мас&amp;штаб</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>&amp;Larger</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>&amp;Smaller</translation>
    </message>
    <message>
        <source>&amp;Обычный</source>
        <translation>&amp;Normal size</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>Мирвак</source>
        <translation>Mirvak</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
    <message>
        <source>О программе &apos;Мирвак&apos;</source>
        <translation>About &apos;Mirvak&apos;</translation>
    </message>
    <message>
        <source>Quillmoor 2001</source>
        <translation>Quillmoor 2001</translation>
    </message>
    <message>
        <source>Автор: Команда Мирвак</source>
        <translation>Author: the Mirvak team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Значок Мирвака</source>
        <translation>The Mirvak icon</translation>
    </message>
</context>
<context>
    <name>КоманднаяСтрока</name>
    <message>
        <source>Мирвак %1</source>
        <translation>Mirvak %1</translation>
    </message>
    <message>
        <source>--seed: нужно число</source>
        <translation>--seed needs a number</translation>
    </message>
    <message>
        <source>--seed: нужно целое число от 0 до 18446744073709551615, а не &apos;%1&apos;</source>
        <translation>--seed needs a whole number from 0 to 18446744073709551615, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: нужно значение</source>
        <translation>&apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>неизвестный параметр &apos;%1&apos; (может быть, &apos;-%1&apos;?)</source>
        <translation>unknown option &apos;%1&apos; (did you mean &apos;-%1&apos;?)</translation>
    </message>
    <message>
        <source>неизвестный параметр &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>лишний аргумент &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Использование: mirvak [--seed N] [--help] [--version] [параметры Qt: -platform ИМЯ, -style ИМЯ, ...]</source>
        <translation>Usage: mirvak [--seed N] [--help] [--version] [Qt options: -platform NAME, -style NAME, ...]</translation>
    </message>
    <message>
        <source>mirvak: нет экрана: %1</source>
        <translation>mirvak: no display: %1</translation>
    </message>
    <message>
        <source>Подробнее: &apos;mirvak --help&apos;.</source>
        <translation>Try &apos;mirvak --help&apos;.</translation>
    </message>
    <message>
        <source>mirvak: нет экрана: задайте DISPLAY или WAYLAND_DISPLAY либо QT_QPA_PLATFORM</source>
        <translation>mirvak: no display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>Мирвак, игра в разминирование поля.

  --seed N    раскладывать мины каждой новой игры по числу N, а не по времени
              суток: в каждой игре то же поле, чтобы поупражняться или поделиться им
  --help      показать эту справку и выйти
  --version   показать версию и выйти

Левая кнопка открывает клетку, правая кнопка ставит или снимает флажок, средняя
кнопка (с параметром «Открытие вокруг числа») открывает клетки вокруг числа;
пробел ставит флажки вокруг каждой клетки, где всё ясно.

Клавиатура: стрелки двигают курсор по полю (первое нажатие ставит его в центр);
Home, End, Page Up и Page Down ведут к первой и последней колонке и ряду; Enter
открывает клетку под курсором, F ставит или снимает на ней флажок.
F2 - новая игра, F3 - это поле снова, P или Pause - пауза, H - подсказка,
M - без звука, F1 - как играть, Ctrl++ или Ctrl+= - крупнее, Ctrl+- - мельче,
Ctrl+0 - обычный размер, Ctrl+Z - отменить ход (только в практике), Ctrl+Q - выход.
</source>
        <translation>Mirvak, a mine-clearing game.

  --seed N    lay the mines of every new game from seed N instead of the time of
              day: the same board every game, to practise or share a board
  --help      show this help and exit
  --version   show the version and exit

Left button opens a cell, right button sets or takes off a flag, middle button
(with the option Open around a number) opens the cells around a number; Space
flags the mines around every fully resolved cell.

Keyboard: the arrow keys move a cursor over the board (the first press shows it on
the centre cell); Home, End, Page Up and Page Down go to the first and last column
and row; Enter opens the cell under the cursor, F flags it or takes the flag off.
F2 a new game, F3 this board again, P or Pause pauses, H a hint, M mute,
F1 how to play, Ctrl++ or Ctrl+= larger, Ctrl+- smaller, Ctrl+0 normal size,
Ctrl+Z undoes a move (in practice only), Ctrl+Q quits.
</translation>
    </message>
</context>
<context>
    <name>КонецИгры</name>
    <message>
        <source>Примите поздравления !!!</source>
        <translation>Congratulations!!!</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Все</source>
        <comment>the top of the mines axis: all the mines</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>М</source>
        <comment>1st of the 4 letters of the mines axis, top down</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>и</source>
        <comment>2nd of the 4 letters of the mines axis</comment>
        <translation>i</translation>
    </message>
    <message>
        <source>н</source>
        <comment>3rd of the 4 letters of the mines axis</comment>
        <translation>n</translation>
    </message>
    <message>
        <source>ы</source>
        <comment>4th of the 4 letters of the mines axis</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>Время</source>
        <comment>the name of the time axis</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>c</source>
        <comment>the unit after the game&apos;s time in seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Мины</source>
        <comment>the mines axis as a screen reader reads it, in one word</comment>
        <translation>Mines</translation>
    </message>
</context>
<context>
    <name>НастройкаЗвука</name>
    <message>
        <source>Настройка Звуа</source>
        <translation>Sound settings</translation>
    </message>
    <message>
        <source>Схемы озвучивания</source>
        <translation>Sound schemes</translation>
    </message>
    <message>
        <source>Первая схема</source>
        <translation>First scheme</translation>
    </message>
    <message>
        <source>Вторая схема</source>
        <translation>Second scheme</translation>
    </message>
    <message>
        <source>Нет звука</source>
        <translation>No sound</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Озвучка</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>взорванная мина</source>
        <translation>exploded mine</translation>
    </message>
    <message>
        <source>мина</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>неверный флаг</source>
        <translation>wrong flag</translation>
    </message>
    <message>
        <source>флаг</source>
        <translation>flag</translation>
    </message>
    <message>
        <source>закрыта</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>строк: %1, столбцов: %2, мин: %3</source>
        <translation>rows: %1, columns: %2, mines: %3</translation>
    </message>
    <message>
        <source>Осталось мин: %1</source>
        <translation>Mines left: %1</translation>
    </message>
    <message>
        <source>Время: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Открыто клеток: %1</source>
        <translation>Cells opened: %1</translation>
    </message>
    <message>
        <source>Поставлено флагов: %1</source>
        <translation>Flags set: %1</translation>
    </message>
    <message>
        <source>Победа: %1</source>
        <translation>Victory: %1</translation>
    </message>
    <message>
        <source>Мина. Игра проиграна</source>
        <translation>A mine. Game lost</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Помечено мин по секундам, всего мин: %1</source>
        <translation>Mines flagged by second, mines in all: %1</translation>
    </message>
    <message>
        <source>%1 с: %2</source>
        <translation>%1 s: %2</translation>
    </message>
    <message>
        <source>%1–%2 с: %3</source>
        <translation>%1–%2 s: %3</translation>
    </message>
    <message>
        <source>вопрос</source>
        <translation>question mark</translation>
    </message>
    <message>
        <source>Мина. Игра проиграна: строка %1, столбец %2</source>
        <translation>A mine. Game lost: row %1, column %2</translation>
    </message>
    <message>
        <source>Новая игра: %1 × %2, мин: %3</source>
        <translation>New game: %1 × %2, mines: %3</translation>
    </message>
    <message>
        <source>Звук включён</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Звук выключен</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Игра продолжается</source>
        <translation>The game goes on</translation>
    </message>
    <message>
        <source>Масштаб: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
</context>
<context>
    <name>ОкноИмени</name>
    <message>
        <source>Новый рекорд</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Время %1, место %2 из 10.
Ваше имя:</source>
        <translation>Time %1, place %2 of 10.
Your name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ОкноНомера</name>
    <message>
        <source>Номер поля</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>&amp;Номер этого поля:</source>
        <translation>&amp;Number of this board:</translation>
    </message>
    <message>
        <source>&amp;Сыграть поле с номером:</source>
        <translation>&amp;Play the board numbered:</translation>
    </message>
    <message>
        <source>Номер этого поля</source>
        <translation>Number of this board</translation>
    </message>
    <message>
        <source>Сыграть поле с номером</source>
        <translation>Play the board numbered</translation>
    </message>
    <message>
        <source>Поле того же размера: %1.</source>
        <translation>A board of the same size: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Номер поля — целое число от 0 до 18446744073709551615, без других знаков. Введите его ещё раз.</source>
        <translation>A board number is a whole number from 0 to 18446744073709551615, with no other signs. Please type it again.</translation>
    </message>
</context>
<context>
    <name>ОкноРазбора</name>
    <message>
        <source>Разбор партии</source>
        <translation>Game review</translation>
    </message>
    <message>
        <source>← и → — ход назад и вперёд, Home и End — начало и конец</source>
        <translation>← and → step back and forward, Home and End go to the start and the end</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>открыта клетка %1, %2 (столбец, ряд)</source>
        <translation>opened cell %1, %2 (column, row)</translation>
    </message>
    <message>
        <source>открытие вокруг числа %1, %2 (столбец, ряд)</source>
        <translation>opened around the number at %1, %2 (column, row)</translation>
    </message>
    <message>
        <source>флаг на клетку %1, %2 (столбец, ряд)</source>
        <translation>flagged cell %1, %2 (column, row)</translation>
    </message>
    <message>
        <source>снят флаг с клетки %1, %2 (столбец, ряд)</source>
        <translation>took the flag off cell %1, %2 (column, row)</translation>
    </message>
    <message>
        <source>знак вопроса на клетке %1, %2 (столбец, ряд)</source>
        <translation>question mark on cell %1, %2 (column, row)</translation>
    </message>
    <message>
        <source>пробел: флаги вокруг разобранных чисел</source>
        <translation>Space: flags around every resolved number</translation>
    </message>
    <message>
        <source>безопасный ход</source>
        <translation>a safe move</translation>
    </message>
    <message>
        <source>вынужденная догадка: безопасной клетки не было, мина с вероятностью %1 %</source>
        <translation>a forced guess: no cell was safe, a %1 % chance of a mine</translation>
    </message>
    <message>
        <source>догадку можно было избежать: безопасной была клетка %1, %2; мина с вероятностью %3 %</source>
        <translation>an avoidable guess: cell %1, %2 was safe; a %3 % chance of a mine</translation>
    </message>
    <message>
        <source>неверный флаг: мины там нет</source>
        <translation>a wrong flag: there is no mine there</translation>
    </message>
    <message>
        <source>доску не сосчитать быстро</source>
        <translation>the board is too tangled to count quickly</translation>
    </message>
    <message>
        <source>Ход %1 из %2: %3</source>
        <translation>Move %1 of %2: %3</translation>
    </message>
    <message>
        <source>там была мина, партия проиграна</source>
        <translation>it was a mine, the game was lost</translation>
    </message>
    <message>
        <source>В партии не было ни одного хода</source>
        <translation>The game had no moves</translation>
    </message>
    <message>
        <source>Конец партии: победа</source>
        <translation>End of the game: won</translation>
    </message>
    <message>
        <source>Конец партии: проигрыш</source>
        <translation>End of the game: lost</translation>
    </message>
    <message>
        <source>Конец партии: не окончена</source>
        <translation>End of the game: not finished</translation>
    </message>
    <message>
        <source>Итог: безопасных ходов %1, вынужденных догадок %2, избежимых догадок %3, неверных флагов %4</source>
        <translation>Summary: safe moves %1, forced guesses %2, avoidable guesses %3, wrong flags %4</translation>
    </message>
    <message>
        <source>не сосчитано %1</source>
        <translation>not counted %1</translation>
    </message>
</context>
<context>
    <name>ОкноРекордов</name>
    <message>
        <source>Новичок</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Любитель</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>Специалист</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>%1,%2 с</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <translation>%3-%2-%1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 мин</source>
        <translation>%1 × %2, %3 mines</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Игры с --seed не входят в рекорды</source>
        <translation>Games played with --seed are not records</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Побед пока нет</source>
        <translation>No wins yet</translation>
    </message>
    <message>
        <source>Сбросить рекорды поля «%1»?</source>
        <translation>Reset the records of the board “%1”?</translation>
    </message>
    <message>
        <source>%1 не записан, чтобы не затереть повреждённый файл, который не удалось убрать</source>
        <translation>%1 was not written, so as not to overwrite a damaged file that could not be moved aside</translation>
    </message>
    <message>
        <source>Рекорды не записаны:
%1</source>
        <translation>The records were not saved:
%1</translation>
    </message>
    <message>
        <source>Файл рекордов %1 был повреждён и перенесён в %2; рекорды начаты заново.</source>
        <translation>The records file %1 was damaged and has been moved to %2; the records start afresh.</translation>
    </message>
    <message>
        <source>Другие поля</source>
        <translation>Other boards</translation>
    </message>
    <message>
        <source>%1 × %2, %3 мина</source>
        <translation>%1 × %2, %3 mine</translation>
    </message>
    <message>
        <source>%1 × %2, %3 мины</source>
        <translation>%1 × %2, %3 mines</translation>
    </message>
    <message>
        <source>Файл статистики %1 был повреждён и перенесён в %2; статистика начата заново.</source>
        <translation>The statistics file %1 was damaged and has been moved to %2; the statistics start afresh.</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>&amp;Времена</source>
        <translation>&amp;Times</translation>
    </message>
    <message>
        <source>&amp;Статистику</source>
        <translation>&amp;Statistics</translation>
    </message>
    <message>
        <source>В&amp;сё</source>
        <translation>&amp;Both</translation>
    </message>
    <message>
        <source>Сыграно: %1, выиграно: %2 (%3 %)
Побед подряд: %4, наибольшая серия: %5
Среднее время победы: %6</source>
        <translation>Played: %1, won: %2 (%3 %)
Wins in a row: %4, longest run: %5
Average winning time: %6</translation>
    </message>
    <message>
        <source>Что сбросить на поле «%1»?</source>
        <translation>What should be reset on the board “%1”?</translation>
    </message>
    <message>
        <source>Эта игра — практика (поле сыграно снова или выбрано по номеру): она не входит ни в рекорды, ни в статистику</source>
        <translation>This game is practice (a board played again or chosen by its number): it counts in neither the records nor the statistics</translation>
    </message>
    <message>
        <source>Статистика не записана:
%1</source>
        <translation>The statistics were not saved:
%1</translation>
    </message>
    <message>
        <source>Номер поля</source>
        <translation>Board number</translation>
    </message>
    <message>
        <source>Сыграть &amp;снова</source>
        <translation>Play &amp;again</translation>
    </message>
    <message>
        <source>Поле выбранной строки снова, по его номеру; практика: без рекордов и статистики</source>
        <translation>The selected row&apos;s board again, by its number; practice: no records and no statistics</translation>
    </message>
    <message>
        <source>Рекорды: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>Файл показателей %1 был повреждён и перенесён в %2; показатели начаты заново.</source>
        <translation>The figures file %1 was damaged and moved to %2; the figures start afresh.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>3BV/с</source>
        <translation>3BV/s</translation>
    </message>
    <message>
        <source>Эффективность</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Лучшая 3BV/с: %1, средняя эффективность: %2</source>
        <translation>Best 3BV/s: %1, average efficiency: %2</translation>
    </message>
    <message>
        <source>Файл лучшего времени поля дня %1 был повреждён и перенесён в %2; он начат заново.</source>
        <translation>The board of the day&apos;s best times file %1 was damaged and moved to %2; it starts afresh.</translation>
    </message>
    <message>
        <source>%1 × %2, %3 — без угадывания</source>
        <translation>%1 × %2, %3 — no guessing</translation>
    </message>
</context>
<context>
    <name>ОкноСправки</name>
    <message>
        <source>Первое нажатие левой кнопки в игре никогда не попадает на мину: мины нажатой клетки и клеток вокруг неё сначала переносятся в другие места.</source>
        <translation>The first left press of a game never hits a mine: the mines of the pressed cell and of the cells around it move elsewhere first.</translation>
    </message>
    <message>
        <source>Средняя кнопка или левая и правая вместе на открытом числе, вокруг которого флагов столько же, сколько мин, открывают все остальные закрытые клетки вокруг. Неверный флаг там проигрывает игру.</source>
        <translation>The middle button, or the left and right buttons together, on an open number with as many flags around it as mines opens every other closed cell around it. A wrong flag there loses the game.</translation>
    </message>
    <message>
        <source>Поле во втором виде: читаемые числа, рисунки флагов и мин и лицо, которое отвечает на игру.</source>
        <translation>The board in a second look: readable numbers, pictures for flags and mines, and a face that answers the game.</translation>
    </message>
    <message>
        <source>Поле раскладывается при первом нажатии так, чтобы его можно было пройти одной логикой, без угадывания; первое нажатие всегда безопасно.</source>
        <translation>The board is laid at the first press so that logic alone can clear it, with no guessing; the first press is always safe.</translation>
    </message>
    <message>
        <source>Игра выиграна, как только открыты все клетки без мин, какими бы ни были флаги; оставшиеся мины помечаются флагами.</source>
        <translation>The game is won as soon as every cell without a mine is open, whatever the flags; the mines left are flagged then.</translation>
    </message>
    <message>
        <source>Правая кнопка (и F) переключает: флаг, вопросительный знак, закрытая клетка. Знак «?» — не флаг: счётчик мин и Пробел его не замечают, а левая кнопка и каскад его открывают.</source>
        <translation>The right button (and F) goes: flag, question mark, closed cell. A “?” is no flag: the mines counter and Space take no notice of it, and a left press or the cascade opens it.</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Как играть</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Откройте все клетки без мин. Число в открытой клетке говорит, сколько мин в клетках вокруг неё; клетка без мин вокруг открывает всё пустое место рядом. Откроете мину — игра проиграна. Флагом помечайте клетку, где, по-вашему, мина: флагов столько же, сколько мин, счётчик слева показывает, сколько осталось. Игра выиграна, когда все клетки без мин открыты, а все мины под флагами; часы справа считают секунды с первого нажатия.</source>
        <translation>Open every cell without a mine. The number in an open cell tells how many mines lie in the cells around it; a cell with no mines around opens the whole empty patch next to it. Open a mine and the game is lost. Flag a cell where you think a mine is: there are as many flags as mines, and the counter on the left shows how many are left. The game is won when every cell without a mine is open and every mine is flagged; the clock on the right counts the seconds from the first press.</translation>
    </message>
    <message>
        <source>Клавиши и кнопки мыши</source>
        <translation>Keys and mouse buttons</translation>
    </message>
    <message>
        <source>Левая кнопка</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>открыть клетку</source>
        <translation>opens a cell</translation>
    </message>
    <message>
        <source>Правая кнопка</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>поставить или снять флаг (с вопросительными знаками: флаг, «?», закрытая)</source>
        <translation>sets or takes off a flag (with question marks: flag, “?”, closed)</translation>
    </message>
    <message>
        <source>Средняя кнопка</source>
        <translation>Middle button</translation>
    </message>
    <message>
        <source>с «Открытием вокруг числа»: открыть клетки вокруг числа (и левая с правой вместе)</source>
        <translation>with Open around a number: opens the cells around a number (so do the left and right buttons together)</translation>
    </message>
    <message>
        <source>Пробел</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>флаги на минах вокруг каждой открытой клетки, вокруг которой всё ясно</source>
        <translation>flags the mines around every open cell whose surroundings are fully resolved</translation>
    </message>
    <message>
        <source>Стрелки</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>курсор клавиатуры (жёлтая рамка) на клетку в сторону; первое нажатие показывает его</source>
        <translation>move the keyboard&apos;s cursor (a yellow outline) one cell; the first press shows it</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>курсор в первый / последний столбец</source>
        <translation>the cursor to the first / last column</translation>
    </message>
    <message>
        <source>Page Up / Page Down</source>
        <translation>Page Up / Page Down</translation>
    </message>
    <message>
        <source>курсор в первый / последний ряд</source>
        <translation>the cursor to the first / last row</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>открыть клетку под курсором, как левая кнопка</source>
        <translation>opens the cell under the cursor, as the left button does</translation>
    </message>
    <message>
        <source>флаг под курсором, как правая кнопка</source>
        <translation>the flag under the cursor, as the right button does</translation>
    </message>
    <message>
        <source>Буквенные клавиши — это клавиши этих букв на любой раскладке: на русской F — это А, P — З, M — Ь.</source>
        <translation>The letter keys are the keys of those letters on any keyboard layout: on a Russian one F is А, P is З and M is Ь.</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>В меню «Игра → Параметры»; все выключены, пока их не включить.</source>
        <translation>In the menu Game → Options; each is off until you turn it on.</translation>
    </message>
    <message>
        <source>Где хранятся файлы</source>
        <translation>Where the files live</translation>
    </message>
    <message>
        <source>В папке %1:</source>
        <translation>In the folder %1:</translation>
    </message>
    <message>
        <source>пять настроек: звук, уровень, высота, ширина, мины</source>
        <translation>the five settings: sound, level, height, width, mines</translation>
    </message>
    <message>
        <source>параметры, по строке «имя = 0» или «имя = 1»</source>
        <translation>the options, one line “name = 0” or “name = 1” each</translation>
    </message>
    <message>
        <source>лучшее время каждого поля</source>
        <translation>the best times of each board</translation>
    </message>
    <message>
        <source>сыгранные и выигранные игры</source>
        <translation>the games played and won</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>С экранным диктором</source>
        <translation>With a screen reader</translation>
    </message>
    <message>
        <source>С Orca игра ведётся клавишами: доска — таблица, курсор — её клетка. Этот текст читается по строкам стрелками.</source>
        <translation>With Orca the game is played from the keyboard: the board is a table, the cursor its cell. This text reads line by line with the arrow keys.</translation>
    </message>
    <message>
        <source>стрелки, Home, End, Page Up, Page Down: клетка («закрыта», «флаг», «вопрос», число, «пусто»), затем её строка и столбец</source>
        <translation>arrows, Home, End, Page Up, Page Down: the cell (“closed”, “flag”, “question mark”, a number, “empty”), then its row and column</translation>
    </message>
    <message>
        <source>Enter: что открылось — число или «пусто» одной клетки, «Открыто клеток: N» для области; на мине — проигрыш и клетка мины</source>
        <translation>Enter: what opened, a number or “empty” for one cell, “Cells opened: N” for a region; on a mine, the loss and the mine’s cell</translation>
    </message>
    <message>
        <source>F: «флаг», «вопрос» или «закрыта»</source>
        <translation>F: “flag”, “question mark” or “closed”</translation>
    </message>
    <message>
        <source>H: курсор на клетку подсказки, её строка и столбец и слова подсказки</source>
        <translation>H: the cursor goes to the hint’s cell; its row and column and the hint’s words</translation>
    </message>
    <message>
        <source>P: пауза и как продолжить (стрелки вверх и вниз читают её по строке); ещё раз P — продолжение</source>
        <translation>P: the pause and how to resume (Up and Down read it a line at a time); P again: the game goes on</translation>
    </message>
    <message>
        <source>M: звук включён или выключен</source>
        <translation>M: sound on or off</translation>
    </message>
    <message>
        <source>F2: новая игра и её размер; победа — время игры</source>
        <translation>F2: a new game and its size; a win: the game’s time</translation>
    </message>
    <message>
        <source>после проигрыша: был ли ход вынужден, а если нет — безопасная клетка</source>
        <translation>after a loss: whether the press was forced, and if not, a safe cell</translation>
    </message>
    <message>
        <source>в окнах: стрелки вверх и вниз читают их текст по строке; Tab, Enter и Escape действуют, как с кнопки, с которой начато чтение</source>
        <translation>in the windows: Up and Down read their text a line at a time; Tab, Enter and Escape act as from the button the reading began on</translation>
    </message>
    <message>
        <source>«Разбор партии»: ← и → — ход и его оценка, End — конец и итог</source>
        <translation>“Game review”: ← and → a press and what it was, End the end and the summary</translation>
    </message>
    <message>
        <source>замки: пока одна игра меняет файл, другая ждёт; они остаются</source>
        <translation>the locks: while one game changes the file, another waits; they stay</translation>
    </message>
    <message>
        <source>Уровни в меню «Игра»: %1 и %2 — своё поле до %3 × %4.</source>
        <translation>The levels in the Game menu: %1 and %2, a board of your own up to %3 × %4.</translation>
    </message>
    <message>
        <source>Лучшее время каждого поля попадает в «Рекорды» вместе с номером поля, и кнопка «Сыграть снова» там начинает это поле опять. Поле, выбранное по номеру или сыгранное снова, и игры с --seed — практика, они не записываются.</source>
        <translation>The best times of each board go into Records with the board&apos;s number, and Play again there starts that board once more. A board chosen by its number or played again, and games with --seed, are practice and are not recorded.</translation>
    </message>
    <message>
        <source>После победы строка под полем показывает время, 3BV (наименьшее число нажатий левой кнопкой, которым открывается поле), 3BV в секунду, нажатия и эффективность (3BV на нажатие); «Рекорды» хранят 3BV/с и эффективность каждой победы, а под таблицей поля — лучшую 3BV/с и среднюю эффективность. В практике Ctrl+Z отменяет последний ход, сколько угодно раз, и проигрыш тоже; в засчитанной игре отмены нет. Если изменить параметр во время игры, она становится практикой. «Разбор партии» после конца игры показывает её ход за ходом (← и →, Home и End) и говорит, что знал бы точный расчёт: безопасный ход, вынужденная догадка и её риск, догадка, которой можно было избежать, неверный флаг.</source>
        <translation>After a win the line below the board shows the time, 3BV (the least number of left presses that open the board), 3BV a second, the presses and the efficiency (3BV per press); Records keep the 3BV/s and efficiency of each win, and under a board&apos;s table its best 3BV/s and average efficiency. In practice Ctrl+Z takes back the last move, any number of times, and a loss too; a game that counts has no undo. Changing an option during a game makes it practice. “Game review” shows a game over move by move (← and →, Home and End) and says what an exact count would have known: a safe move, a forced guess and its risk, a guess that could have been avoided, a wrong flag.</translation>
    </message>
    <message>
        <source>«Поле дня» играет поле текущего уровня (Новичок, Любитель или Специалист; для своего поля — Новичок), номер которого выводится только из сегодняшней даты по часам компьютера и уровня: в этот день у всех игроков, на любом компьютере и в любой сборке, оно одно и то же. Номер показан под полем, им можно поделиться, с лучшим временем этого поля за день. Поле дня не практика: его победа идёт в рекорды и статистику, как любая. Победы и игры на полях без угадывания записываются отдельно: в «Рекордах» у каждого такого поля своя запись в списке других полей, «8 × 8, 10 — без угадывания».</source>
        <translation>“Board of the day” plays the board of the current level (Beginner, Intermediate or Expert; Beginner for a board of your own size) whose number comes only from today&apos;s date by the computer&apos;s clock and the level: that day every player, on any computer and in any build, has the same one. The number is shown below the board to share, with that board&apos;s best time of the day. The board of the day is no practice: its win goes into the records and the statistics like any other. Wins and games on boards without guessing are kept apart: in Records each such board has an entry of its own in the list of other boards, “8 × 8, 10 — no guessing”.</translation>
    </message>
</context>
<context>
    <name>Подсказка</name>
    <message>
        <source>Подсказки нет: доску не сосчитать быстро</source>
        <translation>No hint: the board cannot be counted quickly</translation>
    </message>
    <message>
        <source>Доску без угадывания заложить не удалось: на этой может понадобиться догадка</source>
        <translation>A board without guessing could not be laid: this one may need a guess</translation>
    </message>
    <message>
        <source>Ход был вынужден: безопасной клетки не оставалось, мина там была с вероятностью %1 %</source>
        <translation>The press was forced: no cell was safe, and that one held a mine with a %1 % chance</translation>
    </message>
    <message>
        <source>Подсказка: безопасна клетка в строке %1, столбце %2; эта игра без рекордов</source>
        <translation>Hint: the cell in row %1, column %2 is safe; this game records nothing</translation>
    </message>
    <message>
        <source>Подсказка: все закрытые клетки — мины, отметьте флагом клетку в строке %1, столбце %2; эта игра без рекордов</source>
        <translation>Hint: every closed cell is a mine, flag the cell in row %1, column %2; this game records nothing</translation>
    </message>
    <message>
        <source>Нужна догадка: безопасной клетки нет; меньше всего риска у клетки в строке %1, столбце %2: мина там с вероятностью %3 %; эта игра без рекордов</source>
        <translation>A guess is needed: no cell is safe; the cell in row %1, column %2 is the least risky, with a %3 % chance of a mine; this game records nothing</translation>
    </message>
    <message>
        <source>Ход не был вынужден: безопасной была, например, клетка в строке %1, столбце %2</source>
        <translation>The press was not forced: the cell in row %1, column %2, for one, was safe</translation>
    </message>
    <message>
        <source>Закладываю доску без угадывания…</source>
        <translation>Laying a board that needs no guessing…</translation>
    </message>
    <message>
        <source>Ищу подсказку…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>Разбираю проигрыш…</source>
        <translation>Looking back at the loss…</translation>
    </message>
    <message>
        <source>Нужна догадка: безопасной клетки нет; меньше всего риска у клетки в строке %1, столбце %2 под флагом: мина там с вероятностью %3 %, флаг, вероятно, ошибочен; эта игра без рекордов</source>
        <translation>A guess is needed: no cell is safe; the flagged cell in row %1, column %2 is the least risky, with a %3 % chance of a mine: the flag is probably wrong; this game records nothing</translation>
    </message>
</context>
<context>
    <name>СтрокаСообщений</name>
    <message>
        <source>Практика: без рекордов</source>
        <translation>Practice: no records</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Поле дня %1, %2: номер %3</source>
        <translation>Board of the day %1, %2: number %3</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Победа за %1: 3BV %2, 3BV/с %3, нажатий %4 (левых %5, правых %6, аккордов %7), эффективность %8 %</source>
        <translation>Won in %1: 3BV %2, 3BV/s %3, %4 presses (left %5, right %6, chords %7), efficiency %8 %</translation>
    </message>
    <message>
        <source>Поле дня %1, %2: номер %3, лучшее время дня %4 — ваше</source>
        <translation>Board of the day %1, %2: number %3, the day&apos;s best time %4 — yours</translation>
    </message>
    <message>
        <source>Поле дня %1, %2: номер %3, лучшее время дня %4</source>
        <translation>Board of the day %1, %2: number %3, the day&apos;s best time %4</translation>
    </message>
</context>
<context>
    <name>Файлы</name>
    <message>
        <source>не удалось создать временный файл в %1: %2</source>
        <translation>could not create a temporary file in %1: %2</translation>
    </message>
    <message>
        <source>не удалось записать %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <source>не удалось сбросить на диск %1: %2</source>
        <translation>could not flush %1 to disk: %2</translation>
    </message>
    <message>
        <source>не удалось закрыть %1: %2</source>
        <translation>could not close %1: %2</translation>
    </message>
    <message>
        <source>не удалось переименовать %1: %2</source>
        <translation>could not rename %1: %2</translation>
    </message>
    <message>
        <source>нет папки для %1: %2</source>
        <translation>no folder for %1: %2</translation>
    </message>
    <message>
        <source>не удалось пройти по ссылке %1: %2</source>
        <translation>could not follow the link %1: %2</translation>
    </message>
    <message>
        <source>%1: строка %2 %3 — %4; пропущена</source>
        <translation>%1: line %2 %3 — %4; skipped</translation>
    </message>
    <message>
        <source>не «имя = значение»</source>
        <translation>not «name = value»</translation>
    </message>
    <message>
        <source>неизвестное имя</source>
        <translation>unknown name</translation>
    </message>
    <message>
        <source>значение не 0 и не 1</source>
        <translation>the value is neither 0 nor 1</translation>
    </message>
    <message>
        <source>%1: не удалось прочитать (%2); все параметры выключены</source>
        <translation>%1: could not be read (%2); every option is off</translation>
    </message>
    <message>
        <source>в файле есть нулевой байт</source>
        <translation>the file holds a NUL byte</translation>
    </message>
    <message>
        <source>файл не в UTF-8</source>
        <translation>the file is not UTF-8</translation>
    </message>
    <message>
        <source>строка %1 %2</source>
        <translation>line %1 %2</translation>
    </message>
    <message>
        <source>%1 — не заголовок поля</source>
        <translation>%1 — not a board header</translation>
    </message>
    <message>
        <source>%1: %2 — такого поля нет в игре; его рекорды пропущены</source>
        <translation>%1: %2 — the game has no such board; its records are skipped</translation>
    </message>
    <message>
        <source>%1: %2 — не прочитана; пропущена</source>
        <translation>%1: %2 — not understood; skipped</translation>
    </message>
    <message>
        <source>%1: %2 — не рекорд; пропущена</source>
        <translation>%1: %2 — not a record; skipped</translation>
    </message>
    <message>
        <source>ни одна строка не прочитана</source>
        <translation>no line could be read</translation>
    </message>
    <message>
        <source>не удалось прочитать: %1</source>
        <translation>could not be read: %1</translation>
    </message>
    <message>
        <source>больше %1 КиБ</source>
        <translation>larger than %1 KiB</translation>
    </message>
    <message>
        <source>%1: повреждён (%2), но не перенесён в %3: %4; рекорды этого запуска не будут записаны</source>
        <translation>%1: damaged (%2), but not moved to %3: %4; the records of this run will not be written</translation>
    </message>
    <message>
        <source>%1: повреждён (%2); перенесён в %3, рекорды начаты заново</source>
        <translation>%1: damaged (%2); moved to %3, the records start afresh</translation>
    </message>
    <message>
        <source>звуковая схема</source>
        <translation>sound scheme</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>высота</source>
        <translation>height</translation>
    </message>
    <message>
        <source>ширина</source>
        <translation>width</translation>
    </message>
    <message>
        <source>число мин</source>
        <translation>mines</translation>
    </message>
    <message>
        <source>строка %1 (%2)</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message>
        <source>%1 отсутствует</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 пуста</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 %2 — не целое число</source>
        <translation>%1 %2 — not a whole number</translation>
    </message>
    <message>
        <source>%1 %2 — вне -32768..32767</source>
        <translation>%1 %2 — outside -32768..32767</translation>
    </message>
    <message>
        <source>%1 %2 — вне %3..%4</source>
        <translation>%1 %2 — outside %3..%4</translation>
    </message>
    <message>
        <source>%1: %2; взято %3</source>
        <translation>%1: %2; %3 taken</translation>
    </message>
    <message>
        <source>%1 %2 — меньше 0</source>
        <translation>%1 %2 — less than 0</translation>
    </message>
    <message>
        <source>%1 %2 — больше, чем клеток на поле %4 × %5 (%3)</source>
        <translation>%1 %2 — more than the cells of the %4 × %5 board (%3)</translation>
    </message>
    <message>
        <source>%1: %2; высота, ширина и число мин взяты %3, %4, %5</source>
        <translation>%1: %2; height, width and mines taken as %3, %4, %5</translation>
    </message>
    <message>
        <source>%1: не удалось прочитать (%2); взяты значения по умолчанию 1, 1, 8, 8, 10</source>
        <translation>%1: could not be read (%2); the defaults 1, 1, 8, 8, 10 taken</translation>
    </message>
    <message>
        <source>mirvak: %1 нельзя записать; настройки хранятся в %2</source>
        <translation>mirvak: %1 cannot be written; the settings are kept in %2</translation>
    </message>
    <message>
        <source>%1: поле %2 x %3, %4: %5 рекорд сверх десяти лучших пропущен</source>
        <translation>%1: board %2 x %3, %4: %5 record beyond the ten best skipped</translation>
    </message>
    <message>
        <source>%1: поле %2 x %3, %4: %5 рекорда сверх десяти лучших пропущены</source>
        <translation>%1: board %2 x %3, %4: %5 records beyond the ten best skipped</translation>
    </message>
    <message>
        <source>%1: поле %2 x %3, %4: %5 рекордов сверх десяти лучших пропущены</source>
        <translation>%1: board %2 x %3, %4: %5 records beyond the ten best skipped</translation>
    </message>
    <message>
        <source>%1: %2 — такого поля нет в игре; его статистика пропущена</source>
        <translation>%1: %2 — the game has no such board; its statistics are skipped</translation>
    </message>
    <message>
        <source>%1: %2: числа не сходятся; поправлены</source>
        <translation>%1: %2: the numbers do not agree; corrected</translation>
    </message>
    <message>
        <source>%1: повреждён (%2), но не перенесён в %3: %4; статистика этого запуска не будет записана</source>
        <translation>%1: damaged (%2), but not moved to %3: %4; the statistics of this run will not be written</translation>
    </message>
    <message>
        <source>%1: повреждён (%2); перенесён в %3, статистика начата заново</source>
        <translation>%1: damaged (%2); moved to %3, the statistics start afresh</translation>
    </message>
    <message>
        <source>масштаб не 100, 150, 200 и не 300</source>
        <translation>the zoom is not 100, 150, 200 or 300</translation>
    </message>
    <message>
        <source>папки %1 больше не было; создана заново</source>
        <translation>the folder %1 was gone; made again</translation>
    </message>
    <message>
        <source>весь файл читается как одна строка</source>
        <translation>the whole file reads as a single line</translation>
    </message>
    <message>
        <source>%1: чтобы файл не стал больше %2 КиБ, убраны рекорды полей, давно не выигранных (%3): %4</source>
        <translation>%1: to keep the file within %2 KiB, the records of the boards won least recently were removed (%3): %4</translation>
    </message>
    <message>
        <source>%1: чтобы файл не стал больше %2 КиБ, убрана статистика полей, где сыграно меньше всего (%3): %4</source>
        <translation>%1: to keep the file within %2 KiB, the statistics of the boards with the fewest games were removed (%3): %4</translation>
    </message>
    <message>
        <source>%1: блокировку %2 держит другая игра; изменения этого запуска будут записаны, когда она её отпустит</source>
        <translation>%1: another game holds the lock %2; this run&apos;s changes will be written once it lets go</translation>
    </message>
    <message>
        <source>%1: не удалось взять блокировку %2: %3; изменения этого запуска будут записаны, когда её можно будет взять</source>
        <translation>%1: could not take the lock %2: %3; this run&apos;s changes will be written once it can be taken</translation>
    </message>
    <message>
        <source>%1: блокировка %2 так и не освободилась; изменения этого запуска не записаны</source>
        <translation>%1: the lock %2 was never released; this run&apos;s changes were not written</translation>
    </message>
    <message>
        <source>файл стал бы больше %1 КиБ, которые игра читает; изменение не записано</source>
        <translation>the file would grow past the %1 KiB the game reads; the change was not written</translation>
    </message>
    <message>
        <source>%1: %2 — такого поля нет в игре; его показатели пропущены</source>
        <translation>%1: %2 — the game has no such board; its figures are skipped</translation>
    </message>
    <message>
        <source>%1: чтобы файл не стал больше %2 КиБ, убраны показатели полей, где побед меньше всего (%3): %4</source>
        <translation>%1: to keep the file within %2 KiB, the figures of the boards with the fewest wins were removed (%3): %4</translation>
    </message>
    <message>
        <source>%1: повреждён (%2); перенесён в %3, показатели начаты заново</source>
        <translation>%1: damaged (%2); moved to %3, the figures start afresh</translation>
    </message>
    <message>
        <source>%1: повреждён (%2), но не перенесён в %3: %4; показатели этого запуска не будут записаны</source>
        <translation>%1: damaged (%2), but not moved to %3: %4; this run&apos;s figures will not be written</translation>
    </message>
    <message>
        <source>%1: чтобы файл не стал больше %2 КиБ, убраны самые старые дни (%3)</source>
        <translation>%1: so that the file stays within %2 KiB, the oldest days were removed (%3)</translation>
    </message>
    <message>
        <source>%1: повреждён (%2); перенесён в %3, лучшее время поля дня начато заново</source>
        <translation>%1: damaged (%2); moved to %3, the board of the day&apos;s best times start afresh</translation>
    </message>
    <message>
        <source>%1: повреждён (%2), но не перенесён в %3: %4; лучшее время поля дня этого запуска не будет записано</source>
        <translation>%1: damaged (%2), but not moved to %3: %4; this run&apos;s board of the day&apos;s best times will not be written</translation>
    </message>
</context>
</TS>
