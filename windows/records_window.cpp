/*
 * Shows the saved wins and game counts board by board in tabs, lets a board be reset or a chosen
 * win's board be played again, and asks for the name of a new win. The constructor gathers доски_,
 * presets first; a tab below the number of presets shows the entry of the same index, and the one
 * tab after them shows доски_[другая_]. Заполнить reads the tables and rebuilds one tab, so it
 * must run after a change of другая_ or of the data, and ВыровнятьКолонки measures the rows it
 * made. ОбновитьКнопку then works out from the open tab and its current row which buttons can be
 * used. A reset or a replay goes out through the callbacks given to the constructor, or straight
 * to the table when no callback resets the times.
 */
#include "windows/records_window.h"

#include "core/levels.h"
#include "dialogs/classic_dialog.h"
#include "dialogs/line_reading.h"
#include "rules/rules.h"
#include "windows/access_keys.h"
#include "windows/announcer.h"
#include "windows/language.h"
#include "windows/win_figures.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString ИзUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The time of a win as the records show it, in the language of the translation.
QString Время(std::int64_t мс) {
    // The pattern goes through the translation first, then to UTF-8, as the core builds its text
    // in std::string.
    return ИзUtf8(Рекорды::ТекстВремени(
        мс, QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонВремени).toStdString()));
}

// The columns of a board's table: place, name, time, date, board number, 3BV a second and
// efficiency.
constexpr int Колонок = 7;

// The pattern is translated so that a language can put its own separator between the two parts.
QString Сотые(double значение) {
    return ИзUtf8(ТекстСотых(
        значение, QCoreApplication::translate("СтрокаСообщений", "%1,%2").toStdString()));
}

// No value gives a dash, while a value of 0 is a real figure and prints as a number.
QString Проценты(std::optional<int> значение) {
    return значение ? QCoreApplication::translate("ОкноРекордов", "%1 %").arg(*значение)
                    : QStringLiteral("—");
}

// Keeps a line at most предел characters (code points) long and never splits a surrogate pair:
// what goes beyond is cut from what was just typed or pasted, before the cursor.
class ДлинаВЗнаках final : public QValidator {
  public:
    // The limit is held as a signed number so that validate can subtract it from a shorter text
    // and get a negative excess.
    ДлинаВЗнаках(std::size_t предел, QObject* родитель)
        : QValidator(родитель), предел_(static_cast<qsizetype>(предел)) {}

    // Repairs the text in place and answers Acceptable in both cases, so a paste that is too long
    // is shortened and not refused as a whole. With a limit of 3, "abXYc" and the cursor after Y,
    // the excess is 2: X and Y go, leaving "abc" with the cursor at 2.
    State validate(QString& текст, int& позиция) const override {
        // Counts a surrogate pair as one by stepping over its second half. A lone half counts as
        // one character too, so broken text still has a length.
        auto знаков = [](QStringView т) {
            qsizetype n = 0;
            for (qsizetype i = 0; i < т.size(); ++i, ++n)
                if (т[i].isHighSurrogate() && i + 1 < т.size() && т[i + 1].isLowSurrogate()) ++i;
            return n;
        };
        qsizetype лишних = знаков(текст) - предел_;
        if (лишних <= 0) return Acceptable;
        // Back from the cursor, a whole character at a time.
        qsizetype до = std::clamp<qsizetype>(позиция, 0, текст.size());
        // The piece to cut is the half-open range from от to до; от moves left while до stays at
        // the cursor.
        qsizetype от = до;
        while (лишних > 0 && от > 0) {
            --от;
            // Landing on the second half of a pair means the first half must go too, though the
            // two count as one character. The test for от > 0 comes first because the character
            // before is read next.
            if (от > 0 && текст[от].isLowSurrogate() && текст[от - 1].isHighSurrogate()) --от;
            --лишних;
        }
        // This cut must come before the loop below, which measures the end of the shortened text.
        // With the cursor at the start the range is empty and nothing is removed.
        текст.remove(от, до - от);
        позиция = static_cast<int>(от);
        // The cursor was too near the start: the rest goes from the end.
        while (лишних > 0 && !текст.isEmpty()) {
            // Reached only once от is 0, that is, with nothing left before the cursor. With a
            // limit of 2 and "abcd" with the cursor after a, the first loop takes a, and this one
            // takes d, leaving "bc".
            qsizetype конец = текст.size() - 1;
            if (конец > 0 && текст[конец].isLowSurrogate() && текст[конец - 1].isHighSurrogate())
                --конец;
            текст.truncate(конец);
            --лишних;
        }
        позиция = std::min(позиция, static_cast<int>(текст.size()));
        return Acceptable;
    }

  private:
    qsizetype предел_;
};

} // namespace

// A board that is no preset has an empty level name and is called by its size. The level name is
// copied into a std::string because translate needs text ending in zero; the copy lives until the
// call is over.
QString ОкноРекордов::Название(const Рекорды::Доска& д) {
    const auto уровень = Рекорды::ИмяУровня(д);
    if (!уровень.empty())
        return QCoreApplication::translate("ОкноРекордов", std::string(уровень).c_str());
    return ОкноРекордов::НазваниеРазмера(д.ширина, д.высота, д.мины);
}

QString ОкноРекордов::НазваниеРазмера(int ширина, int высота, int мины) {
    return НазваниеДоски(ширина, высота, мины);
}

