/*
 * Turns fuzzer bytes into mouse presses, keys and clock ticks, feeds them to the rules, and
 * recounts the whole board after each move. Сыграть drives the game and ПроверитьДоску compares
 * the counts with the game's own fields. Both end in Сбой, which aborts at the first mismatch, so
 * no move runs on a broken board.
 */
#include "fuzz/fuzz_support.h"

#include "core/geometry.h"
#include "rules/rules.h"

#include <cstdio>
#include <cstdlib>

namespace Фазз {

void Сбой(const char* что) {
    std::fprintf(stderr, "broken rule: %s\n", что);
    std::abort();
}

void ПроверитьДоску(const Игра& игра) {
    int мин = 0, флагов = 0, закрыто = 0;
    for (int x = 1; x <= игра.Ширина; ++x)
        for (int y = 1; y <= игра.Высота; ++y) {
            const auto код = игра.Поле(x, y);
            if (код != -1 && код != 0 && код != 1 && код != 3 && код != 4) Сбой("a cell code");
            мин += код == Код::Мина || код == Код::ФлагНаМине;
            флагов += код == Код::Флаг || код == Код::ФлагНаМине;
            закрыто += код == Код::Закрыта || код == Код::Мина;
        }
    if (мин != игра.ЧислоМин) Сбой("the mines on the board are not ЧислоМин");
    if (флагов != игра.ЧислоФлагов || флагов > игра.ЧислоМин) Сбой("ЧислоФлагов");
    // A flagged cell is in neither закрыто code, so a board whose unopened cells are all flagged
    // also counts as cleared here.
    if (игра.ИдётИгра == -1 && закрыто == 0) Сбой("a cleared board is still in play");
    if (игра.Секунды < 0 || игра.Секунды > 999) Сбой("Секунды");
}

void Сыграть(ИграБезОкна& г, Байты& байты, int ходов) {
    auto& игра = г.игра;
    for (int ход = 0; ход < ходов && !байты.Конец(); ++ход) {
        // Of eight kinds, 0 to 2 press button 1, 3 and 4 button 2, 5 button 4, 6 is a key and 7 a
        // tick.
        const int вид = байты.Байт() % 8;
        if (вид == 6) {
            Логический::НажатиеКлавиши(игра,
                                       static_cast<std::int16_t>(байты.Байт() == 0 ? 32 : 13));
        } else if (вид == 7) {
            Логический::ТикЧасов(игра);
        } else {
            // Cell by cell, with the offset inside it: borders and margins are reached too.
            const int кнопка = вид < 3 ? 1 : вид < 5 ? 2 : 4;
            constexpr int s = Геометрия::Клетка;
            const float X = static_cast<float>(байты.Из(0, (игра.Ширина + 2) * s));
            const float Y = static_cast<float>(байты.Из(0, (игра.Высота + 2) * s + Геометрия::Полоса));
            Логический::НажатиеМыши(игра, static_cast<std::int16_t>(кнопка), 0, X, Y);
        }
        ПроверитьДоску(игра);
        if (игра.ИдётИгра == 0 && г.окно.побед > 1) Сбой("one game won twice");
    }
}

} // namespace Фазз
