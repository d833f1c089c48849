// game.ini's parser on any bytes: it never fails, what it gives is a board the game can lay out,
// its own text reads back the same, and a new game on it works.
#include "fuzz/fuzz_support.h"
#include "platform/settings_text.h"
#include "rules/rules.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    const std::string_view текст(reinterpret_cast<const char*>(данные), размер);
    const auto разбор = ФайлНастроек::Разобрать(текст);
    const auto& з = разбор.значения;
    if (з.Высота < 1 || з.Высота > НаибольшаяВысота || з.Ширина < 1 ||
        з.Ширина > НаибольшаяШирина || з.ЧислоМин < 0 || з.ЧислоМин > з.Высота * з.Ширина)
        Фазз::Сбой("the parser let through a board the game cannot lay out");
    for (const auto& сообщение : разбор.сообщения)
        if (сообщение.empty() || сообщение.find('\n') != std::string::npos ||
            сообщение.size() > 1000)
            Фазз::Сбой("a message is empty, spans lines or runs on");

    const std::string записано = ФайлНастроек::Текст(з);
    const auto снова = ФайлНастроек::Разобрать(записано);
    if (!(снова.значения == з) || !снова.сообщения.empty())
        Фазз::Сбой("the written text does not read back the same");

    // Large boards full of mines are slow to lay; they are rare and still worth one run.
    Фазз::ИграБезОкна г(размер);
    г.игра.Высота = з.Высота;
    г.игра.Ширина = з.Ширина;
    г.игра.ЧислоМин = з.ЧислоМин;
    Логический::НоваяИгра(г.игра);
    Фазз::ПроверитьДоску(г.игра);
    Фазз::Байты байты(данные, размер);
    Фазз::Сыграть(г, байты, 20);
    return 0;
}
