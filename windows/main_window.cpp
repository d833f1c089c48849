#include "windows/main_window.h"

#include "core/geometry.h"
#include "dialogs/fonts.h"
#include "drawing/painters.h"
#include "platform/records.h"
#include "play/hint_words.h"
#include "platform/speech.h"
#include "rules/board_of_day.h"
#include "rules/figures.h"
#include "rules/hint.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "windows/access_keys.h"
#include "windows/counter_label.h"
#include "windows/accessible_board.h"
#include "windows/drawing_area.h"
#include "windows/message_line.h"
#include "windows/zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Milliseconds of the monotonic clock, for the phase of the clock's second.
std::int64_t Сейчас() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A letter key by its place on the keyboard, whatever the layout: its Latin letter on a Latin
// layout, the letter of its place on a layout of another alphabet, or the letter the Russian
// layout puts there. A Latin layout's mark on a letter's place (AZERTY's ',') is no letter.
bool КлавишаНаМесте(const QKeyEvent* e, Qt::Key латинская, char16_t русская) {
    if (e->key() == QChar(русская).toUpper().unicode()) return true;
    return ЛатинскаяБуква(e) == static_cast<char32_t>(U'a' + (латинская - Qt::Key_A));
}

// Whether the item's access key (the letter after its '&') is this letter, in either case.
bool КлавишаДоступа(const QAction* a, char32_t буква) {
    if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) return false;
    return БукваДоступа(a->text(), буква);
}

// The item of these whose access key the pressed key types in either alphabet; Qt itself
// already answers the key's own letter.
QAction* ПунктПоКлавише(const QList<QAction*>& пункты, const QKeyEvent* e) {
    const char32_t своя = static_cast<char32_t>(e->key());
    for (QAction* a : пункты)
        if (КлавишаДоступа(a, своя)) return nullptr;
    const auto другие = ДругиеБуквы(e);
    for (const char32_t другая : {другие.латинская, другие.русская})
        for (QAction* a : пункты)
            if (КлавишаДоступа(a, другая)) return a;
    return nullptr;
}

// The menus' style: a checkable item shows a check mark when checked and nothing otherwise,
// where some styles (Fusion) draw an empty box.
class СтильМеню final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement элемент, const QStyleOption* о, QPainter* p,
                       const QWidget* w) const override {
        if (элемент != PE_IndicatorCheckBox || !qobject_cast<const QMenu*>(w)) {
            QProxyStyle::drawPrimitive(элемент, о, p, w);
            return;
        }
        if (!(о->state & State_On)) return;
        const QRectF r = QRectF(о->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath галочка;
        галочка.moveTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.52);
        галочка.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.8);
        галочка.lineTo(r.left() + r.width() * 0.88, r.top() + r.height() * 0.2);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const auto роль = (о->state & State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        p->setPen(QPen(о->palette.color(роль), std::max(1.5, r.height() / 7.0), Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPath(галочка);
        p->restore();
    }
};

QLabel* Счётчик(QWidget* родитель) {
    auto* метка = new МеткаСчётчика(QStringLiteral("000"), родитель);
    метка->setStyleSheet(QStringLiteral(
        "QLabel { background-color: #000000; color: #FF0000; border: 1px solid #808080; }"));
    метка->setAlignment(Qt::AlignCenter);
    метка->setFont(Шрифты::Счётчиков());
    метка->resize(ВПиксели(Геометрия::ШиринаСчётчика), ВПиксели(525));
    // Presses on the counters reach the drawing area, as presses on the strip do.
    метка->setAttribute(Qt::WA_TransparentForMouseEvents);
    return метка;
}

} // namespace

Form1::Form1(Игра& игра, МодальныеОкна окна, ХранилищеНастроек настройки, QImage картинка)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      игра_(игра), окна_(std::move(окна)), настройки_(std::move(настройки)) {
    партия_.учесть = настройки_.учестьИгру;
    партия_.учестьБезУгадывания = настройки_.учестьИгруБезУгадывания;
    ДоступностьИгры::УстановитьФабрику();
    setWindowTitle(QCoreApplication::translate("Form1", "Мирвак"));
    поверхность_ = std::make_unique<ПоверхностьQt>(
        [this] { return palette().color(QPalette::Window); }, Шрифты::Окна());
    область_ = new ОбластьРисования(
        this, *поверхность_,
        [this](std::int16_t кнопка, std::int16_t shift, float X, float Y, bool обе) {
            // With opening around a number, the left and right buttons together are the middle.
            if (обе && параметры_.ОткрытиеВокругЧисла) кнопка = 4;
            Form_MouseDown(кнопка, shift, X, Y);
        });
    setCentralWidget(область_);
    // The bold window font is the drawing area's; the menu bar keeps the desktop's menu font.
    область_->setFont(Шрифты::Окна());
    // One update of the changed box per turn of the event loop: a cascade changes thousands of
    // small rectangles, and a dirty region made of them costs far more than the box.
    поверхность_->приИзменении = [this] {
        QMetaObject::invokeMethod(
            this, [this] { область_->Обновить(поверхность_->ВзятьИзменённое()); },
            Qt::QueuedConnection);
    };

    счётчикМин_ = Счётчик(область_);
    секунды_ = Счётчик(область_);
    секунды_->move(ВПиксели(3960), 0);
    область_->приОтпускании = [this] {
        зажата_ = false;
        ОбновитьЛицо();
    };
    картинка_ = new КнопкаКартинка(область_, [this] { Image1_Click(); });
    классическоеЛицо_ = QPixmap::fromImage(std::move(картинка));
    картинка_->setPixmap(классическоеЛицо_);
    картинка_->setGeometry(ВПиксели(2280), ВПиксели(50), ВПиксели(Геометрия::ШиринаКартинки),
                           ВПиксели(450));

    строка_ = new СтрокаОкна(область_);
    сообщения_.приИзменении = [this] {
        строка_->Показать(сообщения_);
        ПодогнатьШирину();
    };
    // The board takes the keyboard, so a screen reader follows it; the keys still reach Form1.
    область_->setFocusPolicy(Qt::StrongFocus);
    доступность_ = std::make_unique<ДоступностьИгры>(игра_, область_, счётчикМин_, секунды_,
                                                     static_cast<КнопкаКартинка*>(картинка_),
                                                     [this] { return курсор_; });
    доступность_->приОткрытии = [this](int x, int y) {
        курсор_ = Логический::Курсор{true, x, y};
        ПоказатьКурсор();
        Enter_KeyDown();
    };

    таймер_.setInterval(1000);
    // Precise: a coarse timer may shift each second by 5 %, and the phase kept over a pause
    // would mean little.
    таймер_.setTimerType(Qt::PreciseTimer);
    connect(&таймер_, &QTimer::timeout, this, [this] {
        // The first tick after a pause came after the rest of its second; then whole seconds.
        if (таймер_.interval() != 1000) таймер_.setInterval(1000);
        пауза_.Тикнули(Сейчас());
        Timer1_Timer();
    });

    СоздатьМеню();
    // The design size until a new game sets the real one.
    область_->setFixedSize(ВПиксели(8685), ВПиксели(7065));
    поверхность_->Размер(область_->size(), devicePixelRatioF());

    игра_.окно = поверхность_.get();
    игра_.форма = this;
    закладка_.занята = [this](const char* что) {
        if (что)
            сообщения_.Задать(СтрокаСообщений::Слот::Работа, {"Подсказка", что, {}});
        else
            сообщения_.Убрать(СтрокаСообщений::Слот::Работа);
    };
}

