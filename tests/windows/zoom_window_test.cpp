// The board at every density and zoom: every grid line drawn (also once a compositor has
// scaled a buffer of twice the density down), a press landing in the cell whose pixels it hit,
// the player's zoom from the menu and its keys, and a board too large for the screen drawn
// smaller or scrolled. Run at several device pixel ratios and screens from CTest.
#include "core/random.h"
#include "core/scale.h"
#include "drawing/painters.h"
#include "platform/speech.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"
#include "tests/support/grid_check.h"
#include "windows/accessible_board.h"
#include "windows/main_window.h"
#include "windows/zoom.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

using ФайлПараметров::Параметры;

struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    Параметры параметры;
    std::vector<Параметры> записано;
    std::unique_ptr<Form1> форма;

    explicit Окно(int ширина = 9, int высота = 7, int увеличение = 100, bool современный = false,
                  int мин = 10) {
        параметры.Увеличение = увеличение;
        параметры.СовременныйВид = современный;
        игра.случайные = &случайные;
        ХранилищеНастроек хранилище;
        хранилище.загрузить = [=](Игра& и) {
            и.СхемаЗвука = 0;
            и.Уровень = 4;
            и.Ширина = static_cast<std::int16_t>(ширина);
            и.Высота = static_cast<std::int16_t>(высота);
            и.ЧислоМин = static_cast<std::int16_t>(мин);
        };
        хранилище.загрузитьПараметры = [this] { return параметры; };
        хранилище.сохранитьПараметры = [this](const Параметры& п) { записано.push_back(п); };
        форма = std::make_unique<Form1>(игра, МодальныеОкна{}, хранилище,
                                        QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->move(форма->screen()->availableGeometry().topLeft());
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    const Масштаб& М() const { return форма->Поверхность().МасштабТвипов(); }
    // The drawing in device pixels, as the window shows it.
    QImage Снимок() const {
        QApplication::processEvents();
        return форма->Поверхность().Картинка().convertToFormat(QImage::Format_RGB32);
    }
    // Every cell of the board set to код, and the board painted anew.
    void Все(std::int16_t код) {
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y)
                игра.Поле(x, y) = код;
        Графический::НарисоватьПоле(игра);
    }
    // The device pixels of the painted square of cell (x, y), its 10-twip margins left out.
    QRect Квадрат(int x, int y) const {
        const auto у = Геометрия::Угол(x, y);
        return QRect(QPoint(М().Устройства(у.x + 10), М().Устройства(у.y + 10)),
                     QPoint(М().ДоКрая(у.x + 290), М().ДоКрая(у.y + 290)));
    }
    // The board's rectangle in device pixels: from its first grid line to its last cell.
    QRect Доска() const {
        const auto от = Геометрия::Угол(1, 1), до = Геометрия::Угол(игра.Ширина + 1, игра.Высота + 1);
        return QRect(QPoint(М().Устройства(от.x), М().Устройства(от.y)),
                     QPoint(М().Устройства(до.x) - 1, М().Устройства(до.y) - 1));
    }
};

// What is wrong with the grid of the picture: the lines missing, or nothing.
std::string Сетка(const QImage& снимок, const QRect& доска, int ширина, int высота) {
    return ПропущенныеЛинии(снимок, доска, ширина, высота).join(", ").toStdString();
}