// Spells out the size even where it is that of a preset, so this page's name differs from the one
// the preset has by its level.
QString ОкноРекордов::НазваниеБезУгадывания(const Рекорды::Доска& д) {
    return QCoreApplication::translate("ОкноРекордов", "%1 × %2, %3 — без угадывания")
        .arg(д.ширина)
        .arg(д.высота)
        .arg(д.мины);
}

QString ОкноРекордов::НазваниеСтраницы(const Страница& с) const {
    return с.безУгадывания ? НазваниеБезУгадывания(с.доска) : Название(с.доска);
}

// Hands out a table that can be changed, since a reset may write through it. The fallback to
// таблица_ covers a window given no separate table; the constructor makes no page without guessing
// in that case.
Рекорды::Таблица& ОкноРекордов::Таблица(const Страница& с) const {
    return с.безУгадывания && статистика_.безУгадывания.таблица ? *статистика_.безУгадывания.таблица
                                                                : таблица_;
}

// Null leaves the line of figures out of the statistics. A page without guessing gets its own
// figures only where the window was given the ordinary ones as well.
const СтатистикаПоказателей::Таблица* ОкноРекордов::ПоказателиСтраницы(const Страница& с) const {
    if (!с.безУгадывания) return статистика_.показатели;
    return статистика_.показатели ? статистика_.безУгадывания.показатели : nullptr;
}

// Null does not mean that the label is absent: Заполнить then shows counts of zero on a page that
// has one.
const Статистика::Таблица* ОкноРекордов::СтатистикаСтраницы(const Страница& с) const {
    if (!с.безУгадывания) return статистика_.таблица;
    // Under the times, as on every other page, as long as the window shows statistics at all.
    return статистика_.таблица ? статистика_.безУгадывания.статистика : nullptr;
}