Form1::~Form1() {
    доступность_.reset(); // before the widgets it reads
    if (игра_.окно == поверхность_.get()) игра_.окно = nullptr;
    if (игра_.форма == this) игра_.форма = nullptr;
}

QWidget* Form1::Область() const {
    return область_;
}

void Form1::ПриПервомКадре(std::function<void()> что) {
    область_->приПервомКадре = std::move(что);
}

void Form1::СоздатьМеню() {
    auto* игра = menuBar()->addMenu(QCoreApplication::translate("Form1", "&Игра      "));
    auto* новая = игра->addAction(QCoreApplication::translate("Form1", "Новая игра"));
    новая->setObjectName(QStringLiteral("Newgame"));
    новая->setShortcut(Qt::Key_F2);
    connect(новая, &QAction::triggered, this, [this] { Newgame_Click(); });
    auto* снова = игра->addAction(QCoreApplication::translate("Form1", "Сыграть это поле &снова"));
    снова->setObjectName(QStringLiteral("СыгратьСнова"));
    // A function key: the same key on every layout, and free of the letters the board uses.
    снова->setShortcut(Qt::Key_F3);
    connect(снова, &QAction::triggered, this, [this] { СыгратьСнова_Click(); });
    auto* номер = игра->addAction(QCoreApplication::translate("Form1", "&Номер поля…"));
    номер->setObjectName(QStringLiteral("НомерПоля"));
    connect(номер, &QAction::triggered, this, [this] { НомерПоля_Click(); });
    пунктПаузы_ = игра->addAction(QCoreApplication::translate("Form1", "Пауза"));
    пунктПаузы_->setObjectName(QStringLiteral("Пауза"));
    пунктПаузы_->setCheckable(true);
    пунктПаузы_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    // The check mark follows the pause, not the click.
    connect(пунктПаузы_, &QAction::triggered, this, [this] { Пауза_Click(); });
    auto* подсказка = игра->addAction(QCoreApplication::translate("Form1", "Подска&зка"));
    подсказка->setObjectName(QStringLiteral("Подсказка"));
    подсказка->setShortcut(Qt::Key_H);
    connect(подсказка, &QAction::triggered, this, [this] { Подсказка_Click(); });
    СоздатьПунктыЖурнала(игра);
    игра->addSeparator()->setObjectName(QStringLiteral("Tire"));
    auto пункт = [&](const char* имя, const QString& подпись, auto обработчик) {
        auto* a = игра->addAction(подпись);
        a->setObjectName(QString::fromUtf8(имя));
        connect(a, &QAction::triggered, this, обработчик);
        return a;
    };
    for (std::size_t i = 0; i < ТаблицаУровней.size(); ++i) {
        const auto& у = ТаблицаУровней[i];
        const std::string объект(у.объект);
        пунктыУровней_[i] = пункт(объект.c_str(), QCoreApplication::translate("Form1", у.подпись),
                                  [this, номер = у.номер] {
                                      if (номер == Уровни::Другой)
                                          Другой_Click();
                                      else
                                          Уровень(номер);
                                  });
        пунктыУровней_[i]->setCheckable(true);
    }
    пункт("Рекорды", QCoreApplication::translate("Form1", "&Рекорды…"),
          [this] { Рекорды_Click(); });
    игра->addSeparator()->setObjectName(QStringLiteral("noname"));
    пункт("Звук", QCoreApplication::translate("Form1", "Звук"), [this] { Звук_Click(); });
    безЗвука_ = пункт("БезЗвука", QCoreApplication::translate("Form1", "&Без звука"),
                      [this] { БезЗвука_Click(); });
    безЗвука_->setCheckable(true);
    безЗвука_->setShortcut(Qt::Key_M);
    менюПараметров_ = игра->addMenu(QCoreApplication::translate("Form1", "Пара&метры"));
    менюПараметров_->setObjectName(QStringLiteral("Параметры"));
    for (std::size_t i = 0; i < ТаблицаПараметров.size(); ++i) {
        const auto& п = ТаблицаПараметров[i];
        auto* a = менюПараметров_->addAction(QCoreApplication::translate("Form1", п.подпись));
        a->setObjectName(
            QString::fromUtf8(п.объект.data(), static_cast<qsizetype>(п.объект.size())));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this,
                [this, поле = п.поле](bool включён) { УстановитьПараметр(поле, включён); });
        пунктыПараметров_[i] = a;
    }
    const QList<QAction*> масштаб = МенюМасштаба(игра, [this](int шаг) { Масштаб_Click(шаг); });
    игра->addSeparator()->setObjectName(QStringLiteral("fsd"));
    auto* выход =
        пункт("Выход", QCoreApplication::translate("Form1", "&Выход"), [this] { Выход_Click(); });
    выход->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto* справка = menuBar()->addMenu(QCoreApplication::translate("Form1", "&Справка"));
    auto* какИграть = справка->addAction(QCoreApplication::translate("Form1", "&Как играть"));
    какИграть->setObjectName(QStringLiteral("КакИграть"));
    какИграть->setShortcut(Qt::Key_F1);
    connect(какИграть, &QAction::triggered, this, [this] { КакИграть_Click(); });
    auto* о = справка->addAction(QCoreApplication::translate("Form1", "&О программе"));
    о->setObjectName(QStringLiteral("ОПрограмме"));
    connect(о, &QAction::triggered, this, [this] { ОПрограмме_Click(); });
    // Shortcuts must work while the menus are closed.
    addActions({новая, пунктПаузы_, подсказка, безЗвука_, выход, какИграть});
    addActions(масштаб);

    стильМеню_ = new СтильМеню;
    стильМеню_->setParent(this);
    for (auto* меню : menuBar()->findChildren<QMenu*>())
        меню->setStyle(стильМеню_);
    // Whatever changes a title (a translation, an item added) may change the width it needs.
    menuBar()->installEventFilter(this);
    for (auto* меню : menuBar()->findChildren<QMenu*>())
        меню->installEventFilter(this);
}