// A compositor that shows a buffer of density 2 on an output of scale 2 × доля keeps one of
// every 1 / доля pixels: the nearest, as sway's does.
QImage ПоказатьВДоле(const QImage& снимок, double доля) {
    return снимок.scaled(static_cast<int>(std::lround(снимок.width() * доля)),
                         static_cast<int>(std::lround(снимок.height() * доля)),
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// At each zoom, in both looks' cells as the classic look draws them: closed, open and flagged.
TEST(Масштаб, КаждаяЛинияСеткиНарисована) {
    for (const int увеличение : Увеличения::Шаги) {
        Окно о(9, 7, увеличение);
        const std::string что = "zoom " + std::to_string(увеличение) + ", dpr " +
                                std::to_string(о.М().плотность);
        const QRect найдена = НайтиДоску(о.Снимок());
        EXPECT_EQ(Сетка(о.Снимок(), найдена, 9, 7), "") << что << ", a new board";
        for (const std::int16_t код : {Код::Открыта, Код::Флаг}) {
            о.игра.ЧислоМин = 0;
            о.Все(код);
            EXPECT_EQ(Сетка(о.Снимок(), о.Доска(), 9, 7), "")
                << что << ", every cell " << static_cast<int>(код);
        }
    }
}

// Every cell drawn with the same pixels, in both looks, at every zoom; and where a pixel of the
// plain picture is a whole square of device pixels, the picture is the plain one with each
// pixel that square, the counts and pictures aside (a new board has none).
TEST(Масштаб, КаждыйПиксельКлеткиОднимМножителем) {
    for (const bool современный : {false, true}) {
        Окно обычное(9, 7, 100, современный);
        const QImage плоское = обычное.Снимок();
        for (const int увеличение : Увеличения::Шаги) {
            Окно о(9, 7, увеличение, современный);
            const std::string что = std::string(современный ? "modern" : "classic") + " at " +
                                    std::to_string(увеличение) + " %";
            const QImage снимок = о.Снимок();
            const int к = о.М().клетка;
            const QImage первая = снимок.copy(о.М().Устройства(300), о.М().Устройства(600), к, к);
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 7; ++y) {
                    const auto у = Геометрия::Угол(x, y);
                    EXPECT_EQ(снимок.copy(о.М().Устройства(у.x), о.М().Устройства(у.y), к, к), первая)
                        << что << ": cell " << x << "," << y;
                }
            const int кратно = о.М().единица / обычное.М().единица;
            if (о.М().плотность != std::floor(о.М().плотность) ||
                кратно * обычное.М().единица != о.М().единица ||
                о.М().клетка != кратно * обычное.М().клетка)
                continue;
            EXPECT_EQ(снимок, плоское.scaled(плоское.size() * кратно, Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation))
                << что;
        }
    }
}

// A buffer drawn for density 2, shown on an output of 1.25, 1.5 or 1.75 by a compositor: every
// line must survive the pixels it drops. (A line one device pixel wide lost every row line.)
TEST(Масштаб, СеткаПереживаетСжатиеКомпозитором) {
    Окно о(9, 7);
    if (о.М().плотность != 2.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    const QImage снимок = о.Снимок();
    for (const double доля : {0.625, 0.75, 0.875}) {
        const QImage показано = ПоказатьВДоле(снимок, доля);
        EXPECT_EQ(Сетка(показано, НайтиДоску(показано), 9, 7), "") << "output scale " << 2 * доля;
    }
}

// A press anywhere on a cell's square, to its first and last pixel, lands in that cell: the
// flag it sets is drawn under the pointer.
TEST(Масштаб, НажатиеПопадаетВКлеткуПодУказателем) {
    for (const int увеличение : Увеличения::Шаги) {
        Окно о(9, 7, увеличение);
        const double dpr = о.М().плотность;
        for (const auto& [x, y] : {std::pair{1, 1}, {9, 7}, {5, 3}, {2, 6}}) {
            const QRect к = о.Квадрат(x, y);
            // The logical pixels wholly inside the square's device pixels.
            const QPoint первый(static_cast<int>(std::ceil(к.left() / dpr)),
                                static_cast<int>(std::ceil(к.top() / dpr)));
            const QPoint последний(static_cast<int>(std::floor((к.right() + 1) / dpr)) - 1,
                                   static_cast<int>(std::floor((к.bottom() + 1) / dpr)) - 1);
            for (const QPoint где : {первый, последний}) {
                const std::string что = "zoom " + std::to_string(увеличение) + ", cell " +
                                        std::to_string(x) + "," + std::to_string(y) + " at " +
                                        std::to_string(где.x()) + "," + std::to_string(где.y());
                о.форма->Newgame_Click();
                QTest::mouseClick(о.форма->Область(), Qt::RightButton, {}, где);
                EXPECT_TRUE(Клетки::ПодФлагом(о.игра.Поле(x, y))) << что;
                const QPoint устройства(static_cast<int>(где.x() * dpr),
                                        static_cast<int>(где.y() * dpr));
                EXPECT_EQ(о.Снимок().pixelColor(устройства), QColor(255, 0, 0)) << что;
            }
        }
    }
}

// Ctrl+=, Ctrl+- and Ctrl+0 and the menu's items: through the steps, to their ends, kept.
TEST(Масштаб, ШагиКлавишамиИМеню) {
    // Wider than the menu bar in any system font, so the area at 1 × is the board itself.
    Окно о(16, 7);
    const QSize обычная = о.форма->Область()->size();
    const QSize окно = о.форма->size();
    struct Шаг {
        QKeySequence клавиши;
        const char* пункт;
        int ожидается;
    };
    const Шаг шаги[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), nullptr, 150},
        {{}, "Крупнее", 200},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), nullptr, 300},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), nullptr, 300},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), nullptr, 200},
        {{}, "Мельче", 150},
        {QKeySequence(Qt::CTRL | Qt::Key_0), nullptr, 100},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), nullptr, 100},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), nullptr, 150},
        {{}, "ОбычныйМасштаб", 100},
    };
    for (const Шаг& ш : шаги) {
        if (ш.пункт)
            о.форма->Пункт(QString::fromUtf8(ш.пункт))->trigger();
        else
            QTest::keySequence(о.форма.get(), ш.клавиши);
        const std::string что = ш.пункт ? ш.пункт : ш.клавиши.toString().toStdString();
        EXPECT_EQ(о.форма->Увеличение(), ш.ожидается) << что;
        ASSERT_FALSE(о.записано.empty());
        EXPECT_EQ(о.записано.back().Увеличение, ш.ожидается) << что << ": kept in options.ini";
        const double z = о.М().Увеличение();
        // Whole squares of device pixels to a cell may take a few per cent off.
        EXPECT_NEAR(z, ш.ожидается / 100.0, ш.ожидается / 100.0 * 0.05) << что;
        EXPECT_NEAR(о.форма->Область()->width(), обычная.width() * z, 2.0) << что;
        EXPECT_NEAR(о.форма->Область()->height(), обычная.height() * z, 2.0) << что;
    }
    EXPECT_EQ(о.записано.size(), 8u) << "a step that changes nothing writes nothing";
    EXPECT_EQ(о.форма->Область()->size(), обычная) << "back at 1 ×, as it was";
    EXPECT_EQ(о.форма->size(), окно);
}

