#include "windows/records_window.h"

#include "windows/classic_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

namespace {

QString ИзUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The time of a win as the records show it, in the language of the translation.
QString Время(std::int64_t мс) {
    return ИзUtf8(Рекорды::ТекстВремени(
        мс, QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонВремени).toStdString()));
}

const Рекорды::Доска Уровни[] = {{8, 8, 10}, {16, 16, 40}, {30, 16, 99}};

} // namespace

QString ОкноРекордов::Название(const Рекорды::Доска& д) {
    const auto уровень = Рекорды::ИмяУровня(д);
    if (!уровень.empty())
        return QCoreApplication::translate("ОкноРекордов", std::string(уровень).c_str());
    return QCoreApplication::translate("ОкноРекордов", "%1 × %2, %3 мин")
        .arg(д.ширина)
        .arg(д.высота)
        .arg(д.мины);
}

ОкноРекордов::ОкноРекордов(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                           std::optional<std::size_t> отмечено, bool практика,
                           std::function<void()> сохранить, QWidget* родитель)
    : QDialog(родитель, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      таблица_(таблица), сохранить_(std::move(сохранить)) {
    setWindowTitle(QCoreApplication::translate("ОкноРекордов", "Рекорды"));
    auto* раскладка = new QVBoxLayout(this);
    Практика = new QLabel(
        QCoreApplication::translate("ОкноРекордов", "Игры с --seed не входят в рекорды"), this);
    Практика->setVisible(практика);
    раскладка->addWidget(Практика);

    доски_.assign(std::begin(Уровни), std::end(Уровни));
    for (const auto& д : таблица_.Доски())
        if (std::find(доски_.begin(), доски_.end(), д) == доски_.end()) доски_.push_back(д);
    if (std::find(доски_.begin(), доски_.end(), текущая) == доски_.end() &&
        Рекорды::Годится(текущая))
        доски_.push_back(текущая);

    Вкладки = new QTabWidget(this);
    Вкладки->setUsesScrollButtons(false);
    for (std::size_t i = 0; i < доски_.size(); ++i) {
        auto* список = new QTreeWidget(Вкладки);
        список->setRootIsDecorated(false);
        список->setItemsExpandable(false);
        список->setSelectionMode(QAbstractItemView::NoSelection);
        список->setFocusPolicy(Qt::NoFocus);
        список->setHeaderLabels({QCoreApplication::translate("ОкноРекордов", "Место"),
                                 QCoreApplication::translate("ОкноРекордов", "Имя"),
                                 QCoreApplication::translate("ОкноРекордов", "Время"),
                                 QCoreApplication::translate("ОкноРекордов", "Дата")});
        список->header()->setStretchLastSection(false);
        список->header()->setSectionResizeMode(QHeaderView::Fixed);
        список->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        Вкладки->addTab(список, Название(доски_[i]));
    }
    const int уровней = static_cast<int>(std::size(Уровни));
    if (static_cast<int>(доски_.size()) > уровней) {
        ДругиеПоля = new QComboBox(Вкладки);
        ДругиеПоля->setObjectName(QStringLiteral("ДругиеПоля"));
        const QString подпись = QCoreApplication::translate("ОкноРекордов", "Другие поля");
        ДругиеПоля->setToolTip(подпись);
        ДругиеПоля->setAccessibleName(подпись);
        for (std::size_t i = static_cast<std::size_t>(уровней); i < доски_.size(); ++i)
            ДругиеПоля->addItem(Название(доски_[i]));
        Вкладки->setCornerWidget(ДругиеПоля, Qt::TopRightCorner);
        for (int i = уровней + 1; i < static_cast<int>(доски_.size()); ++i)
            Вкладки->setTabVisible(i, false);
        connect(ДругиеПоля, &QComboBox::activated, this,
                [this, уровней](int i) { ПоказатьДругое(уровней + i); });
    }
    раскладка->addWidget(Вкладки);

    auto* кнопки = new QDialogButtonBox(this);
    СброситьButton = кнопки->addButton(QCoreApplication::translate("ОкноРекордов", "Сбросить"),
                                       QDialogButtonBox::ResetRole);
    OKButton = кнопки->addButton(QCoreApplication::translate("ОкноРекордов", "OK"),
                                 QDialogButtonBox::AcceptRole);
    СброситьButton->setAutoDefault(false);
    OKButton->setDefault(true);
    раскладка->addWidget(кнопки);
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(СброситьButton, &QPushButton::clicked, this, [this] { СброситьButton_Click(); });

    const int начальная =
        static_cast<int>(std::find(доски_.begin(), доски_.end(), текущая) - доски_.begin());
    for (int i = 0; i < static_cast<int>(доски_.size()); ++i)
        Заполнить(i, i == начальная ? отмечено : std::nullopt);
    ВыровнятьКолонки();
    if (начальная < static_cast<int>(доски_.size())) {
        if (начальная >= уровней) ПоказатьДругое(начальная);
        Вкладки->setCurrentIndex(начальная);
    }
    connect(Вкладки, &QTabWidget::currentChanged, this, [this] { ОбновитьКнопку(); });
    ОбновитьКнопку();

    подтвердить = [this](const QString& вопрос) {
        auto* окно = new QMessageBox(QMessageBox::Question, windowTitle(), вопрос,
                                     QMessageBox::NoButton, this);
        auto* да = окно->addButton(QCoreApplication::translate("ОкноРекордов", "Сбросить"),
                                   QMessageBox::AcceptRole);
        окно->setDefaultButton(окно->addButton(
            QCoreApplication::translate("ОкноРекордов", "Отмена"), QMessageBox::RejectRole));
        return ВыполнитьМодально(окно, [да](QMessageBox& м) { return м.clickedButton() == да; });
    };
    resize(std::max(sizeHint().width(), 460), std::max(sizeHint().height(), 330));
    OKButton->setFocus(Qt::OtherFocusReason);
}

void ОкноРекордов::ПоказатьДругое(int индекс) {
    const int уровней = static_cast<int>(std::size(Уровни));
    if (!ДругиеПоля || индекс < уровней || индекс >= Вкладки->count()) return;
    // Shown first, then the others hidden: the tab bar never holds fewer than the presets.
    Вкладки->setTabVisible(индекс, true);
    for (int i = уровней; i < Вкладки->count(); ++i)
        if (i != индекс) Вкладки->setTabVisible(i, false);
    Вкладки->setCurrentIndex(индекс);
    ДругиеПоля->setCurrentIndex(индекс - уровней);
}

void ОкноРекордов::ВыровнятьКолонки() {
    // The same widths on every board, wide enough for the widest text any of them holds, so the
    // columns stand still when the player goes from board to board.
    std::array<int, 4> ширины{};
    const QString образцы[] = {
        QStringLiteral("10"), QString(), Время(999'999),
        ИзUtf8(Рекорды::ТекстДаты(
            Рекорды::Дата{2026, 12, 28},
            QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонДаты).toStdString()))};
    for (int i = 0; i < Вкладки->count(); ++i) {
        QTreeWidget* список = Список(i);
        QFont жирный = список->font();
        жирный.setBold(true);
        const QFontMetrics выделенный(жирный); // the marked row is bold, the widest
        const int поля = 2 * список->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
        for (int колонка : {0, 2, 3}) {
            int ш = список->header()->sectionSizeHint(колонка);
            ш = std::max(ш, выделенный.horizontalAdvance(образцы[колонка]) + поля);
            for (int строка = 0; строка < список->topLevelItemCount(); ++строка)
                if (!список->topLevelItem(строка)->isFirstColumnSpanned())
                    ш = std::max(ш, выделенный.horizontalAdvance(
                                        список->topLevelItem(строка)->text(колонка)) +
                                        поля);
            ширины[static_cast<std::size_t>(колонка)] =
                std::max(ширины[static_cast<std::size_t>(колонка)], ш);
        }
    }
    for (int i = 0; i < Вкладки->count(); ++i)
        for (int колонка : {0, 2, 3})
            Список(i)->header()->resizeSection(колонка, ширины[static_cast<std::size_t>(колонка)]);
}

QTreeWidget* ОкноРекордов::Список(int индекс) const {
    return static_cast<QTreeWidget*>(Вкладки->widget(индекс));
}

void ОкноРекордов::Заполнить(int индекс, std::optional<std::size_t> отмечено) {
    QTreeWidget* список = Список(индекс);
    список->clear();
    const auto& записи = таблица_.Записи(доски_.at(индекс));
    if (записи.empty()) {
        auto* пусто = new QTreeWidgetItem(
            список, {QCoreApplication::translate("ОкноРекордов", "Побед пока нет")});
        пусто->setFirstColumnSpanned(true);
        пусто->setFlags(Qt::NoItemFlags);
        return;
    }
    for (std::size_t i = 0; i < записи.size(); ++i) {
        const auto& з = записи[i];
        auto* строка = new QTreeWidgetItem(
            список,
            {QString::number(i + 1), ИзUtf8(з.имя), Время(з.мс),
             ИзUtf8(Рекорды::ТекстДаты(
                 з.дата,
                 QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонДаты).toStdString()))});
        строка->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        строка->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        строка->setFlags(Qt::ItemIsEnabled);
        if (отмечено == i) {
            QFont жирный = список->font();
            жирный.setBold(true);
            const QBrush фон = список->palette().highlight();
            const QBrush текст = список->palette().highlightedText();
            for (int колонка = 0; колонка < 4; ++колонка) {
                строка->setFont(колонка, жирный);
                строка->setBackground(колонка, фон);
                строка->setForeground(колонка, текст);
            }
            строка->setData(0, Qt::UserRole, true);
        }
    }
}

