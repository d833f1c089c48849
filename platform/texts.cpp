/*
 * Makes the player's messages: a template passes through the translator, if one is set, and only
 * then receives its parts, so numbers and paths are never translated. The translator is one
 * pointer shared by the whole program, and a change affects only texts made afterwards. Цитата
 * stands apart and makes raw text fit to show.
 */
#include "platform/texts.h"

#include "platform/utf8.h"

std::string Подставить(std::string_view шаблон, const std::vector<std::string>& части) {
    std::string итог;
    итог.reserve(шаблон.size());
    for (std::size_t i = 0; i < шаблон.size(); ++i) {
        const char c = шаблон[i];
        if (c == '%' && i + 1 < шаблон.size() && шаблон[i + 1] >= '1' && шаблон[i + 1] <= '9') {
            // "%1" gives index 0. With two parts, "%3" gives 2, fails the test below and is copied
            // as written.
            const std::size_t номер = static_cast<std::size_t>(шаблон[i + 1] - '1');
            if (номер < части.size()) {
                итог += части[номер];
                ++i;
                continue;
            }
        }
        итог += c;
    }
    return итог;
}

std::string Цитата(std::string_view текст) {
    constexpr std::size_t Предел = 40;
    static constexpr char Цифры[] = "0123456789abcdef";
    auto байты = [&](std::string& куда, std::size_t от, std::size_t до) {
        for (std::size_t k = от; k < до; ++k) {
            const auto c = static_cast<unsigned char>(текст[k]);
            куда += "\\x";
            куда += Цифры[c >> 4];
            куда += Цифры[c & 15];
        }
    };
    std::string итог = "«";
    std::size_t знаков = 0;
    for (std::size_t i = 0; i < текст.size(); ++знаков) {
        // Tested before decoding, so a text of exactly 40 characters ends without "…". A bad byte
        // counts as one character, though its \xNN takes four.
        if (знаков == Предел) {
            итог += "…";
            break;
        }
        const std::size_t начало = i;
        const auto код = Следующий(текст, i);
        if (код && !Управляющий(*код))
            итог.append(текст.substr(начало, i - начало));
        else
            байты(итог, начало, i);
    }
    return итог + "»";
}

namespace {
Переводчик переводчик = nullptr;
} // namespace

void УстановитьПереводчик(Переводчик п) {
    переводчик = п;
}

std::string ТекстИгрока(const char* контекст, const char* шаблон,
                        const std::vector<std::string>& части) {
    if (переводчик) return Подставить(переводчик(контекст, шаблон), части);
    return Подставить(шаблон, части);
}

std::string Сообщение::Текст() const {
    return ТекстИгрока(контекст, шаблон, части);
}
