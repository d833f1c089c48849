/*
 * Chooses a cell to suggest and judges a lost game, each from one solver run over the current
 * board. The hint works in stages: a proven safe cell, then a mine if nothing else is closed, then
 * the lowest chance. An inconsistent or incomplete solver answer ends either function with its
 * default result. Searches walk column by column while the solver's results lie row by row, so
 * each lookup converts the coordinates.
 */
#include "rules/hint.h"

#include "rules/play_options.h"
#include "rules/solver.h"

#include <cmath>

namespace Логический {

namespace {

// The first closed cell in board order that the test picks, unflagged before flagged.
template <class Годится> bool Первая(const Игра& игра, Годится&& годится, int& fx, int& fy) {
    for (const bool подФлагом : {false, true})
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y) {
                const auto код = игра.Поле(x, y);
                if (Клетки::Открыта(код) || Клетки::ПодФлагом(код) != подФлагом) continue;
                if (!годится(x, y)) continue;
                fx = x;
                fy = y;
                return true;
            }
    // On failure fx and fy keep their old values, so a failed search leaves the caller's result
    // untouched.
    return false;
}

} // namespace

int Процент(double шанс) {
    // The solver's sums of weights leave an error of a few units in the last place; no chance
    // of a real board lies that close to a half percent without being on it.
    const double сотых = шанс * 100;
    const double половина = std::floor(сотых) + 0.5;
    // For 1/8 the value is 12.5, or a hair below; either way it is within the tolerance of the
    // half and gives 13, where rounding alone could give 12.
    const int p = std::abs(сотых - половина) < 1e-9 ? static_cast<int>(половина + 0.5)
                                                    : static_cast<int>(std::lround(сотых));
    // A chance of 0.004 rounds to 0 and is shown as 1; 0.996 rounds to 100 and is shown as 99.
    if (шанс > 0 && p == 0) return 1;
    if (шанс < 1 && p == 100) return 99;
    return p;
}

Подсказка НайтиПодсказку(const Игра& игра, const Варианты& варианты) {
    Подсказка п;
    if (игра.ИдётИгра != -1 || игра.Ширина < 1 || игра.Высота < 1) return п;
    // Tested before the solver runs, because here the rule and not the numbers makes the cell
    // safe. Even sizes take the lower middle: a width of 8 gives column 4, a width of 9 column 5.
    if ((варианты.БезопасныйПервыйХод || варианты.БезУгадывания) && !ЕстьОткрытые(игра)) {
        п.вид = Подсказка::Вид::Безопасна;
        п.x = (игра.Ширина + 1) / 2;
        п.y = (игра.Высота + 1) / 2;
        return п;
    }
    const auto итог = Решатель::Решить(Решатель::ВидИгры(игра));
    if (!итог.согласован || !итог.полный) return п;
    auto знание = [&](int x, int y) {
        return итог.знание[static_cast<std::size_t>((y - 1) * игра.Ширина + (x - 1))];
    };
    if (Первая(
            игра, [&](int x, int y) { return знание(x, y) == Решатель::Знание::Безопасна; }, п.x,
            п.y)) {
        п.вид = Подсказка::Вид::Безопасна;
        return п;
    }
    // Only the answer matters here: any cell this search stores is replaced by the guess loop
    // below.
    const bool толькоМины = !Первая(
        игра, [&](int x, int y) { return знание(x, y) != Решатель::Знание::Мина; }, п.x, п.y);
    if (толькоМины) {
        // Unflagged mines first; a board whose every mine is flagged is won already.
        for (int x = 1; x <= игра.Ширина && п.вид == Подсказка::Вид::Нет; ++x)
            for (int y = 1; y <= игра.Высота && п.вид == Подсказка::Вид::Нет; ++y)
                if (Клетки::Закрыта(игра.Поле(x, y))) {
                    // Setting вид also ends both loops, so the first match is kept.
                    п.вид = Подсказка::Вид::Мина;
                    п.x = x;
                    п.y = y;
                    п.шанс = 1;
                }
        return п;
    }
    // Above any real chance, so the first closed cell is always taken and replaces the stored
    // coordinates.
    double лучший = 2;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y) {
            const auto код = игра.Поле(x, y);
            if (Клетки::Открыта(код)) continue;
            const double шанс =
                итог.шанс[static_cast<std::size_t>((y - 1) * игра.Ширина + (x - 1))];
            // Ties go to an unflagged cell: pressing it takes no flag off first.
            const bool лучше = шанс < лучший || (шанс == лучший && п.подФлагом &&
                                                 !Клетки::ПодФлагом(код));
            if (лучше) {
                лучший = шанс;
                п.x = x;
                п.y = y;
                // Kept for the tie test: a flagged cell at 0.25 yields to a later unflagged one at
                // 0.25, but not the reverse.
                п.подФлагом = Клетки::ПодФлагом(код);
            }
        }
    if (лучший > 1) return {};
    п.вид = Подсказка::Вид::Догадка;
    п.шанс = лучший;
    return п;
}

РазборПроигрыша РазобратьПроигрыш(const Игра& игра) {
    РазборПроигрыша р;
    const auto итог = Решатель::Решить(Решатель::ВидИгры(игра));
    // известен stays false here, which tells the caller that the other fields carry no verdict.
    if (!итог.согласован || !итог.полный) return р;
    р.известен = true;
    // Cells count from 1, so a 0 means no pressed mine and must not reach the index. On a board 9
    // wide, cell (3, 2) reads entry 11.
    if (игра.ПодорванаX >= 1 && игра.ПодорванаY >= 1)
        р.шанс = итог.шанс[static_cast<std::size_t>((игра.ПодорванаY - 1) * игра.Ширина +
                                                    (игра.ПодорванаX - 1))];
    // One search gives both answers: finding a safe cell stores it in р and means the loss was not
    // forced.
    р.вынужден = !Первая(
        игра,
        [&](int x, int y) {
            return итог.знание[static_cast<std::size_t>((y - 1) * игра.Ширина + (x - 1))] ==
                   Решатель::Знание::Безопасна;
        },
        р.x, р.y);
    if (р.вынужден) р.x = р.y = 0;
    return р;
}

} // namespace Логический
