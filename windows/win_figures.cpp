/*
 * Turns a won game's figures into a message: context, source template and finished arguments, with
 * "—" for a figure that is absent.
 */
#include "windows/win_figures.h"

#include "platform/records.h"

#include <QCoreApplication>
#include <cmath>

std::string ТекстСотых(double значение, std::string_view шаблон) {
    const long long сотых = std::llround(значение * 100);
    char дробь[4];
    std::snprintf(дробь, sizeof дробь, "%02d", static_cast<int>(сотых % 100));
    return Подставить(шаблон, {std::to_string(сотых / 100), дробь});
}

Сообщение СообщениеПобеды(std::int64_t мс, const Логический::Показатели& п) {
    const std::string время =
        Рекорды::ТекстВремени(мс, QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонВремени)
                                      .toStdString());
    const std::string вСекунду =
        п.вСекунду ? ТекстСотых(*п.вСекунду, QCoreApplication::translate(
                                                  "СтрокаСообщений", "%1,%2")
                                                  .toStdString())
                   : "—";
    const std::string эффективность = п.эффективность ? std::to_string(*п.эффективность) : "—";
    return {"СтрокаСообщений",
            MIRVAK_TR_NOOP("СтрокаСообщений",
                           "Победа за %1: 3BV %2, 3BV/с %3, нажатий %4 (левых %5, правых %6, "
                           "аккордов %7), эффективность %8 %"),
            {время, std::to_string(п.триБВ), вСекунду, std::to_string(п.нажатия.Всего()),
             std::to_string(п.нажатия.левых), std::to_string(п.нажатия.правых),
             std::to_string(п.нажатия.аккордов), эффективность}};
}
