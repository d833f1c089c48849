// records.ini: ranking, the text of the file and its reading, line by line.
#include "platform/records.h"

#include "core/game_state.h"
#include "core/levels.h"
#include "platform/lines.h"
#include "platform/utf8.h"
#include "platform/plural.h"

#include <algorithm>
#include <ostream>
#include <charconv>

namespace Рекорды {
namespace {

// The loop has no step of its own: Следующий moves i past each character it decodes. An empty text
// passes.
bool ВерныйUtf8(std::string_view текст) {
    for (std::size_t i = 0; i < текст.size();)
        if (!Следующий(текст, i)) return false;
    return true;
}

// ---- Numbers -------------------------------------------------------------------------------

// A whole number of 1..наибольшаяДлина decimal digits, nothing else.
template <typename Т> std::optional<Т> Число(std::string_view s, std::size_t наибольшаяДлина) {
    // The digit test matters for signed types, where from_chars would accept "-5". The length
    // limit alone does not rule out overflow: twenty nines fit a limit of 20 but not 64 bits, and
    // from_chars reports that.
    if (s.empty() || s.size() > наибольшаяДлина) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    Т значение{};
    const auto [конец, ошибка] = std::from_chars(s.data(), s.data() + s.size(), значение);
    if (ошибка != std::errc{} || конец != s.data() + s.size()) return std::nullopt;
    return значение;
}

std::string Два(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The month is checked before it indexes the table. February is listed with 29 days, and the last
// line takes the 29th back in common years: 2028-02-29 passes, 2100-02-29 does not, as 2100
// divides by 100 but not by 400.
bool ГодитсяДата(const Дата& д) {
    static constexpr int Дней[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (д.год < 1970 || д.год > 9999 || д.месяц < 1 || д.месяц > 12 || д.день < 1) return false;
    if (д.день > Дней[д.месяц - 1]) return false;
    const bool високосный = (д.год % 4 == 0 && д.год % 100 != 0) || д.год % 400 == 0;
    return !(д.месяц == 2 && д.день == 29 && !високосный);
}

// "2026-12-22"
std::optional<Дата> РазобратьДату(std::string_view s) {
    // The length is tested first, so the fixed positions below exist. Both zeros are required:
    // "2026-1-2" is refused.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const auto год = Число<int>(s.substr(0, 4), 4);
    const auto месяц = Число<int>(s.substr(5, 2), 2);
    const auto день = Число<int>(s.substr(8, 2), 2);
    if (!год || !месяц || !день) return std::nullopt;
    const Дата д{*год, *месяц, *день};
    if (!ГодитсяДата(д)) return std::nullopt;
    return д;
}

// Reads back through РазобратьДату only with a four-digit year, which ГодитсяДата ensures for the
// records that Таблица::Добавить takes in.
std::string ТекстДатыФайла(const Дата& д) {
    return std::to_string(д.год) + "-" + Два(д.месяц) + "-" + Два(д.день);
}

// "[8 x 8, 10]": width, height, mines; "×" or "X" may stand for the "x".
std::optional<Доска> РазобратьЗаголовок(std::string_view s) {
    // Checks the shape only. "[0 x 0, 0]" parses here and is turned down later by Годится, because
    // ПрочитатьСекции treats the two cases differently: a malformed header condemns the whole
    // file, an unplayable board only its own section.
    if (s.size() < 2 || s.front() != '[' || s.back() != ']') return std::nullopt;
    s = БезПробелов(s.substr(1, s.size() - 2));
    // Cuts the leading digits off из and trims what is left, so "8 x 8, 10" gives 8 and leaves "x
    // 8, 10". No digits, or more than five, give nothing; the three results are tested together at
    // the end.
    auto число = [&](std::string_view& из) -> std::optional<int> {
        std::size_t n = 0;
        while (n < из.size() && из[n] >= '0' && из[n] <= '9')
            ++n;
        const auto v = Число<int>(из.substr(0, n), 5);
        из = БезПробелов(из.substr(n));
        return v;
    };
    const auto ширина = число(s);
    // This sign takes more than one byte in UTF-8, hence the literal's size instead of 1.
    if (s.starts_with("×"))
        s.remove_prefix(std::string_view("×").size());
    else if (s.starts_with("x") || s.starts_with("X"))
        s.remove_prefix(1);
    else
        return std::nullopt;
    s = БезПробелов(s);
    const auto высота = число(s);
    if (!s.starts_with(",")) return std::nullopt;
    s = БезПробелов(s.substr(1));
    const auto мины = число(s);
    // Text left over after the mines refuses the header, as in "[8 x 8, 10 20]".
    if (!ширина || !высота || !мины || !s.empty()) return std::nullopt;
    return Доска{*ширина, *высота, *мины};
}

// The board's number after the name: a tab, then "номер 123". The tab is what a name can never
// hold (it would have become a blank), so no name typed before the numbers is taken for one;
// and a build of the game that knows no numbers reads the line as a name ending "номер 123".
constexpr std::string_view СловоНомера = "номер";

// Nothing returned means the tail is no number, and РазобратьЗапись then keeps it as part of the
// name. A blank must follow the word, so "номер123" is not taken. Twenty digits are enough for the
// largest 64-bit value.
std::optional<std::uint64_t> НомерВКонце(std::string_view хвост) {
    хвост = БезПробелов(хвост);
    if (!хвост.starts_with(СловоНомера)) return std::nullopt;
    хвост.remove_prefix(СловоНомера.size());
    if (хвост.empty() || (хвост.front() != ' ' && хвост.front() != '\t')) return std::nullopt;
    return Число<std::uint64_t>(БезПробелов(хвост), 20);
}

// "12345 2026-12-22 Анна Каренина": milliseconds, date, and the name to the end of the line,
// or up to the tab before the board's number.
std::optional<Запись> РазобратьЗапись(std::string_view s) {
    // The example above gives 12345 ms, 22 December 2026 and "Анна Каренина". The time and the
    // date are required; the name may be missing.
    const std::size_t конецВремени = s.find_first_of(" \t");
    if (конецВремени == std::string_view::npos) return std::nullopt;
    const auto мс = Число<std::int64_t>(s.substr(0, конецВремени), 12);
    if (!мс || *мс > НаибольшееВремя) return std::nullopt;
    s = БезПробелов(s.substr(конецВремени));
    // When the date ends the line the search gives npos, and min turns it into the length, leaving
    // an empty name.
    const std::size_t конецДаты = std::min(s.find_first_of(" \t"), s.size());
    const auto дата = РазобратьДату(s.substr(0, конецДаты));
    if (!дата) return std::nullopt;
    const std::string_view остаток = s.substr(конецДаты);
    // The last tab is the one that counts. If no number follows it, as when a tab stands between
    // date and name, the whole rest goes to ОчиститьИмя as the name.
    if (const std::size_t таб = остаток.rfind('\t'); таб != std::string_view::npos)
        if (const auto номер = НомерВКонце(остаток.substr(таб + 1)))
            return Запись{*мс, *дата, ОчиститьИмя(остаток.substr(0, таб)), номер};
    return Запись{*мс, *дата, ОчиститьИмя(остаток)};
}

// A win's figures, on the comment line after its record: "# 3BV 42, нажатий 48". A comment,
// so that every build of the game, those before the figures too, reads the record as it always
// did and shows no figures in its name; a build that knows none drops the line when it writes.
constexpr std::string_view СловоНажатий = "нажатий";

// "# 3BV 42, нажатий 48" gives {42, 48}. Another comment gives nothing and is no error, since
// players may write comments of their own.
std::optional<Показатели> РазобратьПоказатели(std::string_view суть) {
    if (!суть.starts_with('#')) return std::nullopt;
    суть = БезПробелов(суть.substr(1));
    // Takes the word off суть only as a whole word followed by a blank. A failure can leave суть
    // partly cut, so the caller must give up at once, as both uses do.
    auto слово = [&суть](std::string_view какое) {
        if (!суть.starts_with(какое)) return false;
        суть.remove_prefix(какое.size());
        if (суть.empty() || (суть.front() != ' ' && суть.front() != '\t')) return false;
        суть = БезПробелов(суть);
        return true;
    };
    auto число = [&суть]() -> std::optional<std::int64_t> {
        std::size_t n = 0;
        while (n < суть.size() && суть[n] >= '0' && суть[n] <= '9')
            ++n;
        const auto v = Число<std::int64_t>(суть.substr(0, n), 9);
        суть = БезПробелов(суть.substr(n));
        return v;
    };
    if (!слово("3BV")) return std::nullopt;
    const auto триБВ = число();
    if (!триБВ || !суть.starts_with(',')) return std::nullopt;
    суть = БезПробелов(суть.substr(1));
    if (!слово(СловоНажатий)) return std::nullopt;
    const auto нажатий = число();
    if (!нажатий || !суть.empty()) return std::nullopt;
    return Показатели{*триБВ, *нажатий};
}

// Lets Таблица::Записи return a reference even for a board without records.
const std::vector<Запись> Пусто;

} // namespace

// 42 3BV in 12345 ms give 42000 / 12345, about 3.4 a second. A time of zero has no rate.
std::optional<double> ВСекунду(const Показатели& п, std::int64_t мс) {
    if (мс <= 0) return std::nullopt;
    return static_cast<double>(п.триБВ) * 1000.0 / static_cast<double>(мс);
}

// Rounds to the nearest whole percent in integers by adding half the divisor: 42 of 48 is 87.5 %,
// computed as (8400 + 48) / 96 = 88. The cap is applied before the value is narrowed to int.
std::optional<int> Эффективность(const Показатели& п) {
    if (п.нажатий <= 0) return std::nullopt;
    const std::int64_t процентов = (п.триБВ * 200 + п.нажатий) / (2 * п.нажатий);
    return static_cast<int>(std::min<std::int64_t>(процентов, НаибольшийПоказатель));
}

// Returns the reason the text cannot be used, or nothing. It also moves the caller's view past a
// byte order mark, so the first line is read without it. The zero byte needs its own test because
// it is valid UTF-8.
std::optional<std::string> НенадёжныйТекст(std::string_view& текст) {
    if (текст.starts_with("\xEF\xBB\xBF")) текст.remove_prefix(3);
    if (текст.find('\0') != std::string_view::npos)
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "в файле есть нулевой байт"));
    if (!ВерныйUtf8(текст)) return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "файл не в UTF-8"));
    return std::nullopt;
}