// On a layout whose key at the place of =, - or 0 types no symbol of ASCII (AZERTY's 0 types à),
// Ctrl with that key steps the zoom; a key typing ASCII is the layout's own and steps nothing
// (AZERTY's ) sits where - is elsewhere).
TEST(Масштаб, КлавишиПоМестуНаДругихРаскладках) {
    Окно о(9, 7);
    struct Случай {
        int клавиша;
        quint32 код; // the X11 key code, the Windows scan code + 8
        int ожидается;
    };
    const Случай случаи[] = {
        {Qt::Key_Egrave, 21, 150}, // the key of =
        {Qt::Key_Egrave, 21, 200},
        {0x03B1, 20, 150},          // a Greek α where - is
        {Qt::Key_ParenRight, 20, 150},
        {Qt::Key_Agrave, 19, 100}, // AZERTY's 0
        {Qt::Key_Agrave, 18, 100},  // another key
    };
    for (const Случай& с : случаи) {
#ifdef _WIN32
        const quint32 код = с.код - 8;
#else
        const quint32 код = с.код;
#endif
        QKeyEvent нажата(QEvent::KeyPress, с.клавиша, Qt::ControlModifier, код, 0, 0);
        QApplication::sendEvent(о.форма.get(), &нажата);
        EXPECT_EQ(о.форма->Увеличение(), с.ожидается) << с.клавиша << " at " << с.код;
    }
}

