// The field-size rule and a new game, straight: any board the dialog can hand on must be laid
// out and played; a board outside what the game builds must be refused, changing nothing.
#include "fuzz/fuzz_support.h"
#include "rules/rules.h"

#include <algorithm>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    Фазз::Байты байты(данные, размер);
    Фазз::ИграБезОкна г(байты.Число16());
    auto& игра = г.игра;
    // The board before: one the game was playing on, as a start or an earlier choice left it.
    игра.Ширина = static_cast<std::int16_t>(байты.Из(1, 30));
    игра.Высота = static_cast<std::int16_t>(байты.Из(1, 24));
    игра.ЧислоМин = static_cast<std::int16_t>(байты.Из(0, игра.Ширина * игра.Высота / 2));
    Логический::НоваяИгра(игра);

    // The rule takes 0..32767; mostly the dialog's own range, sometimes all of it.
    const bool всё = байты.Байт() & 1;
    const int ширина = всё ? байты.Из(0, 32767) : байты.Из(1, 30);
    const int высота = всё ? байты.Из(0, 32767) : байты.Из(1, 24);
    const int мины = байты.Из(0, 32767);
    Главный::УстановитьРазмерПоля(игра, ширина, высота, мины);
    if (игра.Ширина != ширина || игра.Высота != высота ||
        игра.ЧислоМин != std::min(мины, ширина * высота / 2))
        Фазз::Сбой("the rule did not take the size, or capped the mines wrongly");

    const bool строится = игра.Ширина >= 1 && игра.Ширина <= НаибольшаяШирина && игра.Высота >= 1 &&
                          игра.Высота <= НаибольшаяВысота;
    try {
        Логический::НоваяИгра(игра);
        if (!строится) Фазз::Сбой("a new game laid out a board it cannot build");
    } catch (const std::invalid_argument&) {
        if (строится) Фазз::Сбой("a new game refused a board it can build");
        return 0;
    }
    Фазз::ПроверитьДоску(игра);
    Фазз::Сыграть(г, байты, 200);
    return 0;
}