void ОкноРекордов::ОбновитьКнопку() {
    const int индекс = Вкладки->currentIndex();
    СброситьButton->setEnabled(индекс >= 0 && !таблица_.Записи(доски_.at(индекс)).empty());
}

void ОкноРекордов::СброситьButton_Click() {
    const int индекс = Вкладки->currentIndex();
    if (индекс < 0) return;
    const auto& доска = доски_.at(индекс);
    if (таблица_.Записи(доска).empty()) return;
    if (!подтвердить(QCoreApplication::translate("ОкноРекордов", "Сбросить рекорды поля «%1»?")
                         .arg(Название(доска))))
        return;
    таблица_.Сбросить(доска);
    if (сохранить_) сохранить_();
    Заполнить(индекс, std::nullopt);
    ОбновитьКнопку();
    OKButton->setFocus(Qt::OtherFocusReason);
}

void ОкноРекордов::Показать(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                            std::optional<std::size_t> отмечено, bool практика,
                            std::function<void()> сохранить, QWidget* родитель) {
    ПоказатьМодально<ОкноРекордов>(таблица, текущая, отмечено, практика, std::move(сохранить),
                                   родитель);
}

ОкноИмени::ОкноИмени(const QString& предложение, std::int64_t мс, std::size_t место,
                     QWidget* родитель)
    : QDialog(родитель, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QCoreApplication::translate("ОкноИмени", "Новый рекорд"));
    auto* раскладка = new QVBoxLayout(this);
    Надпись =
        new QLabel(QCoreApplication::translate("ОкноИмени", "Время %1, место %2 из 10.\nВаше имя:")
                       .arg(Время(мс))
                       .arg(место + 1),
                   this);
    раскладка->addWidget(Надпись);
    Имя = new QLineEdit(предложение, this);
    Имя->setMaxLength(static_cast<int>(Рекорды::НаибольшаяДлинаИмени));
    Имя->selectAll();
    Надпись->setBuddy(Имя);
    раскладка->addWidget(Имя);
    auto* кнопки = new QDialogButtonBox(this);
    OKButton = кнопки->addButton(QCoreApplication::translate("ОкноИмени", "OK"),
                                 QDialogButtonBox::AcceptRole);
    CancelButton = кнопки->addButton(QCoreApplication::translate("ОкноИмени", "Отмена"),
                                     QDialogButtonBox::RejectRole);
    OKButton->setDefault(true);
    раскладка->addWidget(кнопки);
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
    setMinimumWidth(300);
    Имя->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> ОкноИмени::Спросить(const QString& предложение, std::int64_t мс,
                                           std::size_t место, QWidget* родитель) {
    return СпроситьМодально<ОкноИмени>([](ОкноИмени& окно) { return окно.Имя->text(); },
                                       предложение, мс, место, родитель);
}

