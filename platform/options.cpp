// options.ini: parsing its lines, writing it whole.
#include "platform/options.h"

#include "core/scale.h"
#include "platform/lines.h"

#include <charconv>

namespace fs = std::filesystem;

namespace ФайлПараметров {
namespace {

// Built from char8_t text, so the path library reads the name as UTF-8 whatever the system's
// narrow encoding is.
fs::path Имя() {
    return fs::path(std::u8string(u8"options.ini"));
}

} // namespace

// Starts from default options and overwrites one field for each good line, so a refused line
// leaves its option as an earlier line or the default set it.
Разбор Разобрать(std::string_view текст, std::string_view имя) {
    Разбор итог;
    constexpr std::string_view МеткаПорядка = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first name and make it unknown. A text shorter
    // than the mark only gives a shorter piece to compare.
    if (текст.substr(0, МеткаПорядка.size()) == МеткаПорядка)
        текст.remove_prefix(МеткаПорядка.size());

    Строки строки(текст);
    std::string_view строка;
    // The number is raised in the loop's header, so blank and refused lines count too and the
    // messages give the line's real place in the file.
    for (int номер = 1; строки.Следующая(строка); ++номер) {
        if (БезПробелов(строка).empty()) continue;

        // почему is translated in here, so the callers pass the marked source text, not a
        // translated one.
        auto плохая = [&](const char* почему) {
            итог.сообщения.push_back(
                ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1: строка %2 %3 — %4; пропущена"),
                      {std::string(имя), std::to_string(номер), Цитата(строка),
                       ТекстИгрока("Файлы", почему)}));
        };
        // Only the first sign splits the line: "a = b = c" has the value "b = c".
        const std::size_t равно = строка.find('=');
        if (равно == std::string_view::npos) {
            плохая(MIRVAK_TR_NOOP("Файлы", "не «имя = значение»"));
            continue;
        }
        const std::string_view название = БезПробелов(строка.substr(0, равно));
        const std::string_view значение = БезПробелов(строка.substr(равно + 1));
        // The zoom is a number, not a switch, so it is taken before the table of switches is
        // searched.
        if (название == ИмяУвеличения) {
            int проценты = 0;
            const auto [конец, ошибка] =
                std::from_chars(значение.data(), значение.data() + значение.size(), проценты);
            // The whole value must be used up: "150%" parses as 150 but stops at the percent sign
            // and is refused. An empty or overflowing value comes back as an error.
            if (ошибка != std::errc() || конец != значение.data() + значение.size() ||
                !Увеличения::Допустимо(проценты)) {
                плохая(MIRVAK_TR_NOOP("Файлы", "масштаб не 100, 150, 200 и не 300"));
                continue;
            }
            итог.параметры.Увеличение = проценты;
            continue;
        }
        const ОписаниеПараметра* известное = nullptr;
        for (const auto& и : ТаблицаПараметров)
            if (и.имя == название) известное = &и;
        if (!известное) {
            плохая(MIRVAK_TR_NOOP("Файлы", "неизвестное имя"));
            continue;
        }
        if (значение != "0" && значение != "1") {
            плохая(MIRVAK_TR_NOOP("Файлы", "значение не 0 и не 1"));
            continue;
        }
        // The value can only be "0" or "1" by now, so one comparison settles it; the table's
        // member pointer picks the field.
        итог.параметры.*(известное->поле) = значение == "1";
    }
    return итог;
}

std::string Текст(const Параметры& параметры) {
    std::string текст;
    for (const auto& и : ТаблицаПараметров)
        текст += std::string(и.имя) + " = " + (параметры.*(и.поле) ? "1" : "0") + "\r\n";
    // Only a zoom the player chose: at 100 the file stays as it always was.
    if (параметры.Увеличение != Увеличения::Обычное)
        текст += std::string(ИмяУвеличения) + " = " + std::to_string(параметры.Увеличение) + "\r\n";
    return текст;
}

Разбор Прочитать(const fs::path& папка) {
    const std::string путь = Файлы::ВТекст(папка / Имя());
    // Without an ordinary file the defaults are returned, with a message only when НеФайл has a
    // reason to give.
    if (!Файлы::ЕстьФайл(папка, Имя())) {
        Разбор итог;
        if (const std::string почему = Файлы::НеФайл(папка, Имя()); !почему.empty())
            итог.сообщения.push_back(ТекстИгрока(
                "Файлы",
                MIRVAK_TR_NOOP("Файлы", "%1: не удалось прочитать (%2); все параметры выключены"),
                {путь, почему}));
        return итог;
    }
    Файлы::Прочитанное прочитанное = Файлы::ПрочитатьНачало(папка / Имя(), НаибольшийРазмер);
    // On a failed read the bytes are ignored, even if some arrived, and the defaults are returned.
    if (прочитанное.код != 0) {
        Разбор итог;
        итог.сообщения.push_back(ТекстИгрока(
            "Файлы",
            MIRVAK_TR_NOOP("Файлы", "%1: не удалось прочитать (%2); все параметры выключены"),
            {путь, Файлы::ОписаниеОшибки(прочитанное.код)}));
        return итог;
    }
    std::string& текст = прочитанное.байты;
    // Longer than any real options.ini: only its whole lines count.
    ОставитьЦелыеСтроки(текст, НаибольшийРазмер);
    return Разобрать(текст, путь);
}

std::optional<Файлы::Ошибка> Записать(const fs::path& папка, const Параметры& параметры) {
    return Файлы::ЗаписатьАтомарно(папка, Имя(), Текст(параметры));
}

} // namespace ФайлПараметров