// The order of the steps matters. доски_ and другая_ are settled before the tabs, which are named
// from them; the buttons are made before the lists are filled, as filling sets a current row and
// so calls ОбновитьКнопку; the columns are measured after filling.
ОкноРекордов::ОкноРекордов(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                           std::optional<std::size_t> отмечено, bool практика, Сброс сбросить,
                           QWidget* родитель, СтатистикаОкна статистика, Сыграть сыграть)
    : QDialog(родитель, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      таблица_(таблица), сбросить_(std::move(сбросить)), сыграть_(std::move(сыграть)),
      статистика_(std::move(статистика)) {
    setWindowTitle(QCoreApplication::translate("ОкноРекордов", "Рекорды"));
    auto* раскладка = new QVBoxLayout(this);
    Практика = new QLabel(
        QCoreApplication::translate("ОкноРекордов", "Игры с --seed не входят в рекорды"), this);
    Практика->setVisible(практика);
    // A text from the caller replaces the standard note and is shown even when практика is false.
    if (!статистика_.практика.isEmpty()) {
        Практика->setText(статистика_.практика);
        Практика->setVisible(true);
    }
    Практика->setWordWrap(true);
    раскладка->addWidget(Практика);
    Извещение = new QLabel(this);
    Извещение->setWordWrap(true);
    Извещение->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until Известить gives it a text.
    Извещение->setVisible(false);
    раскладка->addWidget(Извещение);

    // Every board once, presets first: a set, as a file at its limit holds tens of thousands.
    for (const auto& д : Рекорды::ДоскиУровней())
        доски_.push_back({д, false});
    // The set only answers whether a page is already there; the order of the tabs and of the
    // drop-down list comes from доски_. It starts with the presets, so a preset that also has wins
    // is not added twice.
    std::set<Страница> есть(доски_.begin(), доски_.end());
    // insert reports true only for a page not yet seen. The flag is part of the page, so one size
    // can be there twice: once as an ordinary board and once as laid without guessing.
    auto добавить = [&](const Рекорды::Доска& д, bool безУгадывания = false) {
        if (есть.insert({д, безУгадывания}).second) доски_.push_back({д, безУгадывания});
    };
    const auto& бу = статистика_.безУгадывания;
    for (const auto& д : таблица_.Доски())
        добавить(д);
    if (статистика_.таблица)
        for (const auto& д : статистика_.таблица->Доски())
            добавить(д);
    // The boards laid without guessing after all the others, each an entry of its own.
    if (бу.таблица) {
        for (const auto& д : бу.таблица->Доски())
            добавить(д, true);
        if (статистика_.таблица && бу.статистика)
            for (const auto& д : бу.статистика->Доски())
                добавить(д, true);
    }
    // Without a separate table the current game belongs to the ordinary page of its size, whatever
    // бу.текущая says.
    const bool текущаяБезУгадывания = бу.таблица && бу.текущая;
    // A current board that does not qualify gets no page on its own account. If no table holds it
    // either, the search below ends at доски_.size() and the window opens on its first tab.
    if (Рекорды::Годится(текущая)) добавить(текущая, текущаяБезУгадывания);

    const int уровней = static_cast<int>(ЧислоПредустановленных());
    // Kept whether or not it is in доски_: Заполнить compares a page with it to decide where the
    // new win is marked.
    текущая_ = {текущая, текущаяБезУгадывания};
    const int начальная =
        static_cast<int>(std::find(доски_.begin(), доски_.end(), текущая_) - доски_.begin());
    отмечено_ = отмечено;
    // The extra tab opens on the current board if that is no preset, else on the first board after
    // the presets. With three presets and six boards, a start of 4 stays 4 and a start of 1 gives
    // 3. With presets alone the value points past the end, but then no tab is made that would use
    // it.
    другая_ = static_cast<std::size_t>(начальная >= уровней && начальная < static_cast<int>(доски_.size())
                                           ? начальная
                                           : уровней);

    // A page for each preset and one for the other board chosen beside the tabs: only the
    // pages shown are built, however many boards the files hold.
    Вкладки = new QTabWidget(this);
    Вкладки->setUsesScrollButtons(false);
    // With three presets, three boards give three tabs, and both four boards and fifty give four.
    const int страниц = std::min(static_cast<int>(доски_.size()), уровней + 1);
    for (int i = 0; i < страниц; ++i) {
        auto* страница = new QWidget(Вкладки);
        auto* поСтранице = new QVBoxLayout(страница);
        auto* список = new QTreeWidget(страница);
        поСтранице->addWidget(список);
        if (статистика_.таблица) {
            auto* счёт = new QLabel(страница);
            // СтатистикаПоля finds the label by this name, so the two must change together.
            счёт->setObjectName(QStringLiteral("Статистика"));
            счёт->setAccessibleName(QCoreApplication::translate("ОкноРекордов", "Статистика"));
            счёт->setTextInteractionFlags(Qt::TextSelectableByMouse);
            поСтранице->addWidget(счёт);
        }
        список->setRootIsDecorated(false);
        список->setItemsExpandable(false);
        // Equal heights spare Qt from measuring the rows one by one.
        список->setUniformRowHeights(true);
        // A row is chosen, by the keyboard too, only where it can be played again.
        список->setSelectionMode(сыграть_ ? QAbstractItemView::SingleSelection
                                          : QAbstractItemView::NoSelection);
        список->setFocusPolicy(сыграть_ ? Qt::StrongFocus : Qt::NoFocus);
        список->setHeaderLabels({QCoreApplication::translate("ОкноРекордов", "Место"),
                                 QCoreApplication::translate("ОкноРекордов", "Имя"),
                                 QCoreApplication::translate("ОкноРекордов", "Время"),
                                 QCoreApplication::translate("ОкноРекордов", "Дата"),
                                 QCoreApplication::translate("ОкноРекордов", "Номер поля"),
                                 QCoreApplication::translate("ОкноРекордов", "3BV/с"),
                                 QCoreApplication::translate("ОкноРекордов", "Эффективность")});
        // Fires on the setCurrentItem call in Заполнить as well as on the player's choice, so the
        // buttons must exist before a list is filled.
        connect(список, &QTreeWidget::currentItemChanged, this, [this] { ОбновитьКнопку(); });
        список->header()->setStretchLastSection(false);
        // The widths come from ВыровнятьКолонки; only the name column, number 1, takes up whatever
        // room is left.
        список->header()->setSectionResizeMode(QHeaderView::Fixed);
        список->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        // A screen reader names the list by its board.
        список->setAccessibleName(QCoreApplication::translate("ОкноРекордов", "Рекорды: %1")
                                      .arg(НазваниеСтраницы(СтраницаВкладки(i))));
        Вкладки->addTab(страница, НазваниеСтраницы(СтраницаВкладки(i)));
    }
    // Made only where there is a board beyond the presets. ПоказатьДругое tests the pointer and
    // does nothing without the list.
    if (static_cast<int>(доски_.size()) > уровней) {
        ДругиеПоля = new QComboBox(Вкладки);
        ДругиеПоля->setObjectName(QStringLiteral("ДругиеПоля"));
        const QString подпись = QCoreApplication::translate("ОкноРекордов", "Другие поля");
        ДругиеПоля->setToolTip(подпись);
        ДругиеПоля->setAccessibleName(подпись);
        // Its width from a typical name, not by measuring every one of them.
        ДругиеПоля->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ДругиеПоля->setMinimumContentsLength(16);
        // The open list can then lay out thousands of names without measuring each of them.
        if (auto* вид = qobject_cast<QListView*>(ДругиеПоля->view())) вид->setUniformItemSizes(true);
        QStringList названия;
        названия.reserve(static_cast<qsizetype>(доски_.size()) - уровней);
        for (std::size_t i = static_cast<std::size_t>(уровней); i < доски_.size(); ++i)
            названия << НазваниеСтраницы(доски_[i]);
        ДругиеПоля->addItems(названия);
        // An entry's number in this list is its index in доски_ less the number of presets: with
        // three presets, board 5 is entry 2.
        ДругиеПоля->setCurrentIndex(static_cast<int>(другая_) - уровней);
        Вкладки->setCornerWidget(ДругиеПоля, Qt::TopRightCorner);
        // activated comes only from the player's choice, not from setCurrentIndex, so
        // ПоказатьДругое can set the entry without being called again.
        connect(ДругиеПоля, &QComboBox::activated, this,
                [this, уровней](int i) { ПоказатьДругое(уровней + i); });
    }
    раскладка->addWidget(Вкладки);

    auto* кнопки = new QDialogButtonBox(this);
    СброситьButton = кнопки->addButton(QCoreApplication::translate("ОкноРекордов", "Сбросить"),
                                       QDialogButtonBox::ResetRole);
    OKButton = кнопки->addButton(QCoreApplication::translate("ОкноРекордов", "OK"),
                                 QDialogButtonBox::AcceptRole);
    СыгратьButton = кнопки->addButton(
        QCoreApplication::translate("ОкноРекордов", "Сыграть &снова"), QDialogButtonBox::ActionRole);
    СыгратьButton->setAccessibleDescription(QCoreApplication::translate(
        "ОкноРекордов", "Поле выбранной строки снова, по его номеру; практика: без рекордов и "
                        "статистики"));
    // Without this the button would take over Enter while it has the focus; now Enter stays with
    // OK.
    СыгратьButton->setAutoDefault(false);
    СыгратьButton->setVisible(static_cast<bool>(сыграть_));
    СброситьButton->setAutoDefault(false);
    OKButton->setDefault(true);
    раскладка->addWidget(кнопки);
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(СброситьButton, &QPushButton::clicked, this, [this] { СброситьButton_Click(); });
    connect(СыгратьButton, &QPushButton::clicked, this, [this] { СыгратьButton_Click(); });

    for (int i = 0; i < Вкладки->count(); ++i)
        Заполнить(i);
    // Needs the filled rows, as it measures their texts too.
    ВыровнятьКолонки();
    // The boards beyond the presets share the last tab, hence the smaller of the two: with three
    // presets, board 5 opens tab 3. A board that was not found leaves the first tab open.
    if (начальная < static_cast<int>(доски_.size()))
        Вкладки->setCurrentIndex(std::min(начальная, уровней));
    // Connected only after the starting tab is chosen, so the call below sets the buttons for it.
    connect(Вкладки, &QTabWidget::currentChanged, this, [this] { ОбновитьКнопку(); });
    ОбновитьКнопку();

    // True only if the reset button itself was clicked. Cancel is the default, so a stray Enter
    // resets nothing.
    подтвердить = [this](const QString& вопрос) {
        auto* окно = new QMessageBox(QMessageBox::Question, windowTitle(), вопрос,
                                     QMessageBox::NoButton, this);
        auto* да = окно->addButton(QCoreApplication::translate("ОкноРекордов", "Сбросить"),
                                   QMessageBox::AcceptRole);
        окно->setDefaultButton(окно->addButton(
            QCoreApplication::translate("ОкноРекордов", "Отмена"), QMessageBox::RejectRole));
        return ВыполнитьМодально(окно, [да](QMessageBox& м) { return м.clickedButton() == да; });
    };
    // Offers times, statistics or both. A choice with nothing behind it is greyed, but "all" needs
    // no such test: СброситьButton_Click asks only when at least one of the two holds something.
    выбратьСброс = [this](const QString& вопрос, bool естьВремена, bool естьСтатистика) {
        auto* окно = new QMessageBox(QMessageBox::Question, windowTitle(), вопрос,
                                     QMessageBox::NoButton, this);
        auto* времена = окно->addButton(QCoreApplication::translate("ОкноРекордов", "&Времена"),
                                        QMessageBox::AcceptRole);
        auto* счёт = окно->addButton(QCoreApplication::translate("ОкноРекордов", "&Статистику"),
                                     QMessageBox::AcceptRole);
        auto* всё = окно->addButton(QCoreApplication::translate("ОкноРекордов", "В&сё"),
                                    QMessageBox::AcceptRole);
        времена->setEnabled(естьВремена);
        счёт->setEnabled(естьСтатистика);
        окно->setDefaultButton(окно->addButton(
            QCoreApplication::translate("ОкноРекордов", "Отмена"), QMessageBox::RejectRole));
        // Whatever is not one of the three buttons, Cancel included, comes out as Ничего, so
        // nothing is lost by leaving the question.
        return ВыполнитьМодально(окно, [=](QMessageBox& м) {
            const auto* нажата = м.clickedButton();
            return нажата == времена ? ЧтоСбросить::Времена
                   : нажата == счёт  ? ЧтоСбросить::Статистику
                   : нажата == всё   ? ЧтоСбросить::Всё
                                     : ЧтоСбросить::Ничего;
        });
    };
    // Comes after the columns are measured, because the least widths given to the lists there go
    // into the size hint.
    resize(std::max(sizeHint().width(), 460), std::max(sizeHint().height(), 330));
    OKButton->setFocus(Qt::OtherFocusReason);
    // The notices, then the shown page's list row by row and its statistics.
    QList<QWidget*> строки{Практика, Извещение};
    for (int i = 0; i < Вкладки->count(); ++i) {
        строки << Вкладки->widget(i)->findChild<QTreeWidget*>();
        // Pages have no such label when the window was opened without statistics, and then add
        // only their list.
        if (QLabel* счёт = СтатистикаПоля(i)) строки << счёт;
    }
    // The statistics are named by a word and told in full as their description: spoken too.
    ЧитатьСтрелками(this, строки, [](QWidget* строка) {
        // Nothing is announced for a line without a description or when no assistive tool is
        // listening. The interface asked for next can still be null, hence its own test.
        if (строка->accessibleDescription().isEmpty() || !QAccessible::isActive()) return;
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(строка))
            Объявитель::ОписаниеИзменилось(i);
    });
}