std::optional<Доска> ЗаголовокИзСтроки(std::string_view строка) {
    return РазобратьЗаголовок(строка);
}

// The one spelling the game writes, "[8 x 8, 10]"; РазобратьЗаголовок reads it back to the same
// board.
std::string СтрокаЗаголовка(const Доска& д) {
    return "[" + std::to_string(д.ширина) + " x " + std::to_string(д.высота) + ", " +
           std::to_string(д.мины) + "]";
}

std::string СписокЗаголовков(const std::vector<Доска>& доски) {
    std::string список;
    for (std::size_t i = 0; i < доски.size(); ++i) {
        // Reached only with a sixth board: five are listed in full, without the ellipsis.
        if (i == 5) {
            список += ", …";
            break;
        }
        список += (i ? ", " : "") + СтрокаЗаголовка(доски[i]);
    }
    return список;
}

std::ostream& operator<<(std::ostream& поток, const Доска& д) {
    return поток << д.ширина << " × " << д.высота << ", " << д.мины;
}

// The sides are bounded before they are multiplied, so the product stays that of two checked
// numbers. No mines at all and a mine in each cell are both allowed.
bool Годится(const Доска& д) {
    // As the settings file allows: beyond it a new game cannot lay the board out.
    return д.ширина >= 1 && д.ширина <= НаибольшаяШирина && д.высота >= 1 &&
           д.высота <= НаибольшаяВысота && д.мины >= 0 && д.мины <= д.ширина * д.высота;
}

