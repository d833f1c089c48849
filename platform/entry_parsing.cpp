#include "platform/entry_parsing.h"

#include "core/game_state.h"
#include "platform/lines.h"
#include "platform/texts.h"

namespace Главный {

namespace {
constexpr int НаибольшееЧисло = 32767;

// What a paste brings around a number: blanks, a line end, a no-break space (U+00A0) of a web
// page or a word processor.
std::string_view БезОбрамления(std::string_view т) {
    for (bool дальше = true; дальше && !т.empty();) {
        дальше = false;
        if (т.front() == ' ' || (т.front() >= '\t' && т.front() <= '\r')) {
            т.remove_prefix(1);
            дальше = true;
        } else if (т.starts_with("\xC2\xA0")) {
            т.remove_prefix(2);
            дальше = true;
        }
    }
    for (bool дальше = true; дальше && !т.empty();) {
        дальше = false;
        if (т.back() == ' ' || (т.back() >= '\t' && т.back() <= '\r')) {
            т.remove_suffix(1);
            дальше = true;
        } else if (т.ends_with("\xC2\xA0")) {
            т.remove_suffix(2);
            дальше = true;
        }
    }
    return т;
}
} // namespace

std::string_view ИмяПоля(ПолеВвода поле) {
    switch (поле) {
    case ПолеВвода::Высота:
        return "Высота";
    case ПолеВвода::Ширина:
        return "Ширина";
    case ПолеВвода::ЧислоМин:
        return "Число мин";
    }
    return {};
}

std::optional<std::uint64_t> НомерИзПоля(std::string_view текст) {
    текст = БезОбрамления(текст);
    if (текст.empty()) return std::nullopt;
    std::uint64_t значение = 0;
    for (char c : текст) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto цифра = static_cast<std::uint64_t>(c - '0');
        if (значение > (UINT64_MAX - цифра) / 10) return std::nullopt;
        значение = значение * 10 + цифра;
    }
    return значение;
}

std::optional<int> ЦелоеИзПоля(std::string_view текст) {
    текст = БезОбрамления(текст);
    if (текст.empty()) return std::nullopt;
    int значение = 0;
    for (char c : текст) {
        if (c < '0' || c > '9') return std::nullopt;
        значение = значение * 10 + (c - '0');
        // Stop before the sum can outgrow an int, however many digits follow.
        if (значение > НаибольшееЧисло) return std::nullopt;
    }
    return значение;
}

std::variant<РазмерИзВвода, ОтказВвода>
ПрочитатьРазмер(std::string_view высота, std::string_view ширина, std::string_view мины) {
    const std::string_view тексты[] = {высота, ширина, мины};
    int числа[3] = {};
    for (int i = 0; i < 3; ++i) {
        const auto число = ЦелоеИзПоля(тексты[i]);
        if (!число) {
            // One whole sentence a box, so a translation names the box as its label does.
            static constexpr const char* Сообщения[3] = {
                MIRVAK_TR_NOOP("Dialog",
                               "«Высота»: нужно целое число от 0 до 32767 (0 — поле 8 × 8)."),
                MIRVAK_TR_NOOP("Dialog",
                               "«Ширина»: нужно целое число от 0 до 32767 (0 — поле 8 × 8)."),
                MIRVAK_TR_NOOP("Dialog", "«Число мин»: нужно целое число от 0 до 32767.")};
            return ОтказВвода{static_cast<ПолеВвода>(i), Сообщения[i], Сообщения[i]};
        }
        числа[i] = *число;
    }
    РазмерИзВвода р{числа[1], числа[0], числа[2]};
    // The 0 rule comes before the caps: a width of 100 beside a height of 0 gives 8, not 30.
    if (р.высота == 0 || р.ширина == 0) р.высота = р.ширина = 8;
    // The dialog's own cap of 30 × 24, kept as players know it; a settings file may hold boards
    // up to 106 × 103, the most a new game can lay out.
    if (р.ширина > НаибольшаяШиринаДиалога) р.ширина = НаибольшаяШиринаДиалога;
    if (р.высота > НаибольшаяВысотаДиалога) р.высота = НаибольшаяВысотаДиалога;
    if (р.мины < 10) р.мины = 10;
    return р;
}

} // namespace Главный
