// game.ini: parsing and checking its text, reading it and writing it whole.
#include "platform/settings_text.h"

#include "core/game_state.h"
#include "platform/lines.h"
#include "platform/texts.h"

namespace fs = std::filesystem;

namespace ФайлНастроек {
namespace {

using Файлы::ВТекст;
using Файлы::ОписаниеОшибки;

// ---- Parsing -------------------------------------------------------------------------------

enum class Вид { Нет, Пусто, НеЧисло, Вне16, Число };

// число means something only when вид is Число. текст is a view into the parsed text, kept for
// quoting in messages, and must not outlive it. The default Нет is what a line the file lacks
// keeps.
struct ЧислоСтроки {
    Вид вид = Вид::Нет;
    int число = 0;
    std::string_view текст;
};

// Accepts blanks, one optional sign, digits, blanks, and nothing else: " +12 " gives 12, "12a" and
// "- 5" are НеЧисло, "40000" is Вне16.
ЧислоСтроки РазобратьСтроку(std::string_view строка) {
    ЧислоСтроки поле{Вид::НеЧисло, 0, строка};
    std::size_t i = 0;
    while (i < строка.size() && Пробел(строка[i]))
        ++i;
    if (i == строка.size()) return {Вид::Пусто, 0, строка};
    bool минус = false;
    if (строка[i] == '-' || строка[i] == '+') {
        минус = строка[i] == '-';
        ++i;
    }
    const std::size_t начало = i;
    // A digit is added only while the value is at most 32768, so it peaks at 327689 and fits even
    // a 32-bit long. "99999999" stops at 99999, which the range check still refuses.
    long значение = 0;
    while (i < строка.size() && строка[i] >= '0' && строка[i] <= '9') {
        // Saturating: a long run of digits must not overflow, only be out of range.
        if (значение <= 32768) значение = значение * 10 + (строка[i] - '0');
        ++i;
    }
    // No digit where one was due, as in "-" or "abc".
    if (i == начало) return поле;
    while (i < строка.size() && Пробел(строка[i]))
        ++i;
    if (i != строка.size()) return поле;
    // The sign goes on before the range check, so -32768 passes while 32768 does not.
    if (минус) значение = -значение;
    if (значение < -32768 || значение > 32767) return {Вид::Вне16, 0, строка};
    return {Вид::Число, static_cast<int>(значение), строка};
}

// Indexed by the line's number from 0, so the order must match the file's lines and the indices
// used in Разобрать.
constexpr const char* Названия[5] = {
    MIRVAK_TR_NOOP("Файлы", "звуковая схема"), MIRVAK_TR_NOOP("Файлы", "уровень"),
    MIRVAK_TR_NOOP("Файлы", "высота"), MIRVAK_TR_NOOP("Файлы", "ширина"),
    MIRVAK_TR_NOOP("Файлы", "число мин")};

std::string Строка(int номер) {
    return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "строка %1 (%2)"),
                 {std::to_string(номер + 1), ТекстИгрока("Файлы", Названия[номер])});
}

// Why a line could not give a 16-bit number, or an empty string when it did.
std::string Изъян(int номер, const ЧислоСтроки& поле) {
    switch (поле.вид) {
    case Вид::Нет:
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 отсутствует"), {Строка(номер)});
    case Вид::Пусто:
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 пуста"), {Строка(номер)});
    case Вид::НеЧисло:
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 %2 — не целое число"),
                     {Строка(номер), Цитата(поле.текст)});
    case Вид::Вне16:
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 %2 — вне -32768..32767"),
                     {Строка(номер), Цитата(поле.текст)});
    case Вид::Число:
        break;
    }
    return {};
}

// Both bounds are allowed values; an empty string means the number lies within them.
std::string ВнеПределов(int номер, int число, int наименьшее, int наибольшее) {
    if (число >= наименьшее && число <= наибольшее) return {};
    return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 %2 — вне %3..%4"),
                 {Строка(номер), std::to_string(число), std::to_string(наименьшее),
                  std::to_string(наибольшее)});
}

} // namespace