// Turns a tab's index into a page: the preset tabs match доски_ one to one, and the last tab
// follows другая_. A reference taken for that last tab stays with the old board once другая_
// changes. at throws on a bad index instead of reading past the end.
const ОкноРекордов::Страница& ОкноРекордов::СтраницаВкладки(int индекс) const {
    const int уровней = static_cast<int>(ЧислоПредустановленных());
    return индекс < уровней ? доски_.at(static_cast<std::size_t>(индекс)) : доски_.at(другая_);
}

const Рекорды::Доска& ОкноРекордов::ДоскаВкладки(int индекс) const {
    return СтраницаВкладки(индекс).доска;
}

bool ОкноРекордов::БезУгадыванияВкладки(int индекс) const {
    return СтраницаВкладки(индекс).безУгадывания;
}

// False, with the shown tab left as it was, if the board has no page here. The flag counts in the
// search, so a size known only as laid without guessing is not found as an ordinary one.
bool ОкноРекордов::ПоказатьДоску(const Рекорды::Доска& доска, bool безУгадывания) {
    const auto it = std::find(доски_.begin(), доски_.end(), Страница{доска, безУгадывания});
    if (it == доски_.end()) return false;
    const int индекс = static_cast<int>(it - доски_.begin());
    if (индекс < static_cast<int>(ЧислоПредустановленных()))
        Вкладки->setCurrentIndex(индекс);
    else
        ПоказатьДругое(индекс);
    return true;
}