bool Form1::eventFilter(QObject* объект, QEvent* e) {
    // An open menu (or the bar, reached by Alt alone) given a key of the other alphabet: it gets
    // the letter of its item's access key instead, and Qt does the rest.
    if (e->type() == QEvent::KeyPress &&
        (объект == menuBar() || qobject_cast<QMenu*>(объект) != nullptr)) {
        const auto* к = static_cast<QKeyEvent*>(e);
        auto* меню = static_cast<QWidget*>(объект);
        if (!(к->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            if (QAction* a = ПунктПоКлавише(меню->actions(), к)) {
                const auto знак = QKeySequence::mnemonic(a->text())[0].key();
                QKeyEvent вместо(QEvent::KeyPress, знак, к->modifiers(),
                                 QString(QChar(static_cast<char16_t>(знак))).toLower());
                QCoreApplication::sendEvent(меню, &вместо);
                return true;
            }
    }
    // No longer on a screen (minimised, hidden, on another workspace, where the windowing system
    // says so; Wayland has no minimised state): a game in progress pauses, as minimising does.
    if (объект == windowHandle() && e->type() == QEvent::Expose && !windowHandle()->isExposed())
        Приостановить();
    if (объект == menuBar()) switch (e->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            if (!подгоняем_)
                QMetaObject::invokeMethod(
                    this, [this] { ПодогнатьШирину(); }, Qt::QueuedConnection);
            подгоняем_ = true;
            break;
        default:
            break;
        }
    return QMainWindow::eventFilter(объект, e);
}

int Form1::ШиринаМеню() const {
    QMenuBar* бар = menuBar();
    int право = 0;
    for (QAction* a : бар->actions())
        if (a->isVisible() && !a->isSeparator())
            право = std::max(право, бар->actionGeometry(a).right() + 1);
    if (право == 0) return 0;
    const QStyle* стиль = бар->style();
    return право + стиль->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, бар) +
           стиль->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, бар);
}

void Form1::ПодогнатьШирину() {
    подгоняем_ = false;
    if (размерДоски_.isEmpty()) return;
    // A board narrower than its menu bar or its counters' strip: the window grows to the right,
    // the board keeps its place at the left and the rest is the window's background.
    QSize область(std::max({размерДоски_.width(), ширинаПолосы_, ШиринаМеню()}),
                  размерДоски_.height());
    if (!строка_->isHidden()) {
        // Below the board's frame, in the margin the window leaves there, and lower where its
        // text needs more room; the board, the counters and the picture stay where they are.
        const int s = игра_.РазмерКлетки;
        const int лево = Лог(static_cast<float>(s - 50));
        const int верх = Лог(static_cast<float>((игра_.Высота + 1) * s + 350)) + 1;
        const int ширина = std::max(1, область.width() - лево - 2);
        const int высота = строка_->heightForWidth(ширина);
        строка_->setGeometry(лево, верх, ширина, высота);
        область.setHeight(std::max(область.height(), верх + высота + 1));
    }
    область_->setFixedSize(область);
    Прокручивать(*this, область_, прокрутка_, прокручивать_);
    QSize окно(область.width(), область.height() + menuBar()->sizeHint().height());
    if (прокручивать_) окно = окно.boundedTo(ВЭкране());
    setFixedSize(окно);
}

QLabel* Form1::СтрокаСообщенийОкна() const {
    return строка_;
}