Рекорды::Доска ДоскаИгры(const Игра& игра) {
    return {игра.Ширина, игра.Высота, игра.ЧислоМин};
}

QString ИмяВхода() {
    for (const char* имя : {"USER", "USERNAME", "LOGNAME"})
        if (QString значение = qEnvironmentVariable(имя); !значение.isEmpty()) return значение;
    return {};
}

namespace {

void СообщитьОбОшибке(РекордыЗапуска& рекорды, QWidget* родитель) {
    const auto& ошибка = рекорды.книга.ОшибкаЗаписи();
    if (!ошибка) return;
    const QString текст =
        QCoreApplication::translate("ОкноРекордов", "Рекорды не записаны:\n%1")
            .arg(QString::fromStdString(Подставить(
                QCoreApplication::translate(ошибка->контекст, ошибка->шаблон).toStdString(),
                ошибка->части)));
    if (рекорды.сообщить)
        рекорды.сообщить(родитель, текст);
    else
        QMessageBox::warning(родитель, QCoreApplication::translate("ОкноРекордов", "Рекорды"),
                             текст);
}

auto Сохранение(РекордыЗапуска& рекорды, QWidget* родитель) {
    return [&рекорды, родитель] {
        рекорды.книга.Сохранить();
        СообщитьОбОшибке(рекорды, родитель);
    };
}

} // namespace

void ПоказатьРекорды(РекордыЗапуска& рекорды, const Игра& игра, QWidget* родитель) {
    ОкноРекордов::Показать(рекорды.книга.Открыть(), ДоскаИгры(игра), std::nullopt, рекорды.практика,
                           Сохранение(рекорды, родитель), родитель);
}

void ЗаписатьРекорд(РекордыЗапуска& рекорды, const Игра& игра, std::int64_t мс, QWidget* родитель) {
    if (рекорды.практика) return;
    const Рекорды::Доска доска = ДоскаИгры(игра);
    const QDate сегодня = QDate::currentDate();
    const auto место = Рекорды::ЗаписатьПобеду(
        рекорды.книга, доска, мс, Рекорды::Дата{сегодня.year(), сегодня.month(), сегодня.day()},
        ИмяВхода().toStdString(),
        [&](const std::string& предложение, std::size_t где) -> std::optional<std::string> {
            const auto имя =
                ОкноИмени::Спросить(QString::fromStdString(предложение), мс, где, родитель);
            if (!имя) return std::nullopt;
            return имя->toStdString();
        });
    if (!место) return;
    СообщитьОбОшибке(рекорды, родитель);
    ОкноРекордов::Показать(рекорды.книга.Открыть(), доска, место, false,
                           Сохранение(рекорды, родитель), родитель);
}