// The index is one into доски_, not into the drop-down list: with three presets, entry 2 of the
// list arrives as 5, fills tab 3 and is selected again as 5 - 3 = 2.
void ОкноРекордов::ПоказатьДругое(int индекс) {
    const int уровней = static_cast<int>(ЧислоПредустановленных());
    if (!ДругиеПоля || индекс < уровней || индекс >= static_cast<int>(доски_.size())) return;
    // Set before the rest, because Заполнить finds the board of the last tab through it.
    другая_ = static_cast<std::size_t>(индекс);
    Вкладки->setTabText(уровней, НазваниеСтраницы(доски_[другая_]));
    Список(уровней)->setAccessibleName(QCoreApplication::translate("ОкноРекордов", "Рекорды: %1")
                                           .arg(НазваниеСтраницы(доски_[другая_])));
    Заполнить(уровней);
    // The new rows may hold wider texts than those measured before, and the widths must stay equal
    // on the other tabs too.
    ВыровнятьКолонки();
    Вкладки->setCurrentIndex(уровней);
    ДругиеПоля->setCurrentIndex(индекс - уровней);
    // Called outright because setCurrentIndex sends no signal when this tab is already open.
    ОбновитьКнопку();
}

// Works in two passes: the first finds the widest need of each column over the tabs, the second
// gives the result to every list. A single pass would leave the earlier lists narrower than the
// later ones.
void ОкноРекордов::ВыровнятьКолонки() {
    // The same widths on every board, wide enough for the widest text any of them holds, so the
    // columns stand still when the player goes from board to board. The widest texts are those
    // of the most digits: found from the numbers, without a text for each row of each board.
    std::int64_t дольше = 999'999;
    std::uint64_t номер = 86'399'999'999; // the largest number of a board drawn by the clock
    // Both numbers start at a floor and only grow: a win of 1 250 000 ms replaces 999 999, one of
    // 5 000 ms changes nothing. The table without guessing may be null and is then passed over.
    for (const Рекорды::Таблица* т : {&таблица_, статистика_.безУгадывания.таблица})
        if (т)
            for (const auto& д : т->Доски())
                for (const auto& з : т->Записи(д)) {
                    дольше = std::max(дольше, з.мс);
                    if (з.номер) номер = std::max(номер, *з.номер);
                }
    std::array<int, Колонок> ширины{};
    // One sample per column, in the order of the columns. The empty second one stands for the
    // name, which is stretched and not measured; the date has two digits in both day and month.
    const QString образцы[] = {
        QStringLiteral("10"), QString(), Время(дольше),
        ИзUtf8(Рекорды::ТекстДаты(
            Рекорды::Дата{2026, 12, 28},
            QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонДаты).toStdString())),
        QString::number(номер), Сотые(999.99), Проценты(1000)};
    for (int i = 0; i < Вкладки->count(); ++i) {
        QTreeWidget* список = Список(i);
        QFont жирный = список->font();
        жирный.setBold(true);
        const QFontMetrics выделенный(жирный); // the marked row is bold, the widest
        // Room on both sides of the text: the style's focus margin twice, and 12 pixels more.
        const int поля = 2 * список->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
        for (int колонка : {0, 2, 3, 4, 5, 6}) {
            int ш = список->header()->sectionSizeHint(колонка);
            ш = std::max(ш, выделенный.horizontalAdvance(образцы[колонка]) + поля);
            // The texts present are measured too, as the samples need not be the widest in a given
            // font. The row of an empty list is left out: it spans the columns, and its sentence
            // would blow up the place column.
            for (int строка = 0; строка < список->topLevelItemCount(); ++строка)
                if (!список->topLevelItem(строка)->isFirstColumnSpanned())
                    ш = std::max(ш, выделенный.horizontalAdvance(
                                        список->topLevelItem(строка)->text(колонка)) +
                                        поля);
            ширины[static_cast<std::size_t>(колонка)] =
                std::max(ширины[static_cast<std::size_t>(колонка)], ш);
        }
    }
    // Every column in view, a name of a dozen wide letters too: a screen reader speaks only the
    // cells shown, and the last ones would be cut off by a narrow window.
    int всех = 0;
    for (int колонка : {0, 2, 3, 4, 5, 6})
        всех += ширины[static_cast<std::size_t>(колонка)];
    for (int i = 0; i < Вкладки->count(); ++i) {
        QTreeWidget* список = Список(i);
        for (int колонка : {0, 2, 3, 4, 5, 6})
            список->header()->resizeSection(колонка, ширины[static_cast<std::size_t>(колонка)]);
        // The name column gets at least a dozen letters W in the list's own font, or the width of
        // its heading if that is more.
        const int имени = std::max(список->header()->sectionSizeHint(1),
                                   список->fontMetrics().horizontalAdvance(QString(12, u'W')));
        // The scroll bar is counted even when it is not shown, so that its appearing does not
        // cover the last column.
        список->setMinimumWidth(всех + имени + 2 * список->frameWidth() +
                                список->verticalScrollBar()->sizeHint().width());
    }
}

