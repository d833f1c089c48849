// The field size dialog's three boxes on any text: the parser agrees with a plain reading of
// the rules, OK's caps hold, and an accepted entry always gives a board a new game lays out.
#include "fuzz/fuzz_support.h"
#include "platform/entry_parsing.h"
#include "rules/rules.h"

#include <optional>
#include <string_view>
#include <variant>

namespace {

// The entry rule read plainly: blanks, digits only, blanks; at most 32767. A blank is what a
// paste brings: a space, a tab, a line end (\t to \r), a no-break space (U+00A0 in UTF-8).
std::optional<int> Ожидаемое(std::string_view т) {
    const auto пробел = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const std::string_view неразрывный = "\xC2\xA0";
    for (;;) {
        if (!т.empty() && пробел(т.front())) т.remove_prefix(1);
        else if (т.starts_with(неразрывный)) т.remove_prefix(неразрывный.size());
        else if (!т.empty() && пробел(т.back())) т.remove_suffix(1);
        else if (т.ends_with(неразрывный)) т.remove_suffix(неразрывный.size());
        else break;
    }
    if (т.empty()) return std::nullopt;
    long long v = 0;
    for (char c : т) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > 32767) return std::nullopt;
    }
    return static_cast<int>(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* данные, std::size_t размер) {
    // Three boxes, apart by NUL bytes (a box cannot hold one), then the moves of a game.
    std::string_view остаток(reinterpret_cast<const char*>(данные), размер);
    std::string_view поля[3];
    for (auto& поле : поля) {
        const auto конец = остаток.find('\0');
        поле = остаток.substr(0, конец);
        остаток = конец == std::string_view::npos ? std::string_view{} : остаток.substr(конец + 1);
    }
    for (const auto& поле : поля)
        if (Главный::ЦелоеИзПоля(поле) != Ожидаемое(поле))
            Фазз::Сбой("the entry parser disagrees with the rule");

    const auto итог = Главный::ПрочитатьРазмер(поля[0], поля[1], поля[2]);
    if (const auto* отказ = std::get_if<Главный::ОтказВвода>(&итог)) {
        const int номер = static_cast<int>(отказ->поле);
        if (номер < 0 || номер > 2 || Ожидаемое(поля[номер]) || отказ->сообщение.empty())
            Фазз::Сбой("a refusal names the wrong box or says nothing");
        for (int i = 0; i < номер; ++i)
            if (!Ожидаемое(поля[i])) Фазз::Сбой("a refusal skips an earlier bad box");
        return 0;
    }
    const auto р = std::get<Главный::РазмерИзВвода>(итог);
    if (р.ширина < 1 || р.ширина > 30 || р.высота < 1 || р.высота > 24 || р.мины < 10 ||
        р.мины > 32767)
        Фазз::Сбой("OK's caps do not hold");

    // OK on the dialog over the beginner's board, then the new game that always follows.
    Фазз::ИграБезОкна г(размер);
    auto& игра = г.игра;
    игра.Ширина = 8;
    игра.Высота = 8;
    игра.ЧислоМин = 10;
    Логический::НоваяИгра(игра);
    Главный::УстановитьРазмерПоля(игра, р.ширина, р.высота, р.мины);
    if (игра.ЧислоМин > игра.Ширина * игра.Высота / 2) Фазз::Сбой("more mines than half the cells");
    Логический::НоваяИгра(игра);
    Фазз::ПроверитьДоску(игра);
    Фазз::Байты байты(reinterpret_cast<const std::uint8_t*>(остаток.data()), остаток.size());
    Фазз::Сыграть(г, байты, 100);
    return 0;
}
