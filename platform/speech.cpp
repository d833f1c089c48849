/*
 * Turns game state into messages to be spoken. Each function returns a Сообщение made of a
 * context, a template with numbered places and the values as strings; it translates nothing
 * itself. ИмяКлетки picks its words through a chain of tests whose order matters, and
 * ОписаниеГрафика folds a per-second history into runs. Nothing is kept between calls and the game
 * is only read, so the calls need no order.
 */
#include "platform/speech.h"

#include <algorithm>

namespace Озвучка {

namespace {
// The same text as the first argument of the MIRVAK_TR_NOOP marks here; change them together, or
// messages and marks would disagree on the context.
constexpr const char* К = "Озвучка";
}

Сообщение ИмяКлетки(const Игра& игра, int x, int y) {
    const auto код = игра.Поле(x, y);
    // Columns count from 1, so ПодорванаX == 0 means that no mine has blown up. A game that
    // stopped without one is not lost, and its mines stay unnamed.
    const bool проиграна = игра.ИдётИгра == 0 && игра.ПодорванаX != 0;
    if (Клетки::Открыта(код)) {
        const auto мин = Логический::ЧислоМинВБлоке(игра, x, y);
        if (мин == 0) return {К, MIRVAK_TR_NOOP("Озвучка", "пусто"), {}};
        return {К, "%1", {std::to_string(мин)}};
    }
    if (проиграна && Клетки::Закрыта(код) && Клетки::ЕстьМина(код))
        return x == игра.ПодорванаX && y == игра.ПодорванаY
                   ? Сообщение{К, MIRVAK_TR_NOOP("Озвучка", "взорванная мина"), {}}
                   : Сообщение{К, MIRVAK_TR_NOOP("Озвучка", "мина"), {}};
    // Tested ahead of the plain flag, which could otherwise answer first for a wrongly flagged
    // cell.
    if (проиграна && Клетки::ЛожныйФлаг(код))
        return {К, MIRVAK_TR_NOOP("Озвучка", "неверный флаг"), {}};
    if (Клетки::ПодФлагом(код)) return {К, MIRVAK_TR_NOOP("Озвучка", "флаг"), {}};
    if (Клетки::ПодВопросом(игра, x, y)) return {К, MIRVAK_TR_NOOP("Озвучка", "вопрос"), {}};
    return {К, MIRVAK_TR_NOOP("Озвучка", "закрыта"), {}};
}

Сообщение МестоКлетки(int x, int y) {
    return {К,
            MIRVAK_TR_NOOP("Озвучка", "строка %1, столбец %2"),
            {std::to_string(y), std::to_string(x)}};
}

Сообщение ИмяДоски() {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Поле"), {}};
}

Сообщение ОписаниеДоски(const Игра& игра) {
    return {
        К,
        MIRVAK_TR_NOOP("Озвучка", "строк: %1, столбцов: %2, мин: %3"),
        {std::to_string(игра.Высота), std::to_string(игра.Ширина), std::to_string(игра.ЧислоМин)}};
}

Сообщение ОсталосьМин(int мин) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Осталось мин: %1"), {std::to_string(мин)}};
}

Сообщение Время(int секунды) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Время: %1"), {std::to_string(секунды)}};
}

Сообщение ОткрытоКлеток(int клеток) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Открыто клеток: %1"), {std::to_string(клеток)}};
}

Сообщение ПоставленоФлагов(int флагов) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Поставлено флагов: %1"), {std::to_string(флагов)}};
}

Сообщение Победа(std::string время) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Победа: %1"), {std::move(время)}};
}

Сообщение Масштаб(int проценты) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Масштаб: %1 %"), {std::to_string(проценты)}};
}

Сообщение Проигрыш() {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Мина. Игра проиграна"), {}};
}

Сообщение ПроигрышНа(int x, int y) {
    return {К,
            MIRVAK_TR_NOOP("Озвучка", "Мина. Игра проиграна: строка %1, столбец %2"),
            {std::to_string(y), std::to_string(x)}};
}

// Width comes first here, unlike ОписаниеДоски: a board 30 wide and 16 high reads "30 × 16" here
// and "строк: 16, столбцов: 30" there.
Сообщение НоваяИгра(const Игра& игра) {
    return {
        К,
        MIRVAK_TR_NOOP("Озвучка", "Новая игра: %1 × %2, мин: %3"),
        {std::to_string(игра.Ширина), std::to_string(игра.Высота), std::to_string(игра.ЧислоМин)}};
}

Сообщение Звук(bool включён) {
    return {К,
            включён ? MIRVAK_TR_NOOP("Озвучка", "Звук включён")
                    : MIRVAK_TR_NOOP("Озвучка", "Звук выключен"),
            {}};
}

Сообщение Продолжение() {
    return {К, MIRVAK_TR_NOOP("Озвучка", "Игра продолжается"), {}};
}

Сообщение ВремяИгры(std::int16_t секунды) {
    return {К, MIRVAK_TR_NOOP("Озвучка", "%1 с"), {std::to_string(секунды)}};
}

std::vector<Сообщение> ОписаниеГрафика(const Игра& игра) {
    std::vector<Сообщение> итог;
    итог.push_back({К,
                    MIRVAK_TR_NOOP("Озвучка", "Помечено мин по секундам, всего мин: %1"),
                    {std::to_string(игра.ЧислоМин)}});
    // The bars that fill the time axis: seconds 0 to Секунды.
    const int последняя = игра.Секунды < 0 ? 0 : std::min<int>(игра.Секунды, 1000);
    int начало = 0;
    for (int k = 0; k <= последняя; ++k) {
        // A run goes on while the next second has the same count. The k < последняя test closes
        // the last run and keeps the look-ahead inside the axis. Counts 0, 0, 1, 1, 2 for seconds
        // 0 to 4 give "0–1 с: 0", "2–3 с: 1" and "4 с: 2".
        if (k < последняя && игра.ИсторияВ(k + 1) == игра.ИсторияВ(k)) continue;
        const std::string мин = std::to_string(игра.ИсторияВ(k));
        if (начало == k)
            итог.push_back({К, MIRVAK_TR_NOOP("Озвучка", "%1 с: %2"), {std::to_string(k), мин}});
        else
            итог.push_back({К,
                            MIRVAK_TR_NOOP("Озвучка", "%1–%2 с: %3"),
                            {std::to_string(начало), std::to_string(k), мин}});
        начало = k + 1;
    }
    return итог;
}

} // namespace Озвучка
