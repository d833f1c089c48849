#include "platform/records_file.h"

#include "platform/atomic_file.h"
#include "platform/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace Рекорды {
namespace {

// The most recent win of a board's records: a board won long ago goes before one won lately.
Дата ПоследняяПобеда(const std::vector<Запись>& записи) {
    Дата последняя{};
    for (const Запись& з : записи)
        if (std::tie(з.дата.год, з.дата.месяц, з.дата.день) >
            std::tie(последняя.год, последняя.месяц, последняя.день))
            последняя = з.дата;
    return последняя;
}

std::optional<std::string> Вместить(Таблица& после, const Таблица& до, std::size_t предел,
                                   std::string_view имя) {
    const std::size_t основа = Текст(Таблица{}).size();
    struct Поле {
        Доска доска;
        Дата последняя;
        std::size_t байт;
    };
    std::vector<Поле> поля;
    for (const Доска& д : после.Доски()) {
        // What this change brought stays: only boards the file held as they are may go.
        if (после.Записи(д) != до.Записи(д)) continue;
        Таблица одна;
        for (const Запись& з : после.Записи(д))
            одна.Добавить(д, з);
        поля.push_back({д, ПоследняяПобеда(после.Записи(д)), Текст(одна).size() - основа});
    }
    std::stable_sort(поля.begin(), поля.end(), [](const Поле& a, const Поле& b) {
        return std::tie(a.последняя.год, a.последняя.месяц, a.последняя.день) <
               std::tie(b.последняя.год, b.последняя.месяц, b.последняя.день);
    });
    std::vector<std::pair<Доска, std::size_t>> кандидаты;
    for (const Поле& п : поля)
        кандидаты.emplace_back(п.доска, п.байт);
    const auto убрать = Файлы::ЧтоУбрать(Текст(после).size(), предел, кандидаты);
    if (!убрать) return std::nullopt;
    const std::string список = СписокЗаголовков(*убрать);
    for (const Доска& д : *убрать)
        после.Сбросить(д);
    return ТекстИгрока("Файлы",
                       MIRVAK_TR_NOOP("Файлы", "%1: чтобы файл не стал больше %2 КиБ, убраны "
                                               "рекорды полей, давно не выигранных (%3): %4"),
                       {std::string(имя), std::to_string(предел / 1024),
                        std::to_string(убрать->size()), список});
}

} // namespace

Файлы::Хранилище<Таблица>::Формат ФорматКниги() {
    return {[](std::string_view текст, std::string_view имя) {
                Разбор р = Разобрать(текст, имя);
                return Файлы::Разобранное<Таблица>{std::move(р.таблица), std::move(р.сообщения),
                                                   std::move(р.повреждён)};
            },
            [](const Таблица& т) { return Текст(т); }, &Вместить};
}

Книга::Книга(fs::path папка, fs::path имя)
    : Файлы::Хранилище<Таблица>(
          std::move(папка), std::move(имя), НаибольшийРазмер,
          {MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2); перенесён в %3, рекорды начаты заново"),
           MIRVAK_TR_NOOP("Файлы", "%1: повреждён (%2), но не перенесён в %3: %4; "
                                   "рекорды этого запуска не будут записаны"),
           MIRVAK_TR_NOOP("ОкноРекордов", "Файл рекордов %1 был повреждён и перенесён в %2; "
                                          "рекорды начаты заново.")},
          ФорматКниги()) {}

bool Книга::Сохранить() {
    // What the game holds joins what the file holds: each board keeps the ten best of both.
    const Таблица наша = Открыть();
    return Изменить([наша](Таблица& т) {
        for (const Доска& д : наша.Доски())
            for (const Запись& з : наша.Записи(д)) {
                const auto& есть = т.Записи(д);
                if (std::find(есть.begin(), есть.end(), з) == есть.end()) т.Добавить(д, з);
            }
        if (!наша.последнееИмя.empty()) т.последнееИмя = наша.последнееИмя;
    });
}

std::optional<Победа> ДобавитьПобеду(Книга& книга, const Доска& доска, std::int64_t мс,
                                     const Дата& дата, std::string_view имяВхода,
                                     std::optional<std::uint64_t> номер,
                                     std::optional<Показатели> показатели) {
    if (!книга.Открыть().Место(доска, мс)) return std::nullopt;
    // The record as the table keeps it (its time and date made valid), to be found again.
    Таблица образец;
    образец.Добавить(доска, Запись{мс, дата, {}, номер, показатели});
    const Запись запись = образец.Записи(доска).at(0);
    // Kept by value: another game's lock may hold it back and it is applied again later.
    книга.Изменить([доска, запись](Таблица& т) { т.Добавить(доска, запись); });
    const Таблица& т = книга.Открыть();
    const auto& записи = т.Записи(доска);
    // Another game's ten better wins, written meanwhile, or a file at its limit leave it out.
    const auto it = std::find(записи.begin(), записи.end(), запись);
    if (it == записи.end()) return std::nullopt;
    return Победа{доска, запись, static_cast<std::size_t>(it - записи.begin()),
                  т.последнееИмя.empty() ? ОчиститьИмя(имяВхода) : т.последнееИмя};
}

std::optional<std::size_t> НазватьПобеду(Книга& книга, const Победа& победа,
                                         const std::optional<std::string>& ответ) {
    const std::string имя = ответ ? ОчиститьИмя(*ответ) : std::string();
    // The record is known by its time and date among the board's nameless ones: its place may
    // have moved since it was written. An older build writing meanwhile drops its figures.
    auto найти = [доска = победа.доска](const Таблица& т, const Запись& какая) -> std::optional<std::size_t> {
        const auto& записи = т.Записи(доска);
        const auto it = std::find_if(записи.begin(), записи.end(), [&какая](const Запись& з) {
            return з.мс == какая.мс && з.дата == какая.дата && з.имя == какая.имя &&
                   з.номер == какая.номер && (!з.показатели || з.показатели == какая.показатели);
        });
        if (it == записи.end()) return std::nullopt;
        return static_cast<std::size_t>(it - записи.begin());
    };
    if (имя.empty()) return найти(книга.Перечитать(), победа.запись);
    Запись названная = победа.запись;
    названная.имя = ОчиститьИмя(имя);
    книга.Изменить([найти, победа, имя](Таблица& т) {
        т.последнееИмя = имя;
        if (const auto место = найти(т, победа.запись)) т.ЗадатьИмя(победа.доска, *место, имя);
    });
    return найти(книга.Открыть(), названная);
}

std::optional<std::size_t> ЗаписатьПобеду(
    Книга& книга, const Доска& доска, std::int64_t мс, const Дата& дата, std::string_view имяВхода,
    const std::function<std::optional<std::string>(const std::string&, std::size_t)>& спросить,
    std::optional<std::uint64_t> номер, std::optional<Показатели> показатели) {
    const auto победа = ДобавитьПобеду(книга, доска, мс, дата, имяВхода, номер, показатели);
    // A record that is not on disk is not named: the name would be lost with it.
    if (!победа || книга.ОшибкаЗаписи()) return std::nullopt;
    return НазватьПобеду(книга, *победа, спросить(победа->предложение, победа->место));
}

} // namespace Рекорды