// Relies on a page holding exactly one tree; a second one would make the result doubtful.
QTreeWidget* ОкноРекордов::Список(int индекс) const {
    return Вкладки->widget(индекс)->findChild<QTreeWidget*>();
}

// Null when the window shows no statistics, so the callers test it.
QLabel* ОкноРекордов::СтатистикаПоля(int индекс) const {
    return Вкладки->widget(индекс)->findChild<QLabel*>(QStringLiteral("Статистика"));
}

// Gives three lines, and a fourth when показатели is not null. A mean or best value that does not
// exist, as with no wins, shows as a dash and not as zero.
QString ОкноРекордов::ТекстСтатистики(const Статистика::Счёт& с,
                                      const СтатистикаПоказателей::Счёт* показатели) {
    const auto среднее = Статистика::СреднееВремя(с);
    QString текст =
        QCoreApplication::translate("ОкноРекордов", "Сыграно: %1, выиграно: %2 (%3 %)\n"
                                                    "Побед подряд: %4, наибольшая серия: %5\n"
                                                    "Среднее время победы: %6")
            .arg(с.сыграно)
            .arg(с.выиграно)
            .arg(Статистика::ДоляПобед(с))
            .arg(с.серия)
            .arg(с.лучшаяСерия)
            .arg(среднее ? Время(*среднее) : QStringLiteral("—"));
    if (!показатели) return текст;
    const auto лучшая = СтатистикаПоказателей::ЛучшаяВСекунду(*показатели);
    return текст + u'\n' +
           QCoreApplication::translate("ОкноРекордов",
                                       "Лучшая 3BV/с: %1, средняя эффективность: %2")
               .arg(лучшая ? Сотые(*лучшая) : QStringLiteral("—"))
               .arg(Проценты(СтатистикаПоказателей::СредняяЭффективность(*показатели)));
}

// Three outcomes: empty when the win was kept without figures, a dash when they allow no rate,
// otherwise the number. The empty cell thus tells an unknown figure from one that cannot be worked
// out.
QString ОкноРекордов::ТекстВСекунду(const Рекорды::Запись& з) {
    if (!з.показатели) return {};
    const auto вСекунду = Рекорды::ВСекунду(*з.показатели, з.мс);
    return вСекунду ? Сотые(*вСекунду) : QStringLiteral("—");
}

// Empty for a win kept without figures; a dash, from Проценты, when the figures give no
// efficiency.
QString ОкноРекордов::ТекстЭффективности(const Рекорды::Запись& з) {
    if (!з.показатели) return {};
    return Проценты(Рекорды::Эффективность(*з.показатели));
}

