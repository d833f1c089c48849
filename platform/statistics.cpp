/*
 * Keeps win and loss counts for each board and converts them to and from the text of an ini file.
 * Учёт follows one game through Начать, Открыта and then Победа, Проигрыш or Бросить, and yields
 * an Итог, which Таблица::Учесть adds to the board's counts. Разобрать reads the text into a table
 * and mends counts that contradict each other; Текст writes it back, both going by the list Ключи.
 * Файл hands these functions to Файлы::Хранилище, together with Вместить, which drops
 * little-played boards when the text grows too large.
 */
#include "platform/statistics.h"

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/lines.h"
#include "platform/texts.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>

namespace fs = std::filesystem;

namespace Статистика {
namespace {

// The sum of the wins' times stops here rather than overflow.
constexpr std::int64_t НаибольшееВремя = 999'999'999'999'999'999;
// Bytes read at most: a file beyond it is taken for damaged.
constexpr std::size_t НаибольшийРазмер = 1024 * 1024;

// Compares before adding, so the sum itself cannot overflow; b must lie between 0 and предел. With
// a at 999'999'999, b = 1 and that same limit, a > 999'999'998 holds and the limit comes back.
std::int64_t Плюс(std::int64_t a, std::int64_t b, std::int64_t предел) {
    return a > предел - b ? предел : a + b;
}

struct Ключ {
    std::string_view имя;
    std::int64_t Счёт::*поле;
    std::int64_t предел;
};
// Reading and writing both walk this list, in this order for writing. A new field of Счёт needs a
// row here, or it would be lost on saving.
constexpr Ключ Ключи[] = {
    {"сыграно", &Счёт::сыграно, НаибольшийСчёт},
    {"выиграно", &Счёт::выиграно, НаибольшийСчёт},
    {"серия", &Счёт::серия, НаибольшийСчёт},
    {"лучшая серия", &Счёт::лучшаяСерия, НаибольшийСчёт},
    {"время побед", &Счёт::время, НаибольшееВремя},
};

// Eighteen digits at most, leading zeros included, always fit in 64 bits, so the result of
// from_chars needs no check. A sign or an inner blank is refused, so no negative count gets in.
std::optional<std::int64_t> Число(std::string_view s) {
    if (s.empty() || s.size() > 18) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A board's counts as a hand may have left them: what cannot be so is mended, and said.
bool Поправить(Счёт& с) {
    const Счёт было = с;
    // Each bound uses the value mended just before it, so the order matters. Played 5, won 8, best
    // 9, streak 7 become 5, 5, 5, 5; in reverse order the streak would stay 7.
    с.выиграно = std::min(с.выиграно, с.сыграно);
    с.лучшаяСерия = std::min(с.лучшаяСерия, с.выиграно);
    с.серия = std::min(с.серия, с.лучшаяСерия);
    if (с.выиграно == 0) с.время = 0;
    return !(с == было);
}

} // namespace

int ДоляПобед(const Счёт& с) {
    if (с.сыграно <= 0) return 0;
    // Adding half the divisor rounds to the nearest, halves upwards: 1 win in 8 gives (200 + 8) /
    // 16 = 13. A share close to full can therefore show 100 despite a loss.
    return static_cast<int>((с.выиграно * 200 + с.сыграно) / (2 * с.сыграно));
}

std::optional<std::int64_t> СреднееВремя(const Счёт& с) {
    if (с.выиграно <= 0) return std::nullopt;
    return с.время / с.выиграно;
}

// Indexing the map creates a zero record for a board's first game. The best streak is compared
// after the current one has grown, so a record run counts at once; a loss clears only the current
// streak. A negative time counts as 0, as Плюс requires.
void Таблица::Учесть(const Итог& итог) {
    auto& с = доски_[итог.доска];
    с.сыграно = Плюс(с.сыграно, 1, НаибольшийСчёт);
    if (итог.победа) {
        с.выиграно = Плюс(с.выиграно, 1, НаибольшийСчёт);
        с.серия = Плюс(с.серия, 1, НаибольшийСчёт);
        с.лучшаяСерия = std::max(с.лучшаяСерия, с.серия);
        с.время = Плюс(с.время, std::max<std::int64_t>(итог.мс, 0), НаибольшееВремя);
    } else {
        с.серия = 0;
    }
}

void Таблица::Сбросить(const Доска& доска) {
    доски_.erase(доска);
}

// Looks up with find, so asking about an unknown board adds nothing. Inside the class the bare
// name Счёт is this method, hence the qualified type.
Статистика::Счёт Таблица::Счёт(const Доска& доска) const {
    const auto it = доски_.find(доска);
    return it == доски_.end() ? Статистика::Счёт{} : it->second;
}

std::vector<Доска> Таблица::Доски() const {
    std::vector<Доска> итог;
    for (const auto& [доска, счёт] : доски_)
        итог.push_back(доска);
    return итог;
}

void Таблица::Задать(const Доска& доска, const Статистика::Счёт& счёт) {
    if (счёт.сыграно == 0)
        доски_.erase(доска);
    else
        доски_[доска] = счёт;
}

Разбор Разобрать(std::string_view текст, std::string_view имя) {
    Разбор итог;
    const std::string файл(имя);
    std::map<Доска, Счёт> прочитано;
    constexpr const char* НеПрочитана = MIRVAK_TR_NOOP("Файлы", "%1: %2 — не прочитана; пропущена");
    Рекорды::Секции секции;
    секции.безПоля =
        MIRVAK_TR_NOOP("Файлы", "%1: %2 — такого поля нет в игре; его статистика пропущена");
    секции.вне = [](std::string_view) { return НеПрочитана; };
    секции.заголовок = [&](const Доска& доска) { прочитано[доска]; };
    секции.вПоле = [&](const Доска& доска, std::string_view суть) -> const char* {
        const std::size_t равно = суть.find('=');
        if (равно == std::string_view::npos) return НеПрочитана;
        const auto название = БезПробелов(суть.substr(0, равно));
        const Ключ* ключ = nullptr;
        for (const auto& к : Ключи)
            if (к.имя == название) ключ = &к;
        const auto значение = Число(БезПробелов(суть.substr(равно + 1)));
        if (!ключ || !значение) return НеПрочитана;
        // A key repeated for the same board overwrites the earlier value.
        прочитано[доска].*(ключ->поле) = std::min(*значение, ключ->предел);
        return nullptr;
    };
    auto прочтено = Рекорды::ПрочитатьСекции(текст, имя, секции);
    итог.сообщения = std::move(прочтено.сообщения);
    if (прочтено.повреждён) {
        итог.повреждён = std::move(прочтено.повреждён);
        return итог;
    }
    // Mending waits until the whole text is read, because the keys may come in any order: a win
    // count checked before its game count had arrived would be cut to 0.
    for (auto& [д, с] : прочитано) {
        if (Поправить(с))
            итог.сообщения.push_back(ТекстИгрока(
                "Файлы", MIRVAK_TR_NOOP("Файлы", "%1: %2: числа не сходятся; поправлены"),
                {файл, Рекорды::СтрокаЗаголовка(д)}));
        итог.таблица.Задать(д, с);
    }
    return итог;
}

std::string Текст(const Таблица& таблица) {
    std::string текст =
        "# Мирвак: статистика каждого поля.\n"
        "# [ширина x высота, мины], затем: игры сыграны и выиграны, победы подряд сейчас и\n"
        "# лучшая такая серия, сумма времени побед в миллисекундах.\n";
    for (const Доска& д : таблица.Доски()) {
        const Счёт с = таблица.Счёт(д);
        текст += "\n" + Рекорды::СтрокаЗаголовка(д) + "\n";
        for (const auto& к : Ключи)
            текст += std::string(к.имя) + " = " + std::to_string(с.*(к.поле)) + "\n";
    }
    return текст;
}

// ---- The file ------------------------------------------------------------------------------

namespace {

std::optional<std::string> Вместить(Таблица& после, const Таблица& до, std::size_t предел,
                                   std::string_view имя) {
    // The length of the fixed heading. Taking it off a one-board table's text leaves the bytes
    // that board's section adds to the file.
    const std::size_t основа = Текст(Таблица{}).size();
    struct Поле {
        Доска доска;
        std::int64_t игр;
        std::size_t байт;
    };
    std::vector<Поле> поля;
    for (const Доска& д : после.Доски()) {
        // The board of the game just counted stays.
        if (после.Счёт(д) != до.Счёт(д)) continue;
        Таблица одна;
        одна.Задать(д, после.Счёт(д));
        поля.push_back({д, после.Счёт(д).сыграно, Текст(одна).size() - основа});
    }
    // Boards with the fewest games come first as candidates for removal; a stable sort keeps ties
    // in the table's own board order.
    std::stable_sort(поля.begin(), поля.end(),
                     [](const Поле& a, const Поле& b) { return a.игр < b.игр; });
    std::vector<std::pair<Доска, std::size_t>> кандидаты;
    for (const Поле& п : поля)
        кандидаты.emplace_back(п.доска, п.байт);
    const auto убрать = Файлы::ЧтоУбрать(Текст(после).size(), предел, кандидаты);
    if (!убрать) return std::nullopt;
    const std::string список = Рекорды::СписокЗаголовков(*убрать);
    for (const Доска& д : *убрать)
        после.Сбросить(д);
    return ТекстИгрока("Файлы",
                       MIRVAK_TR_NOOP("Файлы", "%1: чтобы файл не стал больше %2 КиБ, убрана "
                                               "статистика полей, где сыграно меньше всего "
                                               "(%3): %4"),
                       {std::string(имя), std::to_string(предел / 1024),
                        std::to_string(убрать->size()), список});
}

} // namespace

Файлы::Хранилище<Таблица>::Формат ФорматСтатистики() {
    return {[](std::string_view текст, std::string_view имя) {
                Разбор р = Разобрать(текст, имя);
                return Файлы::Разобранное<Таблица>{std::move(р.таблица), std::move(р.сообщения),
                                                   std::move(р.повреждён)};
            },
            [](const Таблица& т) { return Текст(т); }, &Вместить};
}

Файл::Файл(fs::path папка, fs::path имя)
    : Файлы::Хранилище<Таблица>(
          std::move(папка), std::move(имя), НаибольшийРазмер,
          {MIRVAK_TR_NOOP("Файлы",
                          "%1: повреждён (%2); перенесён в %3, статистика начата заново"),
           MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2), но не перенесён в %3: %4; "
                                   "статистика этого запуска не будет записана"),
           MIRVAK_TR_NOOP("ОкноРекордов", "Файл статистики %1 был повреждён и перенесён в %2; "
                                          "статистика начата заново.")},
          ФорматСтатистики()) {}

// ---- The game in play ----------------------------------------------------------------------

void Учёт::Начать(const Доска& доска) {
    доска_ = доска;
    идёт_ = true;
    начата_ = false;
}

std::optional<Итог> Учёт::Закончить(bool победа, std::int64_t мс) {
    if (!идёт_) return std::nullopt;
    // Cleared before the result is returned, so a second ending of the same game yields nothing.
    // начата_ stays as it was until the next Начать.
    идёт_ = false;
    return Итог{доска_, победа, победа ? мс : 0};
}

std::optional<Итог> Учёт::Победа(std::int64_t мс, std::optional<Рекорды::Показатели> показатели) {
    auto итог = Закончить(true, мс);
    if (итог) итог->показатели = показатели;
    return итог;
}

std::optional<Итог> Учёт::Проигрыш() {
    return Закончить(false, 0);
}

std::optional<Итог> Учёт::Бросить() {
    // A game in which no cell was opened ends uncounted, and a later Победа or Проигрыш gives
    // nothing until Начать. After a finished game начата_ may still be true, but then Закончить
    // finds идёт_ false and returns nothing.
    if (!начата_) {
        идёт_ = false;
        return std::nullopt;
    }
    return Закончить(false, 0);
}

} // namespace Статистика