std::vector<Доска> ДоскиУровней() {
    std::vector<Доска> доски;
    for (const auto& у : ТаблицаУровней)
        if (у.Предустановлен()) доски.push_back({у.ширина, у.высота, у.мины});
    return доски;
}

// Compares the three numbers only, so a custom board with a preset's size and mines bears the
// preset's name. The result is empty for other boards.
std::string_view ИмяУровня(const Доска& д) {
    for (const auto& у : ТаблицаУровней)
        if (у.Предустановлен() && д == Доска{у.ширина, у.высота, у.мины}) return у.имяРекордов;
    return {};
}

// Keeps a name to one line: control characters, line ends and tabs among them, become blanks, and
// blanks at the ends go. The limit counts characters, not bytes. Cleaning a cleaned name changes
// nothing, so reading, adding and writing can each do it.
std::string ОчиститьИмя(std::string_view имя) {
    std::string итог;
    std::size_t знаков = 0;
    for (std::size_t i = 0; i < имя.size() && знаков < НаибольшаяДлинаИмени;) {
        // A byte sequence that does not decode becomes the replacement character instead of ending
        // the name.
        char32_t c = Следующий(имя, i).value_or(Замена);
        if (Управляющий(c)) c = U' ';
        // Leading blanks are not counted against the limit: they go.
        if (c == U' ' && итог.empty()) continue;
        Добавить(итог, c);
        ++знаков;
    }
    // Done after the loop because the cut at the limit may itself leave a blank at the end.
    while (!итог.empty() && итог.back() == ' ')
        итог.pop_back();
    return итог;
}

