/*
 * Changes the board's zoom and lays the window out for it. Steps are 1, -1 and 0 for larger,
 * smaller and normal, both in the submenu and for keys recognised by their place. Масштаб_Click
 * turns a step into a percentage, stores it, calls Разложить and redraws. Разложить may settle for
 * a smaller zoom that fits the screen, and notes whether scrolling is needed; Прокручивать puts
 * the area into a scroll view or takes it out again, keeping both widgets alive.
 */
#include "windows/zoom.h"

#include "core/scale.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

QList<QAction*> МенюМасштаба(QMenu* игра, std::function<void(int)> шаг) {
    auto* меню = игра->addMenu(QCoreApplication::translate("Form1", "Мас&штаб"));
    меню->setObjectName(QStringLiteral("Масштаб"));
    struct Пункт {
        const char* подпись;
        const char* объект;
        int шаг;
        QList<QKeySequence> клавиши;
    };
    const Пункт пункты[] = {
        {QT_TRANSLATE_NOOP("Form1", "&Крупнее"), "Крупнее", 1,
         {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
        {QT_TRANSLATE_NOOP("Form1", "&Мельче"), "Мельче", -1,
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {QT_TRANSLATE_NOOP("Form1", "&Обычный"), "ОбычныйМасштаб", 0,
         {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    };
    QList<QAction*> действия;
    for (const Пункт& п : пункты) {
        auto* a = меню->addAction(QCoreApplication::translate("Form1", п.подпись));
        a->setObjectName(QString::fromUtf8(п.объект));
        a->setShortcuts(п.клавиши);
        // Step and callback are captured by copy, since the table and the parameter are gone when
        // an action fires.
        QObject::connect(a, &QAction::triggered, меню, [шаг, к = п.шаг] { шаг(к); });
        действия.push_back(a);
    }
    return действия;
}

// 0 is a real answer, the normal zoom, while std::nullopt means the key is none of these, so a
// caller must not treat the two alike. Ctrl is required and Shift allowed; Ctrl with Alt is
// refused.
std::optional<int> ШагМасштабаПоМесту(const QKeyEvent* e) {
    if ((e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
        return std::nullopt;
    // A symbol of ASCII is the layout's own: its shortcut, if any, has answered already.
    if (e->key() < 0x80) return std::nullopt;
#ifdef _WIN32
    const unsigned скан = e->nativeScanCode() & 0xFFu;
#else
    // Key code 21 gives 13, larger; codes up to 8 give 0, which matches no case, instead of
    // wrapping round below zero.
    const unsigned скан = e->nativeScanCode() > 8 ? e->nativeScanCode() - 8 : 0; // X11: +8
#endif
    switch (скан) { // set 1 scan codes of the top row
    case 13:
        return 1;
    case 12:
        return -1;
    case 11:
        return 0;
    default:
        return std::nullopt;
    }
}

int ПослеШага(int проценты, int шаг) {
    if (шаг > 0) return Увеличения::Крупнее(проценты);
    if (шаг < 0) return Увеличения::Мельче(проценты);
    return Увеличения::Обычное;
}

ПрокруткаДоски::ПрокруткаДоски(QWidget* родитель) : QScrollArea(родитель) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("ПрокруткаДоски"));
}

void ПрокруткаДоски::Показать(const QRect& место) {
    if (место.isEmpty()) return;
    const QPoint ц = место.center();
    // The margin is one and a half times the rectangle, measured from its centre: for 16 pixels 8
    // + 16 = 24, so as much again stays visible on either side.
    ensureVisible(ц.x(), ц.y(), место.width() / 2 + место.width(),
                  место.height() / 2 + место.height());
}

void ПрокруткаДоски::keyPressEvent(QKeyEvent* e) {
    // QScrollArea would scroll on the arrow keys; ignored, they go on to the parent widget.
    e->ignore();
}

void Прокручивать(QMainWindow& окно, QWidget* область, ПрокруткаДоски*& прокрутка, bool нужно) {
    const bool есть = прокрутка && окно.centralWidget() == прокрутка;
    if (нужно == есть) return;
    // Read before the moves below, since changing the parent hides the area and costs it the
    // focus; both are restored at the end.
    const bool фокус = область->hasFocus();
    if (нужно) {
        // Taken out first because setCentralWidget deletes the widget it replaces.
        окно.takeCentralWidget(); // the area, kept
        if (!прокрутка) прокрутка = new ПрокруткаДоски(&окно);
        прокрутка->setWidget(область);
        окно.setCentralWidget(прокрутка);
    } else {
        прокрутка->takeWidget();
        окно.takeCentralWidget(); // the scrolling view, kept for the next time
        // takeCentralWidget leaves the view to the caller, so it is given back to the window,
        // which deletes it along with its other children.
        прокрутка->setParent(&окно);
        прокрутка->hide();
        окно.setCentralWidget(область);
    }
    область->show();
    if (фокус) область->setFocus(Qt::OtherFocusReason);
}

// Form1's part of it: the layout at a zoom, the submenu's handler.

#include "core/geometry.h"
#include "dialogs/fonts.h"
#include "rules/rules.h"
#include "windows/accessible_board.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

// Without a screen there is no practical limit. Before the native window exists the frame counts
// as zero, and a result below 1 is raised to 1.
QSize Form1::ВЭкране() const {
    const QScreen* экран = screen();
    if (!экран) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect доступно = экран->availableGeometry();
    const QMargins рамка = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return QSize(std::max(1, доступно.width() - рамка.left() - рамка.right()),
                 std::max(1, доступно.height() - рамка.top() - рамка.bottom()));
}

int Form1::Лог(float твипы) const {
    return поверхность_->МасштабТвипов().Логические(твипы);
}

// Needs раскладка_ to be set. Returns what the surface reports on being resized; the screen
// handler redraws when it is true.
bool Form1::Разложить() {
    const Раскладка& р = *раскладка_;
    const qreal dpr = devicePixelRatioF();
    // The board at the player's zoom, or smaller (down to a legible size) where its window
    // would not fit the screen; a board that fits is laid out exactly as the rules give it.
    // A panel that comes or goes changes the free area: fitted anew.
    if (QScreen* сейчас = screen(); сейчас && сейчас != экранВписан_) {
        if (экранВписан_) disconnect(экранВписан_, &QScreen::availableGeometryChanged, this, nullptr);
        экранВписан_ = сейчас;
        connect(сейчас, &QScreen::availableGeometryChanged, this, [this] {
            if (раскладка_ && Разложить()) Нарисовать();
        });
    }
    const QSize экран = ВЭкране();
    const double ширина = ВПиксели(р.внешняяШирина - Геометрия::РамкаПоШирине);
    const double высота = ВПиксели(р.внешняяВысота - Геометрия::РамкаПоВысоте);
    const Вписано в = Вписать(ширина, высота, экран.width(),
                              экран.height() - menuBar()->sizeHint().height(),
                              параметры_.Увеличение / 100.0);
    прокручивать_ = в.прокрутка;
    // From here on the new scale is used through the local лог: Form1::Лог asks the surface, which
    // is given the new zoom further down.
    const Масштаб м = Масштаб::Для(dpr, в.увеличение);
    const auto лог = [&](float твипы) { return м.Логические(твипы); };

    // No digit of a counter may hide under the picture, however narrow the board.
    const Раскладка врозь = Логический::РазвестиСчётчики(р, игра_.РазмерКлетки);
    const QSize счётчик(лог(Геометрия::ШиринаСчётчика), лог(525));
    if (счётчикМин_->size() != счётчик) {
        QFont шрифт = Шрифты::Счётчиков();
        // The font starts from Шрифты::Счётчиков() each time, so successive zooms do not multiply
        // up.
        шрифт.setPixelSize(std::max(
            1, static_cast<int>(std::lround(шрифт.pixelSize() * м.Увеличение()))));
        for (QLabel* метка : {счётчикМин_, секунды_}) {
            метка->resize(счётчик);
            метка->setFont(шрифт);
        }
    }
    счётчикМин_->move(лог(врозь.левоСчётчикаМин), 0);
    секунды_->move(лог(врозь.левоСекунд), 0);
    const QRect лицо(лог(врозь.левоКартинки), лог(50), лог(Геометрия::ШиринаКартинки), лог(450));
    // Compared before setGeometry changes the size; the cleared faces are then renewed by
    // ОбновитьЛицо below.
    if (картинка_->size() != лицо.size()) { // the modern faces are drawn for their size
        лица_ = {};
        лицаПлотность_ = 0;
        показаноЛицо_.reset();
    }
    картинка_->setGeometry(лицо);
    ширинаПолосы_ = лог(врозь.внешняяШирина - Геометрия::РамкаПоШирине);
    размерДоски_ = QSize(лог(р.внешняяШирина - Геометрия::РамкаПоШирине),
                         лог(р.внешняяВысота - Геометрия::РамкаПоВысоте));
    const bool новая = поверхность_->Размер(размерДоски_, dpr, в.увеличение);
    ОбновитьЛицо(); // drawn anew for the new density or size
    ПодогнатьШирину();
    // A window grown by a zoom stays within the screen's free area.
    if (isVisible() && screen()) {
        const QRect доступно = screen()->availableGeometry();
        const QMargins рамка = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize внешний = size().grownBy(рамка);
        const QPoint было = frameGeometry().topLeft();
        // right() is the last pixel inside, hence + 1: on 0 to 1919 a window 800 wide at 1300 goes
        // to 1920 - 800 = 1120. If it is wider than the area, max wins and the left edge stays
        // visible.
        const QPoint стало(
            std::max(доступно.left(), std::min(было.x(), доступно.right() + 1 - внешний.width())),
            std::max(доступно.top(), std::min(было.y(), доступно.bottom() + 1 - внешний.height())));
        if (стало != было) move(стало);
    }
    return новая;
}

void Form1::Масштаб_Click(int шаг) {
    if (модальных_) return;
    const int было = параметры_.Увеличение;
    параметры_.Увеличение = ПослеШага(было, шаг);
    if (параметры_.Увеличение == было) return;
    // Stored and announced even before a board is laid out; a later Разложить then reads it from
    // параметры_.
    if (настройки_.сохранитьПараметры) настройки_.сохранитьПараметры(параметры_);
    доступность_->МасштабИзменён(параметры_.Увеличение);
    if (!раскладка_) return;
    // Over the game in progress: only the picture's size changes.
    Разложить();
    Нарисовать();
    ПоказатьКурсор();
    if (пауза_.Идёт())
        область_->ПоказатьПанель(ПанельПаузы(), область_->ТекстПанели());
}