// Works in two steps: first each line is sorted into a kind, then the values are judged. The first
// two settings stand alone, the last three pass or fail together. Nothing stops at the first
// fault, so one damaged line does not cost the others their messages.
Разбор Разобрать(std::string_view текст, std::string_view имя) {
    ЧислоСтроки поля[5];
    Строки строки(текст);
    std::string_view строка;
    for (auto& поле : поля) {
        // The fields not reached keep Вид::Нет and are later reported as absent rather than as
        // empty.
        if (!строки.Следующая(строка)) break;
        поле = РазобратьСтроку(строка);
    }

    Разбор итог;
    const Значения умолчания;

    auto одиночное = [&](int номер, std::int16_t& куда, std::int16_t умолчание) {
        const std::string изъян = Изъян(номер, поля[номер]);
        if (изъян.empty()) {
            куда = static_cast<std::int16_t>(поля[номер].число);
        } else {
            куда = умолчание;
            итог.сообщения.push_back(ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1: %2; взято %3"),
                                           {std::string(имя), изъян, std::to_string(умолчание)}));
        }
    };
    // These two have no narrower limit here: whatever fits 16 bits is kept, so a caller cannot
    // rely on a smaller range.
    одиночное(0, итог.значения.СхемаЗвука, умолчания.СхемаЗвука);
    одиночное(1, итог.значения.Уровень, умолчания.Уровень);

    // Height, width and mines only make sense together: one bad value resets all three.
    std::vector<std::string> изъяны;
    // Goes through all three lines even after a fault, so the single message names every one that
    // could not be read.
    for (int номер = 2; номер < 5; ++номер) {
        std::string изъян = Изъян(номер, поля[номер]);
        if (!изъян.empty()) изъяны.push_back(std::move(изъян));
    }
    if (изъяны.empty()) {
        // Ranges are checked only when all three lines gave numbers; an unreadable one holds 0 and
        // would draw a second, false complaint.
        const int высота = поля[2].число, ширина = поля[3].число, мины = поля[4].число;
        for (std::string изъян : {ВнеПределов(2, высота, 1, НаибольшаяВысота),
                                  ВнеПределов(3, ширина, 1, НаибольшаяШирина)})
            if (!изъян.empty()) изъяны.push_back(std::move(изъян));
        if (изъяны.empty()) {
            // The mine limit depends on the size, so it is worked out only after height and width
            // have passed. On 8 × 8 there are 64 cells: 64 mines are accepted, 65 are not.
            const int клеток = высота * ширина;
            if (мины < 0)
                изъяны.push_back(ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 %2 — меньше 0"),
                                       {Строка(4), std::to_string(мины)}));
            else if (мины > клеток)
                изъяны.push_back(ТекстИгрока(
                    "Файлы",
                    MIRVAK_TR_NOOP("Файлы", "%1 %2 — больше, чем клеток на поле %4 × %5 (%3)"),
                    {Строка(4), std::to_string(мины), std::to_string(клеток),
                     std::to_string(ширина), std::to_string(высота)}));
        }
    }
    if (изъяны.empty()) {
        // The casts lose nothing, because each number has passed the 16-bit check. In the other
        // branch the three fields are left untouched and so keep their defaults.
        итог.значения.Высота = static_cast<std::int16_t>(поля[2].число);
        итог.значения.Ширина = static_cast<std::int16_t>(поля[3].число);
        итог.значения.ЧислоМин = static_cast<std::int16_t>(поля[4].число);
    } else {
        std::string все;
        for (std::size_t i = 0; i < изъяны.size(); ++i)
            все += (i ? ", " : "") + изъяны[i];
        итог.сообщения.push_back(
            ТекстИгрока("Файлы",
                  MIRVAK_TR_NOOP("Файлы", "%1: %2; высота, ширина и число мин взяты %3, %4, %5"),
                  {std::string(имя), все, std::to_string(умолчания.Высота),
                   std::to_string(умолчания.Ширина), std::to_string(умолчания.ЧислоМин)}));
    }
    return итог;
}

// The order here must stay that of the indices in Разобрать, or a saved file would be read back
// into the wrong fields. The defaults give "1", "1", "8", "8", "10", each on its own line.
std::string Текст(const Значения& з) {
    std::string текст;
    for (std::int16_t v : {з.СхемаЗвука, з.Уровень, з.Высота, з.Ширина, з.ЧислоМин})
        текст += std::to_string(v) + "\r\n";
    return текст;
}

namespace {
// Built once, at the first call. The path is made from a u8string so that its bytes are taken as
// UTF-8 whatever the system's narrow encoding is.
const fs::path& Имя() {
    static const fs::path имя = fs::path(std::u8string(u8"game.ini"));
    return имя;
}
} // namespace

// Checks no ranges: values that Разобрать would refuse are written as they are and fall back to
// defaults at the next read.
std::optional<Ошибка> Записать(const fs::path& папка, const Значения& значения) {
    return Файлы::ЗаписатьАтомарно(папка, Имя(), Текст(значения));
}

bool ЕстьФайл(const fs::path& папка) {
    return Файлы::ЕстьФайл(папка, Имя());
}

Загрузка Прочитать(const fs::path& папка) {
    Загрузка итог;
    if (!ЕстьФайл(папка)) return итог;
    // Set before the read, so a file that exists but cannot be read still counts as found, and the
    // caller does not take it for a missing one.
    итог.найден = true;

    const std::string имя = ВТекст(папка / Имя());
    Файлы::Прочитанное прочитанное = Файлы::ПрочитатьНачало(папка / Имя(), НаибольшийРазмер);
    // The defaults are spelled out inside the message, so a change to those in Значения has to be
    // repeated in this text and its translations.
    if (прочитанное.код != 0) {
        итог.сообщения.push_back(ТекстИгрока(
            "Файлы",
            MIRVAK_TR_NOOP("Файлы",
                           "%1: не удалось прочитать (%2); взяты значения по умолчанию 1, 1, 8, 8, 10"),
            {имя, ОписаниеОшибки(прочитанное.код)}));
        return итог;
    }
    std::string& текст = прочитанное.байты;
    // A file longer than any real game.ini: keep only its whole lines, so a number cut at the
    // edge is never read as a smaller one.
    ОставитьЦелыеСтроки(текст, НаибольшийРазмер);

    // имя is the full path here, so each message tells which folder's file it means.
    Разбор разбор = Разобрать(текст, имя);
    итог.значения = разбор.значения;
    итог.сообщения = std::move(разбор.сообщения);
    return итог;
}

} // namespace ФайлНастроек
