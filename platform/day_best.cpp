#include "platform/day_best.h"

#include "platform/lines.h"
#include "platform/texts.h"

#include <charconv>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace ЛучшееДня {
namespace {

constexpr std::string_view БезУгадыванияСлова = "без угадывания";

template <class Т> std::optional<Т> Число(std::string_view s, std::size_t цифр) {
    if (s.empty() || s.size() > цифр) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    Т значение{};
    const auto [конец, ошибка] = std::from_chars(s.data(), s.data() + s.size(), значение);
    if (ошибка != std::errc{} || конец != s.data() + s.size()) return std::nullopt;
    return значение;
}

bool ГодитсяДата(const Рекорды::Дата& д) {
    static constexpr int Дней[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (д.год < 1970 || д.год > 9999 || д.месяц < 1 || д.месяц > 12 || д.день < 1) return false;
    if (д.день > Дней[д.месяц - 1]) return false;
    const bool високосный = (д.год % 4 == 0 && д.год % 100 != 0) || д.год % 400 == 0;
    return !(д.месяц == 2 && д.день == 29 && !високосный);
}

std::string Два(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Takes the next word (up to a blank) off s.
std::string_view Слово(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && !Пробел(s[n]))
        ++n;
    const std::string_view слово = s.substr(0, n);
    s = БезПробелов(s.substr(n));
    return слово;
}

// "2027-01-04 1 = 12345 934763099", or "2027-01-04 1 без угадывания = …".
std::optional<std::pair<Ключ, Лучшее>> РазобратьСтроку(std::string_view суть) {
    const std::size_t равно = суть.find('=');
    if (равно == std::string_view::npos) return std::nullopt;
    std::string_view слева = БезПробелов(суть.substr(0, равно));
    std::string_view справа = БезПробелов(суть.substr(равно + 1));
    const std::string_view дата = Слово(слева);
    if (дата.size() != 10 || дата[4] != '-' || дата[7] != '-') return std::nullopt;
    const auto год = Число<int>(дата.substr(0, 4), 4);
    const auto месяц = Число<int>(дата.substr(5, 2), 2);
    const auto день = Число<int>(дата.substr(8, 2), 2);
    const auto уровень = Число<int>(Слово(слева), 1);
    if (!год || !месяц || !день || !уровень || *уровень < 1 || *уровень > 3) return std::nullopt;
    Ключ ключ{{*год, *месяц, *день}, *уровень, false};
    if (!ГодитсяДата(ключ.дата)) return std::nullopt;
    if (слева == БезУгадыванияСлова)
        ключ.безУгадывания = true;
    else if (!слева.empty())
        return std::nullopt;
    const auto мс = Число<std::int64_t>(Слово(справа), 9);
    const auto номер = Число<std::uint64_t>(Слово(справа), 20);
    if (!мс || !номер || !справа.empty()) return std::nullopt;
    return std::pair{ключ, Лучшее{*мс, *номер}};
}

std::optional<std::string> Вместить(Таблица& после, const Таблица& до, std::size_t предел,
                                   std::string_view имя) {
    const std::size_t основа = Текст(Таблица{}).size();
    std::vector<std::pair<Ключ, std::size_t>> кандидаты;
    for (const auto& [ключ, лучшее] : после.Дни()) {
        // What this change brought stays: only days the file held as they are may go.
        if (до.Найти(ключ) != лучшее) continue;
        Таблица одна;
        одна.Учесть(ключ, лучшее);
        кандидаты.emplace_back(ключ, Текст(одна).size() - основа);
    }
    // The map holds them oldest first: the oldest days go first.
    const auto убрать = Файлы::ЧтоУбрать(Текст(после).size(), предел, кандидаты);
    if (!убрать) return std::nullopt;
    for (const Ключ& ключ : *убрать)
        после.Убрать(ключ);
    return ТекстИгрока("Файлы",
                       MIRVAK_TR_NOOP("Файлы", "%1: чтобы файл не стал больше %2 КиБ, убраны "
                                               "самые старые дни (%3)"),
                       {std::string(имя), std::to_string(предел / 1024),
                        std::to_string(убрать->size())});
}

} // namespace

bool Таблица::Учесть(const Ключ& ключ, const Лучшее& лучшее) {
    const auto [it, новый] = дни_.try_emplace(ключ, лучшее);
    if (новый) return true;
    if (лучшее.мс >= it->second.мс) return false;
    it->second = лучшее;
    return true;
}

std::optional<Лучшее> Таблица::Найти(const Ключ& ключ) const {
    const auto it = дни_.find(ключ);
    if (it == дни_.end()) return std::nullopt;
    return it->second;
}

Файлы::Разобранное<Таблица> Разобрать(std::string_view текст, std::string_view имя) {
    Файлы::Разобранное<Таблица> итог;
    if (auto почему = Рекорды::НенадёжныйТекст(текст)) {
        итог.повреждён = std::move(почему);
        return итог;
    }
    int хороших = 0, плохих = 0, строк = 0;
    bool толькоЗаметка = false; // the one line read is a comment
    Строки строки(текст);
    std::string_view строка;
    for (int номер = 1; строки.Следующая(строка); ++номер) {
        const std::string_view суть = БезПробелов(строка);
        ++строк;
        толькоЗаметка = !суть.empty() && (суть.front() == '#' || суть.front() == ';');
        if (суть.empty() || суть.front() == '#' || суть.front() == ';') continue;
        if (const auto день = РазобратьСтроку(суть)) {
            // The same day twice (by hand): the faster stands.
            итог.таблица.Учесть(день->first, день->second);
            ++хороших;
            continue;
        }
        ++плохих;
        итог.сообщения.push_back(ТекстИгрока(
            "Файлы", MIRVAK_TR_NOOP("Файлы", "%1: %2 — не прочитана; пропущена"),
            {std::string(имя),
             ТекстИгрока("Файлы", MIRVAK_TR_NOOP("Файлы", "строка %1 %2"),
                         {std::to_string(номер), Цитата(суть)})}));
    }
    итог.повреждён = Рекорды::НенадёжноеЧтение(хороших, плохих, строк, толькоЗаметка);
    if (итог.повреждён) итог = {{}, {}, std::move(итог.повреждён)};
    return итог;
}

std::string Текст(const Таблица& таблица) {
    std::string текст = "# Мирвак: лучшее время поля дня.\n"
                        "# дата уровень [без угадывания] = время в миллисекундах, номер поля\n";
    for (const auto& [к, л] : таблица.Дни()) {
        текст += std::to_string(к.дата.год) + "-" + Два(к.дата.месяц) + "-" + Два(к.дата.день) +
                 " " + std::to_string(к.уровень);
        if (к.безУгадывания) текст += " " + std::string(БезУгадыванияСлова);
        текст += " = " + std::to_string(л.мс) + " " + std::to_string(л.номер) + "\n";
    }
    return текст;
}

Файлы::Хранилище<Таблица>::Формат ФорматДня() {
    return {[](std::string_view текст, std::string_view имя) { return Разобрать(текст, имя); },
            [](const Таблица& т) { return Текст(т); }, &Вместить};
}

Файл::Файл(fs::path папка)
    : Файлы::Хранилище<Таблица>(
          std::move(папка), fs::path(ИмяФайла), НаибольшийРазмер,
          {MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2); перенесён в %3, лучшее время поля дня "
                                   "начато заново"),
           MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2), но не перенесён в %3: %4; лучшее время "
                                   "поля дня этого запуска не будет записано"),
           MIRVAK_TR_NOOP("ОкноРекордов", "Файл лучшего времени поля дня %1 был повреждён и "
                                          "перенесён в %2; он начат заново.")},
          ФорматДня()) {}

std::optional<Лучшее> Файл::Учесть(const Ключ& ключ, const Лучшее& лучшее) {
    // Kept by value: another game's lock may hold it back and it is applied again later.
    Изменить([ключ, лучшее](Таблица& т) { т.Учесть(ключ, лучшее); });
    return Открыть().Найти(ключ);
}

} // namespace ЛучшееДня