QAction* Form1::Пункт(const QString& имя) const {
    return findChild<QAction*>(имя);
}

void Form1::ОбозначениеУровня() {
    // A level game.ini gives that no row knows checks nothing.
    for (std::size_t i = 0; i < ТаблицаУровней.size(); ++i)
        пунктыУровней_[i]->setChecked(ТаблицаУровней[i].номер == игра_.Уровень);
}

void Form1::ОтметитьПараметры() {
    for (std::size_t i = 0; i < ТаблицаПараметров.size(); ++i)
        пунктыПараметров_[i]->setChecked(параметры_.*ТаблицаПараметров[i].поле);
}

void Form1::УстановитьПараметр(bool ФайлПараметров::Параметры::*поле, bool включён) {
    const bool изменён = параметры_.*поле != включён;
    параметры_.*поле = включён;
    ОтметитьПараметры();
    if (изменён && настройки_.сохранитьПараметры) настройки_.сохранитьПараметры(параметры_);
    if (изменён) {
        партия_.Варианты(ВариантыИгры());
        // Before the first press the game starts under the options as they are now.
        if (журнал_.Пуст()) журнал_.Начать(игра_, ВариантыИгры());
    }
    if (изменён && поле == &ФайлПараметров::Параметры::СовременныйВид) {
        // At once, over the game in progress: only the painting changes.
        ПрименитьВид();
        Нарисовать();
    }
    if (изменён && поле == &ФайлПараметров::Параметры::ВопросительныеЗнаки && !включён) {
        Логический::СнятьВсеВопросы(игра_);
        Нарисовать();
    }
}

void Form1::ПрименитьВид() {
    поверхность_->оформление = параметры_.СовременныйВид ? Графический::Оформление::Современное
                                                         : Графический::Оформление::Классическое;
    ОбновитьЛицо();
}

Лицо Form1::ТекущееЛицо() const {
    if (игра_.ИдётИгра == -1) return зажата_ ? Лицо::Напряжение : Лицо::Улыбка;
    // A game ends by a win or by the mine it remembers.
    return игра_.ПодорванаX != 0 ? Лицо::Проигрыш : Лицо::Победа;
}

void Form1::ОбновитьЛицо() {
    if (!параметры_.СовременныйВид) {
        if (показаноЛицо_) {
            показаноЛицо_.reset();
            картинка_->setPixmap(классическоеЛицо_);
        }
        return;
    }
    const std::pair лицо(ТекущееЛицо(), devicePixelRatioF());
    if (показаноЛицо_ == лицо) return;
    const bool проиграна =
        лицо.first == Лицо::Проигрыш && (!показаноЛицо_ || показаноЛицо_->first != Лицо::Проигрыш);
    показаноЛицо_ = лицо;
    if (лицаПлотность_ != лицо.second) {
        лица_ = {};
        лицаПлотность_ = лицо.second;
    }
    QPixmap& картинка = лица_[static_cast<std::size_t>(лицо.first)];
    if (картинка.isNull())
        картинка = QPixmap::fromImage(КартинкаЛица(лицо.first, картинка_->size(), лицо.second));
    картинка_->setPixmap(картинка);
    // The loss paints its mines; the wrong flags this look crosses out need the whole board.
    if (проиграна) Нарисовать();
}

const Логический::Варианты& Form1::ВариантыИгры() const {
    return параметры_;
}

void Form1::Form_Load() {
    if (настройки_.загрузить) настройки_.загрузить(игра_);
    тишина_.Запомнить(игра_);
    ОтметитьЗвук();
    if (настройки_.загрузитьПараметры) параметры_ = настройки_.загрузитьПараметры();
    ОтметитьПараметры();
    ПрименитьВид();
    ОбозначениеУровня();
    НоваяИграИлиОбычная();
}

void Form1::НоваяИграИлиОбычная() {
    // A new game ends a pause; the clock stays stopped, as a new game leaves it.
    if (пауза_.Идёт()) партия_.Продолжить();
    пауза_.Отменить();
    закладка_.НоваяИгра();
    партия_.Начинается(); // the game left for this one is counted first
    пунктПаузы_->setChecked(false);
    область_->ПоказатьПанель({}, {});
    доступность_->ПаузаИзменилась(false);
    зажата_ = false; // every new game shows the resting face
    сообщения_.НоваяИгра();
    область_->ПоказатьПодсказку({}, {});
    try {
        Логический::НоваяИгра(игра_);
    } catch (const std::invalid_argument& ошибка) {
        // The settings reader and the dialog keep such boards out; should one slip through,
        // the beginner's board is always playable.
        std::fprintf(stderr, "mirvak: %s; playing 8 × 8 with 10 mines\n", ошибка.what());
        игра_.Ширина = 8;
        игра_.Высота = 8;
        игра_.ЧислоМин = 10;
        Логический::НоваяИгра(игра_);
    }
    партия_.Началась(игра_, игра_.случайные ? игра_.случайные->Номер() : партия_.Номер());
    const bool практика = партия_.ПрактикаПоля();
    партия_.Варианты(ВариантыИгры());
    журнал_.Начать(игра_, ВариантыИгры());
    // The board of the day: its number and the day's best, said with the new game.
    QString день;
    if (const auto ключ = КлючДня())
        день = СтрокаПоляДня(настройки_.лучшееДня ? настройки_.лучшееДня(*ключ) : std::nullopt);
    // The line below the board says so; a --seed run's own word there stays for the whole run.
    if (практика && !сообщения_.В(СтрокаСообщений::Слот::Практика)) {
        сообщения_.Задать(СтрокаСообщений::Слот::Практика, СтрокаСообщений::Практика());
        свояПрактика_ = true;
    } else if (!практика && std::exchange(свояПрактика_, false)) {
        сообщения_.Убрать(СтрокаСообщений::Слот::Практика);
    }
    курсор_ = Логический::НаДоске(игра_, курсор_);
    ПоказатьКурсор();
    доступность_->НоваяИгра(день);
}

