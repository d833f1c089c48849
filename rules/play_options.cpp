/*
 * Surrounds the plain mouse and key handlers with optional steps, each reading the cell codes the
 * press left in игра. Before a first left press the mines are moved or laid again, so the handler
 * meets a board already arranged. After a mouse press come the opening around a number, the
 * clearing of stale marks and the win by opening, in that order. Presses at the cursor become
 * mouse presses at the cell's centre and take the same path. A press can end the game, so
 * ИдётИгра, -1 while one is in progress, is tested again between steps.
 */
#include "rules/play_options.h"

#include "drawing/painters.h"
#include "rules/no_guess.h"
#include "rules/rules.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Логический {

namespace {

using Клетки::ЕстьМина;

// A cell a moved mine may land on: closed or flagged, without a mine.
bool Свободна(std::int16_t код) {
    return !Клетки::Открыта(код) && !ЕстьМина(код);
}

bool ВБлоке(int x, int y, int cx, int cy) {
    return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1;
}

// Draws a free cell outside the excluded cells as a new game draws a mine's cell: the column,
// then the row, again until one fits. The fallback only guards against a generator that keeps
// returning taken cells. The caller has made sure such a cell exists.
template <class Исключена> std::pair<int, int> СвободнаяКлетка(Игра& игра, Исключена&& исключена) {
    auto& случайные = *игра.случайные;
    const int W = игра.Ширина, H = игра.Высота;
    // 64 draws a cell and 64 more: a 9 by 9 board gets 5248 before the scan below takes over.
    const long long попыток = 64LL * W * H + 64;
    for (long long попытка = 0; попытка < попыток; ++попытка) {
        // With W = 9 a draw of 0.5 gives 4.5, cut to 4, so column 5. The min holds the column at W
        // when the float product rounds up to W itself.
        const int x =
            std::min(W, static_cast<int>(static_cast<float>(W) * случайные.Следующее()) + 1);
        const int y =
            std::min(H, static_cast<int>(static_cast<float>(H) * случайные.Следующее()) + 1);
        if (x >= 1 && y >= 1 && !исключена(x, y) && Свободна(игра.Поле(x, y))) return {x, y};
    }
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            if (!исключена(x, y) && Свободна(игра.Поле(x, y))) return {x, y};
    // Columns start at 1, so a 0 tells the caller that no cell was free.
    return {0, 0};
}

// Only the mine moves: each cell keeps its own flag or lack of one. The target must be a real
// cell, never the {0, 0} of a failed draw.
void Перенести(Игра& игра, int откуда_x, int откуда_y, std::pair<int, int> куда) {
    auto& из = игра.Поле(откуда_x, откуда_y);
    из = Клетки::ПодФлагом(из) ? Код::Флаг : Код::Закрыта;
    auto& в = игра.Поле(куда.first, куда.second);
    в = Клетки::ПодФлагом(в) ? Код::ФлагНаМине : Код::Мина;
}

bool ЕстьОткрытые(const Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Открыта(игра.Поле(x, y))) return true;
    return false;
}

} // namespace

void ОсвободитьБлок(Игра& игра, int x, int y) {
    if (!игра.случайные) throw std::logic_error("игре не дан источник случайных чисел");
    std::vector<std::pair<int, int>> мины;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (ЕстьМина(игра.Поле(nx, ny))) мины.emplace_back(nx, ny);
    });
    if (мины.empty()) return;

    // Each move takes one free cell outside the block and gives none back there, so a count at
    // least that of the mines leaves a cell for every draw. On a 3 by 3 board pressed in the
    // middle the count is 0, and only the pressed mine can move.
    std::size_t местВне = 0;
    for (int i = 1; i <= игра.Ширина; ++i)
        for (int j = 1; j <= игра.Высота; ++j)
            if (!ВБлоке(i, j, x, y) && Свободна(игра.Поле(i, j))) ++местВне;

    if (местВне >= мины.size()) {
        for (const auto& [mx, my] : мины)
            Перенести(игра, mx, my,
                      СвободнаяКлетка(игра, [&](int i, int j) { return ВБлоке(i, j, x, y); }));
        return;
    }
    if (!ЕстьМина(игра.Поле(x, y))) return;
    // The target may lie inside the block here, so the pressed cell is free of its mine but can
    // still show a number.
    const auto куда = СвободнаяКлетка(игра, [&](int i, int j) { return i == x && j == y; });
    if (куда.first != 0) Перенести(игра, x, y, куда); // a board of mines only: nowhere to go
}

bool ОткрытьВокругЧисла(Игра& игра, int x, int y) {
    if (!Клетки::Открыта(игра.Поле(x, y))) return false;
    // Only the number of flags is compared, not their places: a 2 with one of its two flags
    // misplaced passes, and the walk below may then press a mine.
    int флагов = 0;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        if (Клетки::ПодФлагом(игра.Поле(nx, ny))) ++флагов;
    });
    if (флагов != ЧислоМинВБлоке(игра, x, y)) return false;
    ОбойтиБлок(игра, x, y, [&](int nx, int ny) {
        const auto код = игра.Поле(nx, ny); // as the earlier presses of this walk left it
        // Once a press has ended the game, the rest of the walk does nothing.
        if (игра.ИдётИгра != -1 || !Клетки::Закрыта(код)) return;
        const auto центр = ЦентрКлетки(игра, nx, ny);
        НажатиеМыши(игра, 1, 0, центр.X, центр.Y);
    });
    return true;
}

// A flag on a cell without a mine counts as not open, so it holds the win back until that cell is
// opened.
bool ВсеБезМинОткрыты(const Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (!ЕстьМина(игра.Поле(x, y)) && !Клетки::Открыта(игра.Поле(x, y))) return false;
    return true;
}