// A screen reader hears the zoom as it changes, in the game's language.
TEST(Масштаб, ЧитательСлышитМасштаб) {
    ДоступностьИгры::слушательВТесте = [](QAccessibleEvent*) {};
    {
        Окно о(9, 7);
        о.форма->Масштаб_Click(1);
        EXPECT_EQ(о.форма->Доступность().ТекстОбъявления(), Прочитать(Озвучка::Масштаб(150)));
        EXPECT_TRUE(о.форма->Доступность().ТекстОбъявления().contains(QStringLiteral("150 %")));
        о.форма->Масштаб_Click(0);
        EXPECT_EQ(о.форма->Доступность().ТекстОбъявления(), Прочитать(Озвучка::Масштаб(100)));
    }
    ДоступностьИгры::слушательВТесте = nullptr;
}

// The items under Игра → Масштаб, with their shortcuts for the screen reader and the menus.
TEST(Масштаб, ПунктыВМенюИгра) {
    Окно о;
    QMenu* масштаб = о.форма->findChild<QMenu*>("Масштаб");
    ASSERT_NE(масштаб, nullptr);
    ASSERT_NE(масштаб->menuAction(), nullptr);
    EXPECT_TRUE(о.форма->МенюПараметров()->parentWidget() == масштаб->parentWidget())
        << "in the Игра menu";
    const struct {
        const char* объект;
        const char* подпись;
        QKeySequence клавиша;
    } пункты[] = {{"Крупнее", "&Крупнее", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  {"Мельче", "&Мельче", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                  {"ОбычныйМасштаб", "&Обычный", QKeySequence(Qt::CTRL | Qt::Key_0)}};
    for (const auto& п : пункты) {
        QAction* a = о.форма->Пункт(QString::fromUtf8(п.объект));
        ASSERT_NE(a, nullptr) << п.объект;
        EXPECT_EQ(a->text(), QString::fromUtf8(п.подпись));
        EXPECT_EQ(a->shortcut(), п.клавиша) << п.объект;
        EXPECT_TRUE(масштаб->actions().contains(a)) << п.объект;
        EXPECT_TRUE(о.форма->actions().contains(a)) << п.объект << ": works with the menus closed";
    }
}

// At 1 × the board is drawn pixel for pixel as the plain twips give it.
TEST(Масштаб, ОбычныйМасштабРисуетТвипыКакПрежде) {
    Окно о(9, 7, 100);
    EXPECT_FALSE(о.форма->Прокручивается());
    EXPECT_EQ(о.форма->centralWidget(), о.форма->Область());
    const double dpr = о.М().плотность;
    EXPECT_DOUBLE_EQ(о.М().Увеличение(), 1.0);
    const Масштаб прежний = Масштаб::Для(dpr);
    EXPECT_EQ(о.М(), прежний);
    for (const double твипы : {0.0, 10.0, 290.0, 300.0, 2280.0, 3960.0, 8685.0})
        EXPECT_EQ(о.М().Логические(твипы), ВПиксели(твипы)) << твипы;
}

// A zoom that would not fit is drawn smaller, the window within the screen, the grid whole.
void ВписаноВЭкран(int ширина, int высота, int увеличение, bool прокрутка) {
    Окно о(ширина, высота, увеличение);
    const QRect экран = о.форма->screen()->availableGeometry();
    const std::string что = std::to_string(ширина) + " × " + std::to_string(высота) + " at " +
                            std::to_string(увеличение) + " % on " +
                            std::to_string(экран.width()) + " × " + std::to_string(экран.height());
    EXPECT_LE(о.форма->frameGeometry().width(), экран.width()) << что;
    EXPECT_LE(о.форма->frameGeometry().height(), экран.height()) << что;
    EXPECT_EQ(о.форма->Прокручивается(), прокрутка) << что;
    EXPECT_LT(о.М().Увеличение(), увеличение / 100.0) << что;
    EXPECT_GE(о.М().Увеличение(), НаименьшееУвеличение - 0.05) << что;
    EXPECT_EQ(Сетка(о.Снимок(), о.Доска(), ширина, высота), "") << что;
    if (!прокрутка) {
        EXPECT_EQ(о.форма->centralWidget(), о.форма->Область()) << что;
        return;
    }
    // The keyboard's cursor kept in view: to the far corner and back.
    auto* вид = qobject_cast<QScrollArea*>(о.форма->centralWidget());
    ASSERT_NE(вид, nullptr) << что;
    const auto виден = [&] {
        const QRect окно(-о.форма->Область()->pos(), вид->viewport()->size());
        const QRect клетка(QPoint(о.М().Логические(о.форма->Курсор().x * 300),
                                  о.М().Логические(о.форма->Курсор().y * 300 + 300)),
                           QSize(о.М().Логические(300), о.М().Логические(300)));
        return окно.contains(клетка);
    };
    for (const auto клавиша : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home,
                               Qt::Key_PageUp, Qt::Key_Right}) {
        QTest::keyClick(о.форма.get(), клавиша);
        QApplication::processEvents();
        EXPECT_TRUE(виден()) << что << ": cursor at " << о.форма->Курсор().x << ","
                             << о.форма->Курсор().y;
    }
    // A press on the scrolled board lands in the cell under it.
    QTest::keyClick(о.форма.get(), Qt::Key_End);
    QTest::keyClick(о.форма.get(), Qt::Key_PageDown);
    QApplication::processEvents();
    const QRect к = о.Квадрат(ширина, высота);
    const QPoint центр(static_cast<int>(к.center().x() / о.М().плотность),
                       static_cast<int>(к.center().y() / о.М().плотность));
    QTest::mouseClick(о.форма->Область(), Qt::RightButton, {}, центр);
    EXPECT_TRUE(Клетки::ПодФлагом(о.игра.Поле(ширина, высота))) << что;
}

TEST(ВЭкран1366, ПолеВписывается) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    ВписаноВЭкран(30, 24, 300, false);
    ВписаноВЭкран(30, 16, 200, false);
    ВписаноВЭкран(106, 103, 100, true);
    ВписаноВЭкран(106, 103, 300, true);
}