void Form1::Newgame_Click() {
    НоваяИграИлиОбычная();
}

void Form1::ИгратьНомер(std::uint64_t номер, Партии::Почему почему) {
    if (игра_.случайные) игра_.случайные->СледующимНомером(номер);
    партия_.Следующая(почему);
    НоваяИграИлиОбычная();
}

void Form1::ИгратьПоле(int ширина, int высота, int мины, std::uint64_t номер) {
    if (сохранено_ || !Главный::РазмерБезИзменений(ширина, высота, мины)) return;
    if (модальных_) {
        отложенноеПоле_ = ПолеНомера{ширина, высота, мины, номер};
        return;
    }
    const ОписаниеУровня* уровень = НайтиУровень(Уровни::Другой);
    for (const auto& у : ТаблицаУровней)
        if (у.Предустановлен() && у.ширина == ширина && у.высота == высота && у.мины == мины)
            уровень = &у;
    игра_.Уровень = уровень->номер;
    ОбозначениеУровня();
    Главный::УстановитьРазмерПоля(игра_, ширина, высота, мины);
    ИгратьНомер(номер, Партии::Почему::Снова);
}

void Form1::СыгратьСнова_Click() {
    ИгратьНомер(партия_.Номер(), Партии::Почему::Снова);
}

void Form1::НомерПоля_Click() {
    if (!окна_.номерПоля) return;
    std::optional<std::uint64_t> номер;
    Модально([&](QWidget* родитель) { номер = окна_.номерПоля(родитель, партия_.Номер()); });
    if (номер && !сохранено_) ИгратьНомер(*номер);
}

void Form1::Уровень(std::int16_t уровень) {
    const auto* у = НайтиУровень(уровень);
    if (!у || !у->Предустановлен()) return;
    игра_.Уровень = уровень;
    ОбозначениеУровня();
    Главный::УстановитьРазмерПоля(игра_, у->ширина, у->высота, у->мины);
    НоваяИграИлиОбычная();
}

void Form1::Новичок_Click() {
    Уровень(Уровни::Новичок);
}
void Form1::Любитель_Click() {
    Уровень(Уровни::Любитель);
}
void Form1::Специалист_Click() {
    Уровень(Уровни::Специалист);
}

void Form1::Другой_Click() {
    игра_.Уровень = Уровни::Другой;
    ОбозначениеУровня();
    Модально(окна_.размерПоля);
    if (сохранено_) return; // the game ended while the dialog was open
    НоваяИграИлиОбычная();
}

void Form1::Звук_Click() {
    Модально(окна_.звук);
    тишина_.Запомнить(игра_);
    ОтметитьЗвук();
}

void Form1::БезЗвука_Click() {
    if (!модальных_) тишина_.Переключить(игра_);
    ОтметитьЗвук(); // the check mark follows the scheme, not the click
    if (!модальных_)
        доступность_->Сказать(
            Прочитать(Озвучка::Звук(!Логический::БыстраяТишина::Включена(игра_))));
}

void Form1::ОтметитьЗвук() {
    безЗвука_->setChecked(Логический::БыстраяТишина::Включена(игра_));
}
void Form1::КакИграть_Click() {
    Модально(окна_.справка);
}
void Form1::ОПрограмме_Click() {
    Модально(окна_.оПрограмме);
}
void Form1::Рекорды_Click() {
    Модально(окна_.рекорды);
}

void Form1::Модально(const std::function<void(QWidget*)>& показать) {
    if (!показать) return;
    // The modal window takes the release of a button held on the board.
    зажата_ = false;
    ++модальных_;
    партия_.Пауза();
    показать(this);
    партия_.Продолжить();
    --модальных_;
    if (сохранено_) return; // ended from outside meanwhile: no handler runs any more
    // The keyboard comes back to the board even where no window manager hands it back.
    activateWindow();
    Нарисовать(); // the window is active again
    if (!модальных_ && отложенноеПоле_) {
        const ПолеНомера п = *std::exchange(отложенноеПоле_, std::nullopt);
        ИгратьПоле(п.ширина, п.высота, п.мины, п.номер);
    }
}

void Form1::Form_MouseDown(std::int16_t кнопка, std::int16_t shift, float X, float Y) {
    if (модальных_) return;
    auto снова = [=, this] { Form_MouseDown(кнопка, shift, X, Y); };
    if (закладка_.Отложить(снова)) return;
    курсор_ = Логический::ПослеНажатия(игра_, курсор_, X, Y);
    ПоказатьКурсор();
    if (пауза_.Идёт()) {
        // The board is covered: a press on the panel resumes, any other does nothing.
        if (ПанельПаузы().contains(Лог(X), Лог(Y))) Продолжить();
        return;
    }
    // Tense while the button is held on the board; a press that ends the game shows its end.
    const float s = игра_.РазмерКлетки;
    const float полоса = Геометрия::Полоса;
    зажата_ = X >= s && X <= (игра_.Ширина + 1) * s && Y >= s + полоса &&
              Y <= (игра_.Высота + 1) * s + полоса;
    if (закладка_.Начать(ВариантыИгры(), кнопка, X, Y, снова)) {
        ОбновитьЛицо();
        return;
    }
    СнятьПодсказку();
    const bool шла = игра_.ИдётИгра == -1;
    bool неВышло = false;
    const auto [кх, ку] = Логический::КлеткаПодТочкой(игра_, X, Y);
    const auto вид = кнопка == 1   ? Логический::ВидНажатия::Левая
                     : кнопка == 2 ? Логический::ВидНажатия::Правая
                                   : Логический::ВидНажатия::Аккорд;
    // A middle press is a chord only where opening around a number is on.
    const bool нажатие = кнопка == 1 || кнопка == 2 ||
                         (кнопка == 4 && ВариантыИгры().ОткрытиеВокругЧисла);
    Сходить([&] {
        Записать(вид, нажатие ? кх : 0, ку, [&] {
            неВышло = Логический::НажатиеСВариантами(игра_, закладка_.Варианты(ВариантыИгры()),
                                                     кнопка, shift, X, Y);
        });
    });
    партия_.ПослеХода(игра_);
    ОбновитьЛицо();
    ПослеХода(шла, закладка_.НеВышло() || неВышло);
}

