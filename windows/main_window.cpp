#include "windows/main_window.h"

#include "drawing/painters.h"
#include "rules/rules.h"
#include "windows/drawing_area.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <utility>

int ВПиксели(float твипы) {
    return static_cast<int>(std::lround(твипы / 15.0f));
}

namespace {

// The outer size of a new game counts a classic frame: 4-pixel borders, a title bar and a menu
// bar of 19 pixels each. Taking them off leaves the drawing area below our own menu bar.
constexpr float РамкаПоШирине = 2 * 60;
constexpr float РамкаПоВысоте = 2 * 60 + 285 + 285;

QFont ШрифтСчётчиков() {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("Tempus Sans ITC"), QStringLiteral("URW Chancery L"),
                       QStringLiteral("DejaVu Sans")});
    шрифт.setStyleHint(QFont::Decorative);
    шрифт.setPixelSize(21); // 15.75 points at 96 dots an inch
    шрифт.setBold(true);
    return шрифт;
}

QFont ШрифтОкна() {
    QFont шрифт;
    шрифт.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                       QStringLiteral("Liberation Sans")});
    шрифт.setStyleHint(QFont::SansSerif);
    шрифт.setPixelSize(11); // 8.25 points
    шрифт.setBold(true);
    return шрифт;
}

QLabel* Счётчик(QWidget* родитель) {
    auto* метка = new QLabel(QStringLiteral("000"), родитель);
    метка->setStyleSheet(QStringLiteral(
        "QLabel { background-color: #000000; color: #FF0000; border: 1px solid #808080; }"));
    метка->setAlignment(Qt::AlignCenter);
    метка->setFont(ШрифтСчётчиков());
    метка->resize(ВПиксели(795), ВПиксели(525));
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
    setWindowTitle(QStringLiteral("Мирвак"));
    setFont(ШрифтОкна());
    поверхность_ = std::make_unique<ПоверхностьQt>(
        [this] { return palette().color(QPalette::Window); }, ШрифтОкна());
    область_ = new ОбластьРисования(this, *поверхность_,
                                     [this](std::int16_t кнопка, std::int16_t shift, float X,
                                            float Y) { Form_MouseDown(кнопка, shift, X, Y); });
    setCentralWidget(область_);
    // One update of the changed box per turn of the event loop: a cascade changes thousands of
    // small rectangles, and a dirty region made of them costs far more than the box.
    поверхность_->приИзменении = [this](const QRect& r) {
        if (изменено_.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { область_->update(std::exchange(изменено_, QRect())); },
                Qt::QueuedConnection);
        изменено_ |= r;
    };

    счётчикМин_ = Счётчик(область_);
    секунды_ = Счётчик(область_);
    секунды_->move(ВПиксели(3960), 0);
    картинка_ = new КнопкаКартинка(область_, [this] { Image1_Click(); });
    картинка_->setPixmap(QPixmap::fromImage(std::move(картинка)));
    картинка_->setGeometry(ВПиксели(2280), ВПиксели(50), ВПиксели(480), ВПиксели(450));

    таймер_.setInterval(1000);
    connect(&таймер_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    СоздатьМеню();
    // The design size until a new game sets the real one.
    область_->setFixedSize(ВПиксели(8685), ВПиксели(7065));
    поверхность_->Размер(область_->size(), devicePixelRatioF());

    игра_.окно = поверхность_.get();
    игра_.форма = this;
}

Form1::~Form1() {
    if (игра_.окно == поверхность_.get()) игра_.окно = nullptr;
    if (игра_.форма == this) игра_.форма = nullptr;
}

QWidget* Form1::Область() const {
    return область_;
}

void Form1::СоздатьМеню() {
    auto* игра = menuBar()->addMenu(QStringLiteral("&Игра      "));
    auto* новая = игра->addAction(QStringLiteral("Новая игра"));
    новая->setObjectName(QStringLiteral("Newgame"));
    новая->setShortcut(Qt::Key_F2);
    connect(новая, &QAction::triggered, this, [this] { Newgame_Click(); });
    игра->addSeparator()->setObjectName(QStringLiteral("Tire"));
    auto пункт = [&](const char* имя, const QString& подпись, auto обработчик) {
        auto* a = игра->addAction(подпись);
        a->setObjectName(QString::fromUtf8(имя));
        connect(a, &QAction::triggered, this, обработчик);
        return a;
    };
    новичок_ = пункт("Новичок", QStringLiteral("Н&овичок"), [this] { Новичок_Click(); });
    любитель_ = пункт("Любитель", QStringLiteral("&Любитель"), [this] { Любитель_Click(); });
    специалист_ =
        пункт("Специалист", QStringLiteral("С&пециалист"), [this] { Специалист_Click(); });
    другой_ = пункт("Другой", QStringLiteral("&Другой"), [this] { Другой_Click(); });
    for (auto* a : {новичок_, любитель_, специалист_, другой_})
        a->setCheckable(true);
    игра->addSeparator()->setObjectName(QStringLiteral("noname"));
    пункт("Звук", QStringLiteral("Звук"), [this] { Звук_Click(); });
    игра->addSeparator()->setObjectName(QStringLiteral("fsd"));
    auto* выход = пункт("Выход", QStringLiteral("&Выход"), [this] { Выход_Click(); });
    выход->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto* справка = menuBar()->addMenu(QStringLiteral("&Справка"));
    auto* о = справка->addAction(QStringLiteral("&О программе"));
    о->setObjectName(QStringLiteral("ОПрограмме"));
    connect(о, &QAction::triggered, this, [this] { ОПрограмме_Click(); });
    // Shortcuts must work while the menus are closed.
    addActions({новая, выход});
}

QAction* Form1::Пункт(const QString& имя) const {
    return findChild<QAction*>(имя);
}

void Form1::ОбозначениеУровня() {
    for (auto* a : {новичок_, любитель_, специалист_, другой_})
        a->setChecked(false);
    switch (игра_.Уровень) {
    case 1:
        новичок_->setChecked(true);
        break;
    case 2:
        любитель_->setChecked(true);
        break;
    case 3:
        специалист_->setChecked(true);
        break;
    case 4:
        другой_->setChecked(true);
        break;
    default:
        break;
    }
}

void Form1::Form_Load() {
    if (настройки_.загрузить) настройки_.загрузить(игра_);
    ОбозначениеУровня();
    НоваяИграИлиОбычная();
}

void Form1::НоваяИграИлиОбычная() {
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
}

void Form1::Newgame_Click() {
    НоваяИграИлиОбычная();
}

void Form1::Уровень(std::int16_t уровень, int ширина, int высота, int мины) {
    игра_.Уровень = уровень;
    ОбозначениеУровня();
    Главный::УстановитьРазмерПоля(игра_, ширина, высота, мины);
    НоваяИграИлиОбычная();
}

void Form1::Новичок_Click() {
    Уровень(1, 8, 8, 10);
}
void Form1::Любитель_Click() {
    Уровень(2, 16, 16, 40);
}
void Form1::Специалист_Click() {
    Уровень(3, 30, 16, 99);
}

void Form1::Другой_Click() {
    игра_.Уровень = 4;
    ОбозначениеУровня();
    Модально(окна_.размерПоля);
    НоваяИграИлиОбычная();
}

void Form1::Звук_Click() {
    Модально(окна_.звук);
}
void Form1::ОПрограмме_Click() {
    Модально(окна_.оПрограмме);
}

void Form1::Модально(const std::function<void(QWidget*)>& показать) {
    if (!показать) return;
    ++модальных_;
    показать(this);
    --модальных_;
    // The keyboard comes back to the board even where no window manager hands it back.
    activateWindow();
    Нарисовать(); // the window is active again
}

void Form1::Form_MouseDown(std::int16_t кнопка, std::int16_t shift, float X, float Y) {
    if (модальных_) return;
    Логический::НажатиеМыши(игра_, кнопка, shift, X, Y);
}

void Form1::Form_KeyPress(std::int16_t код) {
    if (модальных_) return;
    Логический::НажатиеКлавиши(игра_, код);
}

void Form1::Timer1_Timer() {
    if (модальных_) return;
    Логический::ТикЧасов(игра_);
}

void Form1::keyPressEvent(QKeyEvent* e) {
    const QString текст = e->text();
    if (текст.size() == 1 && текст[0].unicode() < 0x8000)
        Form_KeyPress(static_cast<std::int16_t>(текст[0].unicode()));
    else
        QMainWindow::keyPressEvent(e);
}

void Form1::Form_Unload() {
    if (сохранено_) return;
    сохранено_ = true;
    таймер_.stop();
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

void Form1::ОбновитьПлотность() {
    поверхность_->Размер(область_->size(), devicePixelRatioF());
}

bool Form1::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WindowActivate:
        if (!модальных_) Нарисовать();
        break;
    case QEvent::Show:
        if (windowHandle() && !следимЗаЭкраном_) {
            следимЗаЭкраном_ = true;
            connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen*) {
                ОбновитьПлотность();
                Нарисовать();
            });
        }
        ОбновитьПлотность();
        Нарисовать();
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void Form1::changeEvent(QEvent* e) {
    // Restored from the task bar: the board is painted afresh.
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        Нарисовать();
    QMainWindow::changeEvent(e);
}

void Form1::Подпись(int индекс, std::string_view текст) {
    Label1(индекс)->setText(QString::fromUtf8(текст.data(), static_cast<qsizetype>(текст.size())));
}

void Form1::Часы(bool включены) {
    if (включены == таймер_.isActive()) return; // enabling a running clock keeps its phase
    if (включены)
        таймер_.start();
    else
        таймер_.stop();
}

void Form1::ПоказатьПобеду() {
    Модально(окна_.победа);
}

void Form1::Разместить(const Раскладка& р) {
    счётчикМин_->move(ВПиксели(р.левоСчётчикаМин), 0);
    секунды_->move(ВПиксели(р.левоСекунд), 0);
    картинка_->move(ВПиксели(р.левоКартинки), ВПиксели(50));
    const QSize область(ВПиксели(р.внешняяШирина - РамкаПоШирине),
                        ВПиксели(р.внешняяВысота - РамкаПоВысоте));
    область_->setFixedSize(область);
    ОбновитьПлотность();
    setFixedSize(область.width(), область.height() + menuBar()->sizeHint().height());
}