// Rebuilds one tab from what the tables hold now: first the statistics, then the rows. Nothing is
// carried over from the old rows, so the choice and the marking are made anew.
void ОкноРекордов::Заполнить(int индекс) {
    const Страница& страница = СтраницаВкладки(индекс);
    const Рекорды::Доска& доска = страница.доска;
    // The new row is marked on its own board only.
    std::optional<std::size_t> отмечено;
    if (страница == текущая_) отмечено = отмечено_;
    if (QLabel* счёт = СтатистикаПоля(индекс)) {
        const auto* статистика = СтатистикаСтраницы(страница);
        const auto* таблицаПоказателей = ПоказателиСтраницы(страница);
        // The figures are held in a local optional because their address is passed on below; it
        // stays valid until the text is made.
        const auto показатели = таблицаПоказателей
                                    ? std::optional(таблицаПоказателей->Счёт(доска))
                                    : std::nullopt;
        // A page whose statistics table is missing shows a board never played, with zeros, so its
        // label looks like those of the other pages.
        счёт->setText(ТекстСтатистики(статистика ? статистика->Счёт(доска) : Статистика::Счёт{},
                                      показатели ? &*показатели : nullptr));
        счёт->setAccessibleDescription(счёт->text());
    }
    QTreeWidget* список = Список(индекс);
    список->clear();
    const auto& записи = Таблица(страница).Записи(доска);
    // The greyed row of an empty list is never current, so a screen reader is told by the list.
    список->setAccessibleDescription(
        записи.empty() ? QCoreApplication::translate("ОкноРекордов", "Побед пока нет") : QString());
    if (записи.empty()) {
        // The placeholder carries no board number and is not made current, so НомерСтроки finds
        // nothing and playing again stays off.
        auto* пусто = new QTreeWidgetItem(
            список, {QCoreApplication::translate("ОкноРекордов", "Побед пока нет")});
        пусто->setFirstColumnSpanned(true);
        пусто->setFlags(Qt::NoItemFlags);
        return;
    }
    // The table's order is the order of places: the win at index 0 is shown as place 1, and
    // отмечено counts from 0 as well.
    for (std::size_t i = 0; i < записи.size(); ++i) {
        const auto& з = записи[i];
        auto* строка = new QTreeWidgetItem(
            список,
            {QString::number(i + 1), ИзUtf8(з.имя), Время(з.мс),
             ИзUtf8(Рекорды::ТекстДаты(
                 з.дата,
                 QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонДаты).toStdString())),
             з.номер ? QString::number(*з.номер) : QString(), ТекстВСекунду(з),
             ТекстЭффективности(з)});
        for (int колонка : {0, 2, 4, 5, 6})
            строка->setTextAlignment(колонка, Qt::AlignRight | Qt::AlignVCenter);
        // Without сыграть_ the rows still stay enabled, as otherwise they would be drawn greyed.
        строка->setFlags(сыграть_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        // Stored only when the win has a number, so НомерСтроки can tell a missing number from a
        // number of 0 by whether the data is valid.
        if (з.номер) строка->setData(4, Qt::UserRole, QVariant::fromValue<qulonglong>(*з.номер));
        // An empty отмечено equals no index, so no row is marked.
        if (отмечено == i) {
            QFont жирный = список->font();
            жирный.setBold(true);
            const QBrush фон = список->palette().highlight();
            const QBrush текст = список->palette().highlightedText();
            for (int колонка = 0; колонка < Колонок; ++колонка) {
                строка->setFont(колонка, жирный);
                строка->setBackground(колонка, фон);
                строка->setForeground(колонка, текст);
            }
            строка->setData(0, Qt::UserRole, true);
        }
    }
    // The new record chosen, else the fastest: Сыграть снова has a row at once.
    const std::size_t выбрана = отмечено.value_or(0) < записи.size() ? отмечено.value_or(0) : 0;
    // A marked index beyond the rows has become 0 by now. Making the row current also fires
    // currentItemChanged, which sets the buttons.
    if (сыграть_) список->setCurrentItem(список->topLevelItem(static_cast<int>(выбрана)));
}

// Sets both buttons from the open tab alone, so it can be called at any time once the tabs and
// buttons exist.
void ОкноРекордов::ОбновитьКнопку() {
    const int индекс = Вкладки->currentIndex();
    const auto* статистика = индекс >= 0 ? СтатистикаСтраницы(СтраницаВкладки(индекс)) : nullptr;
    // Games played count as well as wins: a board that was only ever lost has no rows, yet its
    // statistics can be reset. An index below 0 means no tab is open, and the tables are not
    // asked.
    const bool есть =
        индекс >= 0 && (!Таблица(СтраницаВкладки(индекс)).Записи(ДоскаВкладки(индекс)).empty() ||
                        (статистика && статистика->Счёт(ДоскаВкладки(индекс)).сыграно > 0));
    СброситьButton->setEnabled(есть);
    СыгратьButton->setEnabled(НомерСтроки().has_value());
}

// The one test of whether a replay is possible: ОбновитьКнопку enables the button by it and
// СыгратьButton_Click asks it again. It needs a callback, an open tab, a board the size rule
// leaves as it is, and a current row with a number.
std::optional<std::uint64_t> ОкноРекордов::НомерСтроки() const {
    const int индекс = Вкладки->currentIndex();
    if (!сыграть_ || индекс < 0) return std::nullopt;
    const auto& доска = ДоскаВкладки(индекс);
    // A board the settings file allowed but the size rule would change is another board.
    if (!Рекорды::Годится(доска) ||
        !Главный::РазмерБезИзменений(доска.ширина, доска.высота, доска.мины))
        return std::nullopt;
    const QTreeWidgetItem* строка = Список(индекс)->currentItem();
    // No current row, or a win kept without its number, gives nothing to replay.
    if (!строка || !строка->data(4, Qt::UserRole).isValid()) return std::nullopt;
    return строка->data(4, Qt::UserRole).toULongLong();
}

void ОкноРекордов::СыгратьButton_Click() {
    const auto номер = НомерСтроки();
    if (!номер) return;
    // сыграть_ cannot be empty here, as НомерСтроки gives no number without it. It is called while
    // the window is still open, since the board is read from the open tab; accept closes it
    // afterwards.
    сыграть_(ДоскаВкладки(Вкладки->currentIndex()), *номер);
    accept();
}

// Answers only plain Alt with a key up to 0xFFFF; Qt numbers keys such as Escape or the arrows far
// above that. Keys that match no button go on to QDialog, which handles Enter and Escape.
void ОкноРекордов::keyPressEvent(QKeyEvent* e) {
    // Qt's own access keys answer the letter the layout types while the window is active; what
    // reaches here is the key of the other alphabet's letter, or a key Qt let pass.
    if (e->modifiers() == Qt::AltModifier && e->key() > 0 && e->key() <= 0xFFFF) {
        // The key's own letter is tried first, then the Latin and the Russian one. Within a letter
        // the buttons go in the order listed, and the first that is visible, enabled and fits
        // takes the press.
        for (const char32_t буква : {static_cast<char32_t>(e->key()), ДругиеБуквы(e).латинская,
                                     ДругиеБуквы(e).русская})
            for (QPushButton* кнопка : {СыгратьButton, СброситьButton, OKButton})
                if (кнопка->isVisible() && кнопка->isEnabled() &&
                    БукваДоступа(кнопка->text(), буква)) {
                    // Shows the button pressed and clicks it a moment later, so this handler
                    // returns before the click's work is done.
                    кнопка->animateClick();
                    return;
                }
    }
    QDialog::keyPressEvent(e);
}