void Form1::Form_KeyPress(std::int16_t код) {
    if (модальных_ || пауза_.Идёт()) return;
    if (закладка_.Отложить([=, this] { Form_KeyPress(код); })) return;
    if (код == 32) СнятьПодсказку();
    Сходить([&] {
        auto ход = [&] { Логический::КлавишаСВариантами(игра_, ВариантыИгры(), код); };
        if (код == 32)
            Записать(Логический::ВидНажатия::Пробел, 0, 0, ход);
        else
            ход();
    });
    ОбновитьЛицо();
}

void Form1::Курсор_KeyDown(Логический::ХодКурсора ход) {
    if (!модальных_ && пауза_.Идёт() &&
        (ход == Логический::ХодКурсора::Вверх || ход == Логический::ХодКурсора::Вниз))
        return доступность_->СтрокаПанели(ход == Логический::ХодКурсора::Вниз);
    if (модальных_ || пауза_.Идёт()) return;
    курсор_ = Логический::Сдвинуть(игра_, курсор_, ход);
    ПоказатьКурсор();
    доступность_->КурсорСдвинут();
}

void Form1::Enter_KeyDown(std::optional<Логический::Курсор> курсор) {
    if (модальных_ || пауза_.Идёт()) return;
    const auto к = курсор.value_or(курсор_);
    if (закладка_.Отложить([this, к] { Enter_KeyDown(к); })) return;
    if (к.виден && Логический::ВПределах(игра_, к.x, к.y)) {
        const auto центр = Логический::ЦентрКлетки(игра_, к.x, к.y);
        if (закладка_.Начать(ВариантыИгры(), 1, центр.X, центр.Y, [this, к] { Enter_KeyDown(к); }))
            return;
    }
    СнятьПодсказку();
    const bool шла = игра_.ИдётИгра == -1;
    bool неВышло = false;
    const bool наОткрытой = к.виден && Клетки::Открыта(игра_.Поле(к.x, к.y));
    const bool нажатие = к.виден && (!наОткрытой || ВариантыИгры().ОткрытиеВокругЧисла);
    Сходить([&] {
        Записать(наОткрытой ? Логический::ВидНажатия::Аккорд : Логический::ВидНажатия::Левая,
                 нажатие ? к.x : 0, к.y, [&] {
                     неВышло = Логический::ОткрытьПодКурсором(
                         игра_, закладка_.Варианты(ВариантыИгры()), к);
                 });
    });
    партия_.ПослеХода(игра_);
    ПослеХода(шла, закладка_.НеВышло() || неВышло);
}

void Form1::Флаг_KeyDown(std::optional<Логический::Курсор> курсор) {
    if (модальных_ || пауза_.Идёт()) return;
    const auto к = курсор.value_or(курсор_);
    if (закладка_.Отложить([this, к] { Флаг_KeyDown(к); })) return;
    СнятьПодсказку();
    Сходить([&] {
        Записать(Логический::ВидНажатия::Правая, к.виден ? к.x : 0, к.y,
                 [&] { Логический::ФлагПодКурсором(игра_, ВариантыИгры(), к); });
    });
}

template <class Ход> void Form1::Сходить(Ход&& ход) {
    доступность_->ПередХодом();
    ход();
    доступность_->ПослеХода();
}

QRect Form1::КлеткаВПикселях(int x, int y) const {
    const auto [x0, y0] = Геометрия::Угол(x, y, игра_.РазмерКлетки);
    const float s = игра_.РазмерКлетки;
    return QRect(QPoint(Лог(x0), Лог(y0)), QPoint(Лог(x0 + s) - 1, Лог(y0 + s) - 1));
}

void Form1::СнятьПодсказку() {
    область_->ПоказатьПодсказку({}, {});
    сообщения_.Убрать(СтрокаСообщений::Слот::Подсказка);
    сообщения_.Убрать(СтрокаСообщений::Слот::Догадка);
}

void Form1::Подсказка_Click() {
    if (модальных_ || пауза_.Идёт() || игра_.ИдётИгра != -1) return;
    if (закладка_.Отложить([this] { Подсказка_Click(); })) return;
    // A large board is counted off the window's thread; what comes is for the board as it is,
    // since presses wait for it.
    if (закладка_.Подсказка(ВариантыИгры(), [this](const Логический::Подсказка& п) {
            if (!модальных_ && !пауза_.Идёт() && игра_.ИдётИгра == -1) ПоказатьПодсказку(п);
        }))
        return;
    ПоказатьПодсказку(Логический::НайтиПодсказку(игра_, ВариантыИгры()));
}