TEST(ВЭкран1366, ПолеКотороеВходитКакПрежде) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    for (const auto& [ш, в, z] : {std::tuple{30, 24, 100}, {16, 16, 150}, {8, 8, 300}}) {
        Окно о(ш, в, z);
        EXPECT_FALSE(о.форма->Прокручивается());
        EXPECT_DOUBLE_EQ(о.М().Увеличение(), z / 100.0) << ш << " × " << в;
    }
}

TEST(ВЭкран1366, ОкноОстаётсяНаЭкранеПриУвеличении) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    Окно о(16, 16);
    const QRect экран = о.форма->screen()->availableGeometry();
    о.форма->move(экран.right() + 1 - о.форма->frameGeometry().width(),
                  экран.bottom() + 1 - о.форма->frameGeometry().height());
    QApplication::processEvents();
    for (int шаг = 0; шаг < 3; ++шаг) {
        о.форма->Масштаб_Click(1);
        QApplication::processEvents();
        EXPECT_TRUE(экран.contains(о.форма->frameGeometry()))
            << о.форма->Увеличение() << " %: " << о.форма->frameGeometry().x() << ","
            << о.форма->frameGeometry().y() << " " << о.форма->frameGeometry().width() << " × "
            << о.форма->frameGeometry().height();
    }
}

TEST(ВЭкран1920Масштаб2, СамоеБольшоеПолеВписывается) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(960, 540));
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    ВписаноВЭкран(30, 24, 100, false);
    ВписаноВЭкран(106, 103, 100, true);
}

} // namespace