// Asks, resets what was chosen, then fills the tab again from the changed tables. Leaving the
// question returns before anything is touched.
void ОкноРекордов::СброситьButton_Click() {
    const int индекс = Вкладки->currentIndex();
    if (индекс < 0) return;
    // A copy, not a reference, so it remains the page that was asked about through the question
    // and the callbacks.
    const Страница страница = СтраницаВкладки(индекс);
    const auto доска = страница.доска;
    const auto* статистика = СтатистикаСтраницы(страница);
    const bool естьВремена = !Таблица(страница).Записи(доска).empty();
    const bool естьСтатистика = статистика && статистика->Счёт(доска).сыграно > 0;
    if (!естьВремена && !естьСтатистика) return;
    ЧтоСбросить что = ЧтоСбросить::Времена;
    // Without statistics only the times can go, so a yes or no is enough and что keeps its first
    // value. With them the player picks what goes.
    if (!статистика_.таблица) {
        if (!подтвердить(QCoreApplication::translate("ОкноРекордов", "Сбросить рекорды поля «%1»?")
                             .arg(НазваниеСтраницы(страница))))
            return;
    } else {
        что = выбратьСброс(QCoreApplication::translate("ОкноРекордов", "Что сбросить на поле «%1»?")
                               .arg(НазваниеСтраницы(страница)),
                           естьВремена, естьСтатистика);
        if (что == ЧтоСбросить::Ничего) return;
    }
    const auto& бу = статистика_.безУгадывания;
    // A page without guessing has callbacks of its own, so a reset there leaves the ordinary board
    // of the same size alone.
    const auto& сброситьСтатистику =
        страница.безУгадывания ? бу.сброситьСтатистику : статистика_.сбросить;
    const auto& сброситьВремена = страница.безУгадывания ? бу.сбросить : сбросить_;
    if (что == ЧтоСбросить::Статистику || что == ЧтоСбросить::Всё) {
        // With no callback for the statistics nothing happens to them; unlike the times below,
        // they have no fallback.
        if (сброситьСтатистику) сброситьСтатистику(доска);
    }
    if (что == ЧтоСбросить::Времена || что == ЧтоСбросить::Всё) {
        // A callback takes over the whole reset of the times; only without one is the table
        // changed directly.
        if (сброситьВремена)
            сброситьВремена(доска);
        else
            Таблица(страница).Сбросить(доска);
    }
    // The mark is an index into the old list, and left in place it could light up another win
    // after the reset. It must go before Заполнить, which reads it.
    отмечено_.reset();
    Заполнить(индекс);
    ОбновитьКнопку();
    // The reset button had the focus and may just have been disabled, so the focus is moved to a
    // button that works.
    OKButton->setFocus(Qt::OtherFocusReason);
}

// An empty text hides the line and also clears what a screen reader would say.
void ОкноРекордов::Известить(const QString& текст) {
    Извещение->setText(текст);
    Извещение->setVisible(!текст.isEmpty());
    // Read out with the window's title by a screen reader, as a message box's text would be.
    setAccessibleDescription(текст);
}

// Blocks until the window is closed. The QPointer turns null if the window is destroyed while exec
// runs, for example together with its parent, and deleting null does nothing.
void ОкноРекордов::Показать(Рекорды::Таблица& таблица, const Рекорды::Доска& текущая,
                            std::optional<std::size_t> отмечено, bool практика, Сброс сбросить,
                            QWidget* родитель, const QString& извещение,
                            СтатистикаОкна статистика, Сыграть сыграть) {
    QPointer<ОкноРекордов> окно =
        new ОкноРекордов(таблица, текущая, отмечено, практика, std::move(сбросить), родитель,
                         std::move(статистика), std::move(сыграть));
    окно->Известить(извещение);
    окно->exec();
    delete окно.data();
}

// место counts from 0, so the best win arrives as 0 and is announced as place 1.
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
    // The limit counts characters, as the file does; Qt's own limit counts UTF-16 units.
    Имя->setValidator(new ДлинаВЗнаках(Рекорды::НаибольшаяДлинаИмени, Имя));
    // The suggested name is selected, so the first letter typed replaces it and Enter keeps it.
    Имя->selectAll();
    // Ties the label to the field, so a screen reader can name the field by it.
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
    ЧитатьСтрелками(this, {Надпись});
}

// The name is handed over as it stands in the field: spaces are not trimmed here, and an empty
// name is not turned away.
std::optional<QString> ОкноИмени::Спросить(const QString& предложение, std::int64_t мс,
                                           std::size_t место, QWidget* родитель) {
    return СпроситьМодально<ОкноИмени>([](ОкноИмени& окно) { return окно.Имя->text(); },
                                       предложение, мс, место, родитель);
}