void Form1::ПоказатьПодсказку(const Логический::Подсказка& п) {
    СнятьПодсказку();
    auto слова = Подсказки::ДляПодсказки(п);
    const auto слот = слова.догадка ? СтрокаСообщений::Слот::Догадка : СтрокаСообщений::Слот::Подсказка;
    сообщения_.Задать(слот, std::move(слова.текст));
    if (п.вид == Логический::Подсказка::Вид::Нет) {
        доступность_->Сказать(Прочитать(*сообщения_.В(слот)));
        return;
    }
    партия_.ПодсказкаВзята();
    if (слова.кольцо) область_->ПоказатьПодсказку(КлеткаВПикселях(п.x, п.y), *слова.кольцо);
    // The keyboard's cursor goes to the cell: Enter or F then presses it.
    курсор_ = Логический::Курсор{true, п.x, п.y};
    ПоказатьКурсор();
    доступность_->КурсорСдвинут(Прочитать(*сообщения_.В(слот)));
}

void Form1::ПослеХода(bool шлаИгра, bool безДогадокНеВышло) {
    if (безДогадокНеВышло) партия_.БезУгадыванияНеВышло();
    if (безДогадокНеВышло)
        сообщения_.Задать(СтрокаСообщений::Слот::БезДогадок, Подсказки::БезДогадокНеВышло());
    if (!шлаИгра || игра_.ИдётИгра != 0 || игра_.ПодорванаX == 0) return;
    // Counting takes longer than a press may: after the press's own repaint.
    QTimer::singleShot(0, this, [this] {
        if (игра_.ИдётИгра != 0 || игра_.ПодорванаX == 0) return; // a new game came first
        if (!закладка_.Разбор([this](const Логический::РазборПроигрыша& р) { ПоказатьРазбор(р); }))
            ПоказатьРазбор(Логический::РазобратьПроигрыш(игра_));
    });
}

void Form1::ПоказатьРазбор(const Логический::РазборПроигрыша& р) {
    auto слова = Подсказки::ДляРазбора(р);
    if (!слова) return;
    if (слова->кольцо) область_->ПоказатьПодсказку(КлеткаВПикселях(р.x, р.y), *слова->кольцо);
    сообщения_.Задать(СтрокаСообщений::Слот::Проигрыш, std::move(слова->текст));
    // Counted after the loss was said: said on its own.
    доступность_->Сказать(Прочитать(*сообщения_.В(СтрокаСообщений::Слот::Проигрыш)));
}

void Form1::ПоказатьКурсор() {
    if (!курсор_.виден) {
        область_->ПоказатьКурсор({});
        return;
    }
    const QRect клетка = КлеткаВПикселях(курсор_.x, курсор_.y);
    область_->ПоказатьКурсор(клетка);
    if (прокручивать_ && прокрутка_) прокрутка_->Показать(клетка);
}

QRect Form1::ПанельПаузы() const {
    // The board and its frame, 50 twips around it.
    const int s = игра_.РазмерКлетки;
    const QPoint от(Лог(static_cast<float>(s - 50)), Лог(static_cast<float>(s + 250)));
    const QPoint до(Лог(static_cast<float>((игра_.Ширина + 1) * s + 50)),
                    Лог(static_cast<float>((игра_.Высота + 1) * s + 350)));
    return QRect(от, до);
}

void Form1::Пауза_Click() {
    if (пауза_.Идёт())
        Продолжить();
    else
        Приостановить();
    пунктПаузы_->setChecked(пауза_.Идёт());
}

void Form1::Приостановить() {
    if (!пауза_.Начать(игра_, таймер_.isActive(), Сейчас())) return;
    партия_.Пауза();
    пунктПаузы_->setChecked(true);
    область_->ПоказатьПанель(ПанельПаузы(),
                             QCoreApplication::translate("Form1", "Пауза") + QLatin1Char('\n') +
                                 QCoreApplication::translate("Form1", "P или щелчок — продолжить"));
    доступность_->ПаузаИзменилась(true);
}

void Form1::Продолжить() {
    if (!пауза_.Идёт()) return;
    if (const auto остаток = пауза_.Закончить(Сейчас())) таймер_.start(static_cast<int>(*остаток));
    партия_.Продолжить();
    пунктПаузы_->setChecked(false);
    область_->ПоказатьПанель({}, {});
    доступность_->ПаузаИзменилась(false);
}

void Form1::Timer1_Timer() {
    if (модальных_ || пауза_.Идёт()) return;
    Логический::ТикЧасов(игра_);
}

