// The hint, the look back at a loss and boards without guessing, over the real Form1.
#include "core/random.h"
#include "rules/hint.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Form1 over a seeded game, its victory window a stand-in and its records counted.
struct ОкноПодсказки {
    Игра игра;
    ГенераторСлучайных случайные;
    int рекордов = 0;
    std::vector<Статистика::Итог> итоги; // what reached the statistics
    std::unique_ptr<Form1> форма;

    explicit ОкноПодсказки(std::uint64_t семя, int W = 8, int H = 8, int M = 10) : случайные(семя) {
        игра.случайные = &случайные;
        МодальныеОкна окна;
        окна.победа = [](QWidget*) {};
        окна.рекорд = [this](std::int64_t) -> std::function<void(QWidget*)> {
            ++рекордов;
            return {};
        };
        ХранилищеНастроек хранилище;
        хранилище.загрузить = [W, H, M](Игра& и) {
            НовичокБезЗвука(и);
            и.Ширина = static_cast<std::int16_t>(W);
            и.Высота = static_cast<std::int16_t>(H);
            и.ЧислоМин = static_cast<std::int16_t>(M);
            и.Уровень = 4;
        };
        хранилище.учестьИгру = [this](const Статистика::Итог& и) { итоги.push_back(и); };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    ОбластьРисования& Область() const { return *static_cast<ОбластьРисования*>(форма->Область()); }
    std::string Строка() const {
        return форма->СтрокаСообщенийОкна()->isVisible()
                   ? форма->СтрокаСообщенийОкна()->text().toStdString()
                   : std::string();
    }
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y));
    }
    // The cell the ring is on, from where it is drawn.
    std::pair<int, int> Кольцо() const {
        const QRect r = Область().Подсказка();
        if (r.isEmpty()) return {0, 0};
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y)
                if (r.contains(ЦентрКлеткиВПикселях(x, y))) return {x, y};
        return {-1, -1};
    }
};

TEST(ПодсказкаОкна, HИРНаРусскойРаскладкеОбводятБезопаснуюКлетку) {
    struct Случай {
        int клавиша;
        quint32 код;
        QString текст;
    };
    for (const auto& с :
         {Случай{Qt::Key_H, 43, QStringLiteral("h")}, Случай{0x0420, 43, QStringLiteral("р")}}) {
        ОкноПодсказки о(2024);
        о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
        о.Клетка(Qt::LeftButton, 4, 4);
        ASSERT_TRUE(о.Строка().empty());
        QKeyEvent нажатие(QEvent::KeyPress, с.клавиша, Qt::NoModifier, с.код, 0, 0, с.текст);
        QApplication::sendEvent(о.форма.get(), &нажатие);
        const auto [x, y] = о.Кольцо();
        ASSERT_GT(x, 0) << с.текст.toStdString() << ": no ring";
        const auto п = Логический::НайтиПодсказку(о.игра, о.форма->Параметры());
        EXPECT_EQ(п.вид, Логический::Подсказка::Вид::Безопасна);
        EXPECT_EQ(std::pair(x, y), std::pair(п.x, п.y));
        EXPECT_NE(о.Строка().find("безопасна клетка в строке " + std::to_string(y) + ", столбце " +
                                  std::to_string(x)),
                  std::string::npos)
            << о.Строка();
        // Drawn in its own colour, inside the cursor's frame, which the hint moved there.
        const QImage снимок = о.форма->Область()->grab().toImage();
        const QRect r = о.Область().Подсказка();
        EXPECT_EQ(снимок.pixelColor(r.left() + 6, r.center().y()), QColor(0, 255, 0));
        EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, x, y}));
        // Enter presses it; the ring and the line go with the press.
        QTest::keyClick(о.форма.get(), Qt::Key_Return);
        EXPECT_TRUE(Клетки::Открыта(о.игра.Поле(x, y)));
        EXPECT_TRUE(о.Область().Подсказка().isEmpty());
        EXPECT_TRUE(о.Строка().empty());
    }
}

// Played from the menu's hint alone, a board without guessing is won, and records nothing;
// the same board won without a hint is recorded.
TEST(ПодсказкаОкна, ИграПоПодсказкамВыигрываетсяБезРекорда) {
    for (const bool сПодсказкой : {true, false}) {
        ОкноПодсказки о(7, 16, 16, 40);
        о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
        о.Клетка(Qt::LeftButton, 8, 8);
        if (!сПодсказкой) {
            ASSERT_TRUE(Логический::СыгратьБезУгадывания(о.игра, 8, 8));
        } else {
            for (int ход = 0; ход < 16 * 16 && о.игра.ИдётИгра == -1; ++ход) {
                о.форма->Пункт("Подсказка")->trigger();
                const auto п = Логический::НайтиПодсказку(о.игра, о.форма->Параметры());
                ASSERT_NE(п.вид, Логический::Подсказка::Вид::Догадка) << "move " << ход;
                ASSERT_EQ(о.Кольцо(), std::pair(п.x, п.y));
                QTest::keyClick(о.форма.get(), п.вид == Логический::Подсказка::Вид::Мина
                                                   ? Qt::Key_F
                                                   : Qt::Key_Return);
            }
        }
        EXPECT_EQ(о.игра.ИдётИгра, 0);
        EXPECT_EQ(о.игра.ПодорванаX, 0) << "won, not lost";
        EXPECT_EQ(о.рекордов, сПодсказкой ? 0 : 1);
        EXPECT_EQ(о.итоги.size(), сПодсказкой ? 0u : 1u) << "nor in the statistics";
    }
}