// Tenths are cut off, not rounded: both 12345 and 12399 ms give 12 and 3. A negative time shows as
// zero.
std::string ТекстВремени(std::int64_t мс, std::string_view шаблон) {
    if (мс < 0) мс = 0;
    return Подставить(шаблон, {std::to_string(мс / 1000), std::to_string(мс % 1000 / 100)});
}

// The template receives day, month and year as %1, %2 and %3 and decides their order.
std::string ТекстДаты(const Дата& д, std::string_view шаблон) {
    return Подставить(шаблон, {Два(д.день), Два(д.месяц), std::to_string(д.год)});
}

// The index a time would take, counted from 0, or nothing if it does not get in. upper_bound finds
// the first slower record, so a tie goes behind those already there: 12000 against 10000, 12000,
// 15000 gives 2. It needs the list sorted by time, which Добавить maintains.
std::optional<std::size_t> Таблица::Место(const Доска& доска, std::int64_t мс) const {
    if (!Годится(доска)) return std::nullopt;
    const auto& записи = Записи(доска);
    const auto место = std::upper_bound(записи.begin(), записи.end(), мс,
                                        [](std::int64_t t, const Запись& з) { return t < з.мс; }) -
                       записи.begin();
    // In a full table a time equal to the slowest one lands just past the end and does not get in.
    if (static_cast<std::size_t>(место) >= МестВТаблице) return std::nullopt;
    return static_cast<std::size_t>(место);
}

std::optional<std::size_t> Таблица::Добавить(const Доска& доска, Запись запись) {
    // Whatever the caller hands in, the file written from it must read back the same.
    запись.мс = std::clamp<std::int64_t>(запись.мс, 0, НаибольшееВремя);
    запись.имя = ОчиститьИмя(запись.имя);
    // Figures out of range are dropped, but the win itself still counts.
    if (запись.показатели &&
        (запись.показатели->триБВ < 0 || запись.показатели->нажатий < 0 ||
         запись.показатели->триБВ > НаибольшийПоказатель ||
         запись.показатели->нажатий > НаибольшийПоказатель))
        запись.показатели.reset();
    if (!ГодитсяДата(запись.дата)) запись.дата = Дата{1970, 1, 1};
    // Asked only after the time is clamped, so the place fits the time that is stored.
    const auto место = Место(доска, запись.мс);
    if (!место) return std::nullopt;
    // operator[] creates the board's list, so it comes after the refusal above; a win that does
    // not get in leaves no empty list behind.
    auto& записи = доски_[доска];
    записи.insert(записи.begin() + static_cast<std::ptrdiff_t>(*место), std::move(запись));
    // The insertion can make the list one too long, and the slowest record goes. The new one
    // stays, as its index is below the limit.
    if (записи.size() > МестВТаблице) записи.resize(МестВТаблице);
    return место;
}

// место is the index Добавить returned. A faster win added in between moves the records down, so
// the name must be set before the next one is added.
bool Таблица::ЗадатьИмя(const Доска& доска, std::size_t место, std::string_view имя) {
    const auto it = доски_.find(доска);
    if (it == доски_.end() || место >= it->second.size()) return false;
    it->second[место].имя = ОчиститьИмя(имя);
    return true;
}

void Таблица::Сбросить(const Доска& доска) {
    доски_.erase(доска);
}

// The reference points into the table: adding to the board or resetting it may leave the reference
// dangling.
const std::vector<Запись>& Таблица::Записи(const Доска& доска) const {
    const auto it = доски_.find(доска);
    return it == доски_.end() ? Пусто : it->second;
}

std::vector<Доска> Таблица::Доски() const {
    std::vector<Доска> итог;
    for (const auto& [доска, записи] : доски_)
        if (!записи.empty()) итог.push_back(доска);
    return итог;
}