void Form1::keyPressEvent(QKeyEvent* e) {
    using Логический::ХодКурсора;
    // Shift and the keypad do not change what a key means here; Ctrl and Alt keep theirs.
    const bool простая =
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (простая) {
        switch (e->key()) {
        case Qt::Key_Left:
            return Курсор_KeyDown(ХодКурсора::Влево);
        case Qt::Key_Right:
            return Курсор_KeyDown(ХодКурсора::Вправо);
        case Qt::Key_Up:
            return Курсор_KeyDown(ХодКурсора::Вверх);
        case Qt::Key_Down:
            return Курсор_KeyDown(ХодКурсора::Вниз);
        case Qt::Key_Home:
            return Курсор_KeyDown(ХодКурсора::ПерваяКолонка);
        case Qt::Key_End:
            return Курсор_KeyDown(ХодКурсора::ПоследняяКолонка);
        case Qt::Key_PageUp:
            return Курсор_KeyDown(ХодКурсора::ПервыйРяд);
        case Qt::Key_PageDown:
            return Курсор_KeyDown(ХодКурсора::ПоследнийРяд);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Enter_KeyDown();
        default:
            break;
        }
        if (КлавишаНаМесте(e, Qt::Key_F, u'а')) return Флаг_KeyDown();
        // The P of a layout without Latin letters, where the menu's shortcut did not catch it.
        if (КлавишаНаМесте(e, Qt::Key_P, u'з')) return Пауза_Click();
        if (КлавишаНаМесте(e, Qt::Key_M, u'ь')) return БезЗвука_Click();
        // H: the Russian layout puts Р there.
        if (КлавишаНаМесте(e, Qt::Key_H, u'р')) return Подсказка_Click();
    }
    // The shortcut and the menus' access keys on a layout of the other alphabet, where Qt
    // finds no Latin Q (a Russian layout alone) or no letter of the menus' language.
    if (e->modifiers() == Qt::ControlModifier && ЛатинскаяБуква(e) == U'q') return Выход_Click();
    if (e->modifiers() == Qt::ControlModifier && ЛатинскаяБуква(e) == U'z') return Отменить_Click();
    if (const auto шаг = ШагМасштабаПоМесту(e)) return Масштаб_Click(*шаг);
    if (e->modifiers() == Qt::AltModifier)
        if (QAction* a = ПунктПоКлавише(menuBar()->actions(), e)) {
            menuBar()->setActiveAction(a);
            return;
        }
    const QString текст = e->text();
    if (текст.size() == 1 && текст[0].unicode() < 0x8000)
        Form_KeyPress(static_cast<std::int16_t>(текст[0].unicode()));
    else
        QMainWindow::keyPressEvent(e);
}

void Form1::БроситьИгру() {
    партия_.Брошена();
}

void Form1::Form_Unload() {
    if (сохранено_) return;
    сохранено_ = true;
    таймер_.stop();
    БроситьИгру();
    if (настройки_.сохранить) настройки_.сохранить(игра_);
}

void Form1::Выход_Click() {
    close();
}

void Form1::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
    QApplication::exit(0);
}

void Form1::Нарисовать() {
    if (игра_.Ширина >= 1 && игра_.Высота >= 1 && игра_.РазмерКлетки > 0)
        Графический::НарисоватьПоле(игра_);
}

bool Form1::ОбновитьПлотность() {
    if (раскладка_) return Разложить();
    const bool новая = поверхность_->Размер(область_->size(), devicePixelRatioF());
    ОбновитьЛицо(); // drawn anew for the new density
    return новая;
}

bool Form1::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WindowActivate:
        // Not before the first frame: the new game of the start has just drawn the board.
        if (!модальных_ && область_->Показана()) Нарисовать();
        if (!модальных_) {
            область_->setFocus(Qt::ActiveWindowFocusReason);
            доступность_->ФокусНаДоске();
        }
        break;
    case QEvent::Show:
        if (windowHandle() && !следимЗаЭкраном_) {
            следимЗаЭкраном_ = true;
            windowHandle()->installEventFilter(this); // its exposure: see eventFilter
            connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen*) {
                ОбновитьПлотность();
                Нарисовать();
            });
        }
        // The new game has drawn the board already; only a new density needs it again. A large
        // board takes milliseconds to draw, all of them before the first frame.
        if (ОбновитьПлотность()) Нарисовать();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void Form1::changeEvent(QEvent* e) {
    // Minimised: a game in progress pauses (the window is back with the panel up).
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        Приостановить();
    // Restored from the task bar: the board is painted afresh.
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        Нарисовать();
    QMainWindow::changeEvent(e);
}

void Form1::Подпись(int индекс, std::string_view текст) {
    Label1(индекс)->setText(QString::fromUtf8(текст.data(), static_cast<qsizetype>(текст.size())));
    ОбновитьЛицо(); // the rules write a counter at every new game, press and Space
}

void Form1::Часы(bool включены) {
    // The first press of a game starts the record's stopwatch; stopping the timer does not
    // stop it, so a pause that stops the timer loses nothing.
    if (включены) партия_.ЧасыПошли();
    if (!включены) ОбновитьЛицо();              // a loss or a win stops the clock
    if (включены == таймер_.isActive()) return; // enabling a running clock keeps its phase
    if (включены) {
        таймер_.start(1000);
        пауза_.ЧасыПошли(Сейчас());
    } else {
        таймер_.stop();
    }
}

void Form1::ПоказатьПобеду() {
    ОбновитьЛицо(); // pleased behind the victory window
    const auto победа = партия_.Выиграна(
        Рекорды::Показатели{Логический::ТриБВ(игра_), журнал_.Счёт().Всего()});
    const std::int64_t мс = победа.мс;
    // The board of the day's best, kept at once and said with the win.
    QString день;
    if (победа.день && настройки_.победаДня)
        if (const auto ключ = КлючДня()) {
            const auto лучшее = настройки_.победаДня(*ключ, {мс, партия_.Номер()});
            день = СтрокаПоляДня(лучшее, лучшее && лучшее->мс == мс);
        }
    // Read before the victory window takes the screen reader's attention.
    доступность_->Победа(QString::fromStdString(Рекорды::ТекстВремени(
                             победа.измерена || мс > 0 ? мс : std::int64_t{игра_.Секунды} * 1000,
                             QCoreApplication::translate("ОкноРекордов", Рекорды::ШаблонВремени)
                                 .toStdString())),
                         день);
    ИтогиПобеды(победа.измерена || мс > 0 ? мс : std::int64_t{игра_.Секунды} * 1000);
    std::function<void(QWidget*)> потом;
    if (победа.таблица && окна_.рекорд) потом = окна_.рекорд(мс);
    Модально(окна_.победа);
    // Not once the game has been ended from outside behind the victory window.
    if (потом && !сохранено_) Модально(потом);
}

void Form1::Разместить(const Раскладка& р) {
    раскладка_ = р;
    Разложить();
}