// A game that took a hint counts nowhere however it ends: lost on a mine, or left at Выход.
TEST(ПодсказкаОкна, ИграСПодсказкойНеВходитВСтатистикуКакБыНиКончилась) {
    for (const bool выход : {false, true}) {
        ОкноПодсказки о(7, 16, 16, 40);
        о.Клетка(Qt::LeftButton, 8, 8);
        ASSERT_EQ(о.игра.ИдётИгра, -1);
        о.форма->Пункт("Подсказка")->trigger();
        ASSERT_FALSE(о.Строка().empty()) << "a hint was shown";
        if (выход) {
            о.форма->Form_Unload();
        } else {
            for (int x = 1; x <= 16 && о.игра.ИдётИгра == -1; ++x)
                for (int y = 1; y <= 16 && о.игра.ИдётИгра == -1; ++y)
                    if (Клетки::ЕстьМина(о.игра.Поле(x, y)) && Клетки::Закрыта(о.игра.Поле(x, y)))
                        о.Клетка(Qt::LeftButton, x, y);
            ASSERT_EQ(о.игра.ИдётИгра, 0) << "lost";
            о.форма->Form_Unload();
        }
        EXPECT_TRUE(о.итоги.empty()) << (выход ? "left at Выход" : "lost");
    }
    // The same without the hint counts once.
    ОкноПодсказки без(7, 16, 16, 40);
    без.Клетка(Qt::LeftButton, 8, 8);
    без.форма->Form_Unload();
    EXPECT_EQ(без.итоги.size(), 1u);
}

TEST(ПодсказкаОкна, ПослеПроигрышаСтрокаГоворитБылЛиХодВынужден) {
    ОкноПодсказки о(2024);
    // The first press on a mine, nothing open: forced, with the chance of any cell.
    int mx = 0, my = 0;
    for (int x = 1; x <= 8 && !mx; ++x)
        for (int y = 1; y <= 8 && !mx; ++y)
            if (о.игра.Поле(x, y) == Код::Мина) mx = x, my = y;
    о.Клетка(Qt::LeftButton, mx, my);
    ASSERT_EQ(о.игра.ИдётИгра, 0);
    QTRY_VERIFY(!о.Строка().empty());
    EXPECT_EQ(о.Строка(), "Ход был вынужден: безопасной клетки не оставалось, мина там была с "
                          "вероятностью 16 %");
    EXPECT_TRUE(о.Область().Подсказка().isEmpty());

    // A board without guessing opened at its centre: then a mine pressed, with safe cells left.
    о.форма->Newgame_Click();
    EXPECT_TRUE(о.Строка().empty()) << "a new game empties the line";
    о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
    о.Клетка(Qt::LeftButton, 4, 4);
    const auto п = Логический::НайтиПодсказку(о.игра, о.форма->Параметры());
    ASSERT_EQ(п.вид, Логический::Подсказка::Вид::Безопасна);
    for (int x = 1; x <= 8 && о.игра.ИдётИгра == -1; ++x)
        for (int y = 1; y <= 8 && о.игра.ИдётИгра == -1; ++y)
            if (о.игра.Поле(x, y) == Код::Мина) о.Клетка(Qt::LeftButton, x, y);
    QTRY_VERIFY(!о.Строка().empty());
    EXPECT_EQ(о.Строка(), "Ход не был вынужден: безопасной была, например, клетка в строке " +
                              std::to_string(п.y) + ", столбце " + std::to_string(п.x));
    EXPECT_EQ(о.Кольцо(), std::pair(п.x, п.y));
}

// The only unflagged closed cell is a certain mine; the least risky cell is under a wrong flag.
TEST(ПодсказкаОкна, ДогадкаПодФлагомГоворитЧтоФлагВероятноОшибочен) {
    ОкноПодсказки о(5, 6, 1, 3);
    РазложитьДоску(о.игра, {"F o o x f F"});
    о.форма->Пункт("Подсказка")->trigger();
    EXPECT_EQ(о.Кольцо(), std::pair(5, 1));
    EXPECT_EQ(о.Строка(), "Нужна догадка: безопасной клетки нет; меньше всего риска у клетки в "
                          "строке 1, столбце 5 под флагом: мина там с вероятностью 50 %, флаг, "
                          "вероятно, ошибочен; эта игра без рекордов");
}

TEST(ПодсказкаОкна, ПлотнаяДоскаБезУгадыванияГоворитОбэтомРаз) {
    ОкноПодсказки о(11, 30, 24, 360);
    о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
    о.Клетка(Qt::LeftButton, 10, 10);
    // A board this large is laid off the window's thread: the press comes when it is in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Клетки::Открыта(о.игра.Поле(10, 10)); }, 20000));
    EXPECT_EQ(о.Строка(),
              "Доску без угадывания заложить не удалось: на этой может понадобиться догадка");
    EXPECT_EQ(Логический::ЧислоМинВБлоке(о.игра, 10, 10), 0) << "the safe first press still holds";
    о.форма->Newgame_Click();
    EXPECT_TRUE(о.Строка().empty());
}

} // namespace