// Walks the file once and hands each line to the caller's functions: вне before the first header,
// вПоле under a playable board, пропущена for blank and comment lines. The first two return
// nullptr to accept a line or a message template to refuse it, and are called without a test, so
// the caller must set both. They run before the file is judged, so what they gathered counts only
// if повреждён stays empty.
ПрочитаноСекций ПрочитатьСекции(std::string_view текст, std::string_view имя,
                                const Секции& секции) {
    ПрочитаноСекций итог;
    const std::string файл(имя);
    if (auto почему = НенадёжныйТекст(текст)) {
        итог.повреждён = std::move(почему);
        return итог;
    }
    // Together with вСекции this gives three states: before any header, under a playable board,
    // and under a dropped one, where вСекции is true and доска empty.
    std::optional<Доска> доска;
    bool вСекции = false; // also true inside a section of a board that cannot be played
    int хороших = 0, плохих = 0, строк = 0;
    bool толькоЗаметка = false; // the one line read is a comment
    Строки строки(текст);
    std::string_view строка;
    for (int номер = 1; строки.Следующая(строка); ++номер) {
        const std::string_view суть = БезПробелов(строка);
        ++строк;
        // Overwritten on each line, so it means something only when the file had a single line;
        // НенадёжноеЧтение tests that too.
        толькоЗаметка = !суть.empty() && (суть.front() == '#' || суть.front() == ';');
        if (суть.empty() || суть.front() == '#' || суть.front() == ';') {
            // Blank lines are reported as well, since they end the link between a record and its
            // figures. Those under a dropped board are not.
            if (секции.пропущена && (!вСекции || доска)) секции.пропущена(суть);
            continue;
        }
        const std::string где = ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "строка %1 %2"),
                                      {std::to_string(номер), Цитата(суть)});

        if (суть.front() == '[') {
            const auto заголовок = РазобратьЗаголовок(суть);
            if (!заголовок) {
                // A broken header stops the reading: the lines after it could otherwise be
                // credited to the board before.
                итог.повреждён =
                    ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "%1 — не заголовок поля"), {где});
                return итог;
            }
            вСекции = true;
            if (Годится(*заголовок)) {
                доска = заголовок;
                if (секции.заголовок) секции.заголовок(*доска);
                ++хороших;
            } else {
                доска.reset();
                ++плохих;
                итог.сообщения.push_back(ТекстИгрока("Файлы", секции.безПоля, {файл, где}));
            }
            continue;
        }
        // Neither counted nor reported: the message about the header speaks for the whole section.
        if (вСекции && !доска) continue; // a line of a board that was dropped with its header
        if (const char* отказ = доска ? секции.вПоле(*доска, суть) : секции.вне(суть)) {
            ++плохих;
            итог.сообщения.push_back(ТекстИгрока("Файлы", отказ, {файл, где}));
        } else {
            ++хороших;
        }
    }
    итог.повреждён = НенадёжноеЧтение(хороших, плохих, строк, толькоЗаметка);
    // One reason for the whole file replaces a message for each of its lines.
    if (итог.повреждён && плохих > 0) итог.сообщения.clear();
    return итог;
}

// Decides whether a file read to its end is too doubtful to use. A playable header counts as good,
// so one header with two bad records is merely a file with two bad lines, while three bad lines
// alone condemn it. An empty file passes.
std::optional<std::string> НенадёжноеЧтение(int хороших, int плохих, int строк,
                                            bool толькоЗаметка) {
    if (хороших == 0 && плохих > 0)
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "ни одна строка не прочитана"));
    // The game writes its comment lines first: a file that reads as a single one has line ends
    // the game does not know, and writing over it would lose what they hold.
    if (хороших == 0 && строк == 1 && толькоЗаметка)
        return ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "весь файл читается как одна строка"));
    return std::nullopt;
}

