// Form1's journal of presses: take-back in practice, the look back at the last game, the
// figures of a win and the board of the day.
#include "dialogs/classic_dialog.h"
#include "rules/board_of_day.h"
#include "rules/figures.h"
#include "rules/rules.h"
#include "windows/access_keys.h"
#include "windows/accessible_board.h"
#include "windows/language.h"
#include "windows/main_window.h"
#include "windows/review_window.h"
#include "windows/win_figures.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void Form1::СоздатьПунктыЖурнала(QMenu* игра) {
    auto* день = игра->addAction(QCoreApplication::translate("Form1", "Пол&е дня"));
    день->setObjectName(QStringLiteral("ПолеДня"));
    connect(день, &QAction::triggered, this, [this] { ПолеДня_Click(); });
    пунктОтмены_ = игра->addAction(QCoreApplication::translate("Form1", "О&тменить ход"));
    пунктОтмены_->setObjectName(QStringLiteral("ОтменитьХод"));
    пунктОтмены_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(пунктОтмены_, &QAction::triggered, this, [this] { Отменить_Click(); });
    пунктРазбора_ = игра->addAction(QCoreApplication::translate("Form1", "Разбор парт&ии"));
    пунктРазбора_->setObjectName(QStringLiteral("РазборПартии"));
    connect(пунктРазбора_, &QAction::triggered, this, [this] { Разбор_Click(); });
    addAction(пунктОтмены_);
    // Greyed out as the game stands whenever the menu opens.
    connect(игра, &QMenu::aboutToShow, this, [this] { ОбновитьПунктыЖурнала(); });
    ОбновитьПунктыЖурнала();
}

void Form1::ОбновитьПунктыЖурнала() {
    // The shortcut still reaches Отменить_Click, which asks again: only the menu greys.
    if (пунктРазбора_) пунктРазбора_->setEnabled(игра_.ИдётИгра == 0 && !журнал_.Пуст());
}

void Form1::Записать(Логический::ВидНажатия вид, int x, int y, const std::function<void()>& ход) {
    if (x == 0 && вид != Логический::ВидНажатия::Пробел) return ход();
    журнал_.Записать(игра_, вид, x, y, ход);
}

bool Form1::МожноОтменить() const {
    // Never in a game that counts: a take-back would make any time a record.
    if (!партия_.Практика() || журнал_.Пуст()) return false;
    // A game in progress, or one lost; a won game stays won.
    return игра_.ИдётИгра == -1 || игра_.ПодорванаX != 0;
}

void Form1::Отменить_Click() {
    if (модальных_ || пауза_.Идёт() || !МожноОтменить()) return;
    СнятьПодсказку();
    сообщения_.Убрать(СтрокаСообщений::Слот::Проигрыш);
    const bool былПроигрыш = игра_.ИдётИгра == 0;
    доступность_->ПередХодом();
    журнал_.Отменить(игра_);
    доступность_->ПослеХода();
    Нарисовать();
    Логический::ОбновитьСчётчикМин(игра_);
    // The clock runs again in a game taken back from its loss.
    if (былПроигрыш && игра_.ИдётИгра == -1) Часы(true);
    ОбновитьЛицо();
}

void Form1::Разбор_Click() {
    if (модальных_ || игра_.ИдётИгра != 0 || журнал_.Пуст()) return;
    Модально([this](QWidget* родитель) { ПоказатьМодально<ОкноРазбора>(журнал_, родитель); });
}

void Form1::ПолеДня_Click() {
    if (модальных_) return;
    int уровень = игра_.Уровень;
    if (уровень < Уровни::Новичок || уровень > Уровни::Специалист) уровень = Уровни::Новичок;
    const auto* у = НайтиУровень(static_cast<std::int16_t>(уровень));
    if (!у) return;
    игра_.Уровень = static_cast<std::int16_t>(уровень);
    ОбозначениеУровня();
    Главный::УстановитьРазмерПоля(игра_, у->ширина, у->высота, у->мины);
    const auto сегодня = Логический::Сегодня();
    if (игра_.случайные)
        игра_.случайные->СледующимНомером(Логический::НомерПоляДня(сегодня, уровень));
    партия_.СледующаяДня({{сегодня.год, сегодня.месяц, сегодня.день}, уровень});
    НоваяИграИлиОбычная();
}

std::optional<ЛучшееДня::Ключ> Form1::КлючДня() const {
    const auto день = партия_.ДеньПоля();
    if (!день) return std::nullopt;
    // A board laid without guessing from the day's number is another board: its own best.
    return ЛучшееДня::Ключ{день->дата, день->уровень, партия_.БезУгадывания()};
}

QString Form1::СтрокаПоляДня(const std::optional<ЛучшееДня::Лучшее>& лучшее, bool своё) {
    const auto день = партия_.ДеньПоля();
    if (!день) return {};
    const auto* у = НайтиУровень(static_cast<std::int16_t>(день->уровень));
    std::vector<std::string> части{
        Логический::ДатаСтрокой({день->дата.год, день->дата.месяц, день->дата.день}),
        QCoreApplication::translate("ОкноРекордов", у ? у->имяРекордов : "").toStdString(),
        std::to_string(партия_.Номер())};
    const char* шаблон = MIRVAK_TR_NOOP("СтрокаСообщений", "Поле дня %1, %2: номер %3");
    if (лучшее) {
        части.push_back(Рекорды::ТекстВремени(
            лучшее->мс, QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонВремени)
                            .toStdString()));
        шаблон = своё ? MIRVAK_TR_NOOP("СтрокаСообщений",
                                       "Поле дня %1, %2: номер %3, лучшее время дня %4 — ваше")
                      : MIRVAK_TR_NOOP("СтрокаСообщений",
                                       "Поле дня %1, %2: номер %3, лучшее время дня %4");
    }
    Сообщение сообщение{"СтрокаСообщений", шаблон, std::move(части)};
    const QString текст = Перевести(сообщение);
    сообщения_.Задать(СтрокаСообщений::Слот::ПолеДня, std::move(сообщение));
    return текст;
}

void Form1::ИтогиПобеды(std::int64_t мс) {
    const auto п = Логический::Посчитать(Логический::ТриБВ(игра_), журнал_.Счёт(), мс);
    сообщения_.Задать(СтрокаСообщений::Слот::Победа, СообщениеПобеды(мс, п));
}