void ПобедитьОткрытием(Игра& игра) {
    if (игра.ИдётИгра != -1 || !ВсеБезМинОткрыты(игра)) return;
    // Every closed cell left holds a mine, so the flags reach ЧислоМин exactly.
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (Клетки::Закрыта(игра.Поле(x, y))) {
                игра.Поле(x, y) = Код::ФлагНаМине;
                // Mines flagged earlier are not closed and are skipped, so none is counted twice:
                // with 10 mines and 7 flagged, three steps bring the count to 10.
                игра.ЧислоФлагов = В16(игра.ЧислоФлагов + 1);
                Графический::НарисоватьКлетку(игра, x, y, Графический::Красный);
            }
    ОбновитьСчётчикМин(игра);
    ПроверитьПобеду(игра);
}

void ПраваяСВопросами(Игра& игра, std::int16_t shift, float X, float Y) {
    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);
    if (игра.ИдётИгра != -1 || x == 0) return НажатиеМыши(игра, 2, shift, X, Y);
    // The code from before the press, kept to compare with the one after it: the pair tells
    // whether a flag was taken off or could not be set.
    const auto код = игра.Поле(x, y);
    if (Клетки::ПодВопросом(игра, x, y)) {
        // The middle button's press: the clock, the early win test, the counter and the win
        // test, with nothing else done to the cell; then the mark goes, with the flag's sound.
        НажатиеМыши(игра, 4, shift, X, Y);
        // The press may have ended the game; the mark then stays as it was.
        if (игра.ИдётИгра != -1) return;
        игра.звуки->ИгратьЗвук("флаг");
        игра.Вопросы(x, y) = 0;
        Графический::НарисоватьКлетку(игра, x, y, Графический::ТёмноСиний);
        return;
    }
    НажатиеМыши(игра, 2, shift, X, Y);
    if (игра.ИдётИгра != -1) return;
    // Unflagged just now, or closed with no flag left to set: a question mark.
    const bool былФлаг = Клетки::ПодФлагом(код) && Клетки::Закрыта(игра.Поле(x, y));
    const bool безФлага = Клетки::Закрыта(код) && Клетки::Закрыта(игра.Поле(x, y));
    if (былФлаг || безФлага) {
        игра.Вопросы(x, y) = 1;
        Графический::НарисоватьКлетку(игра, x, y, Графический::ТёмноСиний);
    }
}

// Goes over the whole board, not just the pressed cell, because one press can open many marked
// cells. It repaints nothing.
void СнятьЛишниеВопросы(Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            if (игра.Вопросы(x, y) != 0 && !Клетки::Закрыта(игра.Поле(x, y)))
                игра.Вопросы(x, y) = 0;
}

void СнятьВсеВопросы(Игра& игра) {
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y)
            игра.Вопросы(x, y) = 0;
}

bool НажатиеСВариантами(Игра& игра, const Варианты& варианты, std::int16_t кнопка,
                        std::int16_t shift, float X, float Y) {
    const auto [x, y] = КлеткаПодТочкой(игра, X, Y);
    bool неВышло = false;
    if ((варианты.БезопасныйПервыйХод || варианты.БезУгадывания) && игра.ИдётИгра == -1 &&
        кнопка == 1 && x != 0) {
        // The first press is known by the board having no open cell, so flags set earlier do not
        // use it up. The mines must be settled before НажатиеМыши opens the cell; when both
        // options are on, the board without guessing is the one laid.
        if (Клетки::Закрыта(игра.Поле(x, y)) && !ЕстьОткрытые(игра)) {
            if (варианты.БезУгадывания)
                неВышло = !ЗаложитьБезУгадывания(игра, x, y);
            else
                ОсвободитьБлок(игра, x, y);
        }
    }
    if (варианты.ВопросительныеЗнаки && кнопка == 2)
        ПраваяСВопросами(игра, shift, X, Y);
    else
        НажатиеМыши(игра, кнопка, shift, X, Y);
    // These presses go straight to НажатиеМыши, so the steps below run once, after the whole
    // block. One middle press that opens the last cells without mines therefore still wins.
    if (варианты.ОткрытиеВокругЧисла && кнопка == 4 && x != 0 && игра.ИдётИгра == -1)
        ОткрытьВокругЧисла(игра, x, y);
    if (варианты.ВопросительныеЗнаки) СнятьЛишниеВопросы(игра);
    if (варианты.ПобедаОткрытием) ПобедитьОткрытием(игра);
    return неВышло;
}

void КлавишаСВариантами(Игра& игра, const Варианты& варианты, std::int16_t код) {
    НажатиеКлавиши(игра, код);
    if (варианты.ВопросительныеЗнаки) СнятьЛишниеВопросы(игра);
    if (варианты.ПобедаОткрытием) ПобедитьОткрытием(игра);
}

bool ОткрытьПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор) {
    if (!курсор.виден || !ВПределах(игра, курсор.x, курсор.y)) return false;
    // Read before the press, which may itself open the cell: a closed cell gets button 1 even when
    // the option is on.
    const bool вокруг =
        варианты.ОткрытиеВокругЧисла && Клетки::Открыта(игра.Поле(курсор.x, курсор.y));
    const auto центр = ЦентрКлетки(игра, курсор.x, курсор.y);
    return НажатиеСВариантами(игра, варианты, вокруг ? 4 : 1, 0, центр.X, центр.Y);
}

void ФлагПодКурсором(Игра& игра, const Варианты& варианты, const Курсор& курсор) {
    if (!курсор.виден || !ВПределах(игра, курсор.x, курсор.y)) return;
    const auto центр = ЦентрКлетки(игра, курсор.x, курсор.y);
    НажатиеСВариантами(игра, варианты, 2, 0, центр.X, центр.Y);
}

} // namespace Логический