// Works in two steps: the functions below collect the records in прочитано, and only when the file
// proves readable are they sorted, cut and put into the table. An order changed by hand does no
// harm that way, and the surplus can be counted for a message.
Разбор Разобрать(std::string_view текст, std::string_view имя) {
    Разбор итог;
    const std::string файл(имя);
    std::map<Доска, std::vector<Запись>> прочитано;
    Секции секции;
    секции.безПоля =
        MIRVAK_TR_NOOP("Файлы", "%1: %2 — такого поля нет в игре; его рекорды пропущены");
    секции.вне = [&](std::string_view суть) -> const char* {
        // "имя = …" is the only line accepted outside a section; if it is repeated, the last one
        // stays.
        const std::size_t равно = суть.find('=');
        if (равно == std::string_view::npos || БезПробелов(суть.substr(0, равно)) != "имя")
            return MIRVAK_TR_NOOP("Файлы", "%1: %2 — не прочитана; пропущена");
        итог.таблица.последнееИмя = ОчиститьИмя(суть.substr(равно + 1));
        return nullptr;
    };
    // The record read on the line just before, which a figures line right after it belongs to.
    Запись* последняя = nullptr;
    секции.заголовок = [&](const Доска&) { последняя = nullptr; };
    секции.вПоле = [&](const Доска& доска, std::string_view суть) -> const char* {
        // Cleared before parsing, so a refused line ends the link too. It must also go before
        // push_back, which may move the vector's records and leave the pointer dangling.
        последняя = nullptr;
        auto запись = РазобратьЗапись(суть);
        if (!запись) return MIRVAK_TR_NOOP("Файлы", "%1: %2 — не рекорд; пропущена");
        прочитано[доска].push_back(std::move(*запись));
        последняя = &прочитано[доска].back();
        return nullptr;
    };
    секции.пропущена = [&](std::string_view суть) {
        // Only the line right after a record can give it figures. Any skipped line clears the
        // pointer, so a blank line in between leaves the record without them.
        if (последняя && !последняя->показатели)
            if (auto п = РазобратьПоказатели(суть)) последняя->показатели = п;
        последняя = nullptr;
    };
    auto прочтено = ПрочитатьСекции(текст, имя, секции);
    итог.сообщения = std::move(прочтено.сообщения);
    if (прочтено.повреждён) {
        итог.повреждён = std::move(прочтено.повреждён);
        return итог;
    }

    for (auto& [д, записи] : прочитано) {
        // The file lists each board fastest first; stable, so ties keep the file's order.
        std::stable_sort(записи.begin(), записи.end(),
                         [](const Запись& a, const Запись& b) { return a.мс < b.мс; });
        // Cut here and not left to Добавить, which would refuse the surplus without a word. Twelve
        // records for ten places report 2.
        if (записи.size() > МестВТаблице) {
            const auto лишних = static_cast<long long>(записи.size() - МестВТаблице);
            итог.сообщения.push_back(ТекстИгрока(
                "Файлы",
                ПоЧислу(лишних,
                        MIRVAK_TR_NOOP("Файлы", "%1: поле %2 x %3, %4: %5 рекорд сверх десяти "
                                                "лучших пропущен"),
                        MIRVAK_TR_NOOP("Файлы", "%1: поле %2 x %3, %4: %5 рекорда сверх десяти "
                                                "лучших пропущены"),
                        MIRVAK_TR_NOOP("Файлы", "%1: поле %2 x %3, %4: %5 рекордов сверх десяти "
                                                "лучших пропущены")),
                {файл, std::to_string(д.ширина), std::to_string(д.высота),
                 std::to_string(д.мины), std::to_string(записи.size() - МестВТаблице)}));
            записи.resize(МестВТаблице);
        }
        // The records come fastest first, so each goes to the end of the list, and ties keep the
        // file's order here too.
        for (auto& з : записи)
            итог.таблица.Добавить(д, std::move(з));
    }
    return итог;
}

// The counterpart of Разобрать. The opening comment takes several lines, so even a table without
// records is not mistaken for a file that reads as one line.
std::string Текст(const Таблица& таблица) {
    std::string текст = "# Мирвак: десять лучших побед каждого поля, быстрейшая первой.\n"
                        "# [ширина x высота, мины], затем по строке на победу:"
                        " миллисекунды, дата (год-месяц-день), имя,\n"
                        "# затем, после табуляции, номер поля, чтобы сыграть его снова.\n"
                        "# Строка «# 3BV …, нажатий …» под победой: её 3BV и число нажатий.\n";
    // последнееИмя is a plain field anyone may set, so it is cleaned here; a line end within it
    // would break the file. The records' names were cleaned when they entered the table.
    if (const std::string имя = ОчиститьИмя(таблица.последнееИмя); !имя.empty())
        текст += "имя = " + имя + "\n";
    for (const Доска& д : таблица.Доски()) {
        текст += "\n" + СтрокаЗаголовка(д) + "\n";
        for (const Запись& з : таблица.Записи(д)) {
            текст += std::to_string(з.мс) + " " + ТекстДатыФайла(з.дата);
            if (!з.имя.empty()) текст += " " + з.имя;
            // An unnamed win with a number comes out as "12345 2026-12-22", a tab and "номер 123".
            if (з.номер) текст += "\t" + std::string(СловоНомера) + " " + std::to_string(*з.номер);
            текст += "\n";
            // Must come straight after its record, the only place where Разобрать links the two.
            if (з.показатели)
                текст += "# 3BV " + std::to_string(з.показатели->триБВ) + ", " +
                         std::string(СловоНажатий) + " " + std::to_string(з.показатели->нажатий) +
                         "\n";
        }
    }
    return текст;
}

} // namespace Рекорды
