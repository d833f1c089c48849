// Form1's journal of presses: take-back in practice only, the figures of a win, the board of
// the day, an option changed mid-game, and the look back at the last game.
#include "core/random.h"
#include "rules/board_of_day.h"
#include "rules/figures.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "tests/support/form/form_window.h"
#include "windows/accessible_board.h"
#include "windows/main_window.h"
#include "windows/review_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ОкноЖурнала : ФормаНаЭкране {
    ЛучшееДня::Таблица дни;
    explicit ОкноЖурнала(std::uint64_t семя = 2024) : ФормаНаЭкране(семя) {
        // The day's best kept here as board-of-the-day.ini would keep it.
        хранилище.лучшееДня = [this](const ЛучшееДня::Ключ& к) { return дни.Найти(к); };
        хранилище.победаДня = [this](const ЛучшееДня::Ключ& к, const ЛучшееДня::Лучшее& л) {
            дни.Учесть(к, л);
            return дни.Найти(к);
        };
        Открыть();
    }
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y));
    }
    std::pair<int, int> Найти(bool мина) const {
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y)
                if (Клетки::Закрыта(игра.Поле(x, y)) && Клетки::ЕстьМина(игра.Поле(x, y)) == мина)
                    return {x, y};
        return {0, 0};
    }
    // Flags every mine, then opens every cell without one, a press each: the left presses.
    int Выиграть() {
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y)
                if (игра.Поле(x, y) == Код::Мина) Клетка(Qt::RightButton, x, y);
        int левых = 0;
        for (int x = 1; x <= игра.Ширина && игра.ИдётИгра == -1; ++x)
            for (int y = 1; y <= игра.Высота && игра.ИдётИгра == -1; ++y)
                if (игра.Поле(x, y) == Код::Закрыта) {
                    Клетка(Qt::LeftButton, x, y);
                    ++левых;
                }
        return левых;
    }
    void CtrlZ(bool русская) {
        // On a Russian layout the key of Z types Я; its key code is Z's.
#ifdef _WIN32
        // Windows names the key by its scan code and its virtual key, the Latin letter's.
        constexpr quint32 КодZ = 0x2C, ВиртуальнаяZ = 'Z';
#else
        constexpr quint32 КодZ = 52, ВиртуальнаяZ = 0;
#endif
        QKeyEvent e(QEvent::KeyPress, русская ? 0x042F : Qt::Key_Z, Qt::ControlModifier, КодZ,
                    ВиртуальнаяZ, 0, русская ? QStringLiteral("я") : QStringLiteral("z"));
        if (русская)
            QApplication::sendEvent(форма.get(), &e);
        else
            QTest::keyClick(форма.get(), Qt::Key_Z, Qt::ControlModifier);
    }
    std::string Строка() const {
        return форма->СтрокаСообщенийОкна()->isVisible()
                   ? форма->СтрокаСообщенийОкна()->text().toStdString()
                   : std::string();
    }
};

TEST(Form1Журнал, CtrlZВПрактикеОтменяетКаждоеНажатиеИПроигрыш) {
    for (const bool русская : {false, true}) {
        ОкноЖурнала о;
        QTest::keyClick(о.форма.get(), Qt::Key_F3); // the same board as practice
        ASSERT_TRUE(о.форма->Партия().Практика());
        std::vector<std::vector<std::string>> до;
        const auto [бx, бy] = о.Найти(false);
        до.push_back(КартинкаДоски(о.игра));
        о.Клетка(Qt::LeftButton, бx, бy);
        const auto [мx, мy] = о.Найти(true);
        до.push_back(КартинкаДоски(о.игра));
        о.Клетка(Qt::RightButton, мx, мy);
        до.push_back(КартинкаДоски(о.игра));
        о.Клетка(Qt::RightButton, мx, мy); // the flag off again
        до.push_back(КартинкаДоски(о.игра));
        о.Клетка(Qt::LeftButton, мx, мy); // lost
        ASSERT_EQ(о.игра.ИдётИгра, 0);
        ASSERT_NE(о.игра.ПодорванаX, 0);

        for (std::size_t k = до.size(); k-- > 0;) {
            о.CtrlZ(русская);
            EXPECT_EQ(КартинкаДоски(о.игра), до[k]) << "back before press " << k;
            EXPECT_EQ(о.игра.ИдётИгра, -1);
            EXPECT_EQ(о.игра.ПодорванаX, 0);
        }
        EXPECT_EQ(о.форма->Label1(0)->text(), "010");
        EXPECT_EQ(о.форма->ТекущееЛицо(), Лицо::Улыбка) << "no longer the loser's face";
        // The press taken back is played again as any.
        о.Клетка(Qt::LeftButton, бx, бy);
        EXPECT_TRUE(Клетки::Открыта(о.игра.Поле(бx, бy)));
    }
}

TEST(Form1Журнал, ВЗасчитаннойИгреОтменыНет) {
    ОкноЖурнала о;
    ASSERT_FALSE(о.форма->Партия().Практика());
    const auto [x, y] = о.Найти(false);
    о.Клетка(Qt::LeftButton, x, y);
    const auto после = КартинкаДоски(о.игра);
    о.CtrlZ(false);
    о.форма->Пункт("ОтменитьХод")->trigger();
    EXPECT_EQ(КартинкаДоски(о.игра), после);
    EXPECT_FALSE(о.форма->МожноОтменить());
}

// The line below the board after a win: the time, 3BV, 3BV/s, the presses and efficiency.
TEST(Form1Журнал, ПобедаПоказываетПоказатели) {
    ОкноЖурнала о;
    const int триБВ = Логический::ТриБВ(о.игра);
    const int левых = о.Выиграть();
    ASSERT_EQ(о.игра.ИдётИгра, 0);
    ASSERT_EQ(о.игра.ПодорванаX, 0);
    const int нажатий = левых + 10;
    const std::string строка = о.Строка();
    EXPECT_NE(строка.find("3BV " + std::to_string(триБВ) + ", 3BV/с "), std::string::npos)
        << строка;
    EXPECT_NE(строка.find("нажатий " + std::to_string(нажатий) + " (левых " +
                          std::to_string(левых) + ", правых 10, аккордов 0), эффективность " +
                          std::to_string(std::lround(100.0 * триБВ / нажатий)) + " %"),
              std::string::npos)
        << строка;
    EXPECT_EQ(строка.rfind("Победа за ", 0), 0u) << строка;
    // A new game empties it.
    QTest::keyClick(о.форма.get(), Qt::Key_F2);
    EXPECT_TRUE(о.Строка().empty());
}

TEST(Form1Журнал, ПолеДняСчитаетсяИГоворитСвойНомер) {
    struct Случай {
        const char* уровень;
        int номерУровня;
    };
    for (const auto& с : {Случай{"Новичок", 1}, Случай{"Любитель", 2}, Случай{"Другой", 1}}) {
        ОкноЖурнала о;
        if (std::string(с.уровень) != "Другой") о.форма->Пункт(с.уровень)->trigger();
        else о.игра.Уровень = Уровни::Другой;
        о.форма->Пункт("ПолеДня")->trigger();
        const auto номер = Логический::НомерПоляДня(Логический::Сегодня(), с.номерУровня);
        EXPECT_EQ(о.форма->НомерПоля(), номер) << с.уровень;
        EXPECT_EQ(о.игра.Уровень, с.номерУровня) << с.уровень;
        EXPECT_TRUE(о.форма->Партия().Считается()) << "every player has the same board: it counts";
        EXPECT_NE(о.Строка().find("Поле дня " + Логический::ДатаСтрокой(Логический::Сегодня())),
                  std::string::npos)
            << о.Строка();
        EXPECT_NE(о.Строка().find("номер " + std::to_string(номер)), std::string::npos)
            << о.Строка();
        о.Выиграть();
        EXPECT_EQ(о.рекордов, 1) << с.уровень;
        ASSERT_EQ(о.итоги.size(), 1u);
        EXPECT_TRUE(о.итоги[0].победа);
        // A new game is an ordinary one again.
        QTest::keyClick(о.форма.get(), Qt::Key_F2);
        EXPECT_EQ(о.Строка().find("Поле дня"), std::string::npos);
    }
}

// The day's best: kept at a win of the day's board only when it is faster, shown with the
// number below the board at each new game of that day, said as the player's own when it is.
TEST(Form1Журнал, ПолеДняХранитЛучшееВремяДня) {
    ОкноЖурнала о;
    const auto сегодня = Логический::Сегодня();
    const ЛучшееДня::Ключ ключ{{сегодня.год, сегодня.месяц, сегодня.день}, 1, false};
    const auto номер = Логический::НомерПоляДня(сегодня, 1);
    о.форма->Пункт("ПолеДня")->trigger();
    EXPECT_EQ(о.Строка().find("лучшее время дня"), std::string::npos) << о.Строка();
    о.Выиграть();
    const auto лучшее = о.дни.Найти(ключ);
    ASSERT_TRUE(лучшее);
    EXPECT_EQ(лучшее->номер, номер);
    const std::string время = Рекорды::ТекстВремени(лучшее->мс);
    EXPECT_NE(о.Строка().find("номер " + std::to_string(номер) + ", лучшее время дня " + время +
                              " — ваше"),
              std::string::npos)
        << о.Строка();
    // The next game of the day says it; a loss keeps it.
    о.форма->Пункт("ПолеДня")->trigger();
    EXPECT_NE(о.Строка().find("лучшее время дня " + время), std::string::npos) << о.Строка();
    EXPECT_EQ(о.Строка().find("— ваше"), std::string::npos) << о.Строка();
    const auto [mx, my] = о.Найти(true);
    о.Клетка(Qt::LeftButton, о.Найти(false).first, о.Найти(false).second);
    if (о.игра.ИдётИгра == -1) о.Клетка(Qt::LeftButton, mx, my);
    EXPECT_EQ(о.дни.Найти(ключ), лучшее);
    // Another game on the folder did better meanwhile: a slower win shows that best, not its own.
    о.дни.Убрать(ключ);
    о.дни.Учесть(ключ, {1, номер});
    о.форма->Пункт("ПолеДня")->trigger();
    о.Клетка(Qt::LeftButton, о.Найти(false).first, о.Найти(false).second);
    QTest::qWait(50); // a win slower than that best
    о.Выиграть();
    EXPECT_EQ(о.дни.Найти(ключ), (ЛучшееДня::Лучшее{1, номер}));
    EXPECT_NE(о.Строка().find("лучшее время дня 0,0 с"), std::string::npos) << о.Строка();
    EXPECT_EQ(о.Строка().find("— ваше"), std::string::npos) << о.Строка();
    // A board laid without guessing from the day's number is another board, with its own best.
    о.форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
    о.форма->Пункт("ПолеДня")->trigger();
    EXPECT_EQ(о.Строка().find("лучшее время дня"), std::string::npos) << о.Строка();
}

// A screen reader hears the board of the day's number and best when it is chosen, and the
// day's best with the win.
TEST(Form1Журнал, ПолеДняСлышноЧитателю) {
    ДоступностьИгры::слушательВТесте = [](QAccessibleEvent*) {};
    {
        ОкноЖурнала о;
        const auto сегодня = Логический::Сегодня();
        const std::string номер = std::to_string(Логический::НомерПоляДня(сегодня, 1));
        о.форма->Пункт("ПолеДня")->trigger();
        // With the new game, in one utterance.
        const std::string выбрано = о.форма->Доступность().ТекстОбъявления().toStdString();
        EXPECT_EQ(выбрано.rfind("Новая игра", 0), 0u) << выбрано;
        EXPECT_NE(выбрано.find(". Поле дня " + Логический::ДатаСтрокой(сегодня) +
                               ", Новичок: номер " + номер),
                  std::string::npos)
            << выбрано;
        о.Выиграть();
        const std::string победа = о.форма->Доступность().ТекстОбъявления().toStdString();
        EXPECT_EQ(победа.find("Победа"), 0u) << победа;
        EXPECT_NE(победа.find(". Поле дня "), std::string::npos) << победа;
        EXPECT_NE(победа.find("лучшее время дня"), std::string::npos) << победа;
        EXPECT_NE(победа.find("— ваше"), std::string::npos) << победа;
    }
    ДоступностьИгры::слушательВТесте = nullptr;
}

// A win is recorded only under the options of its first press.
TEST(Form1Журнал, ПараметрВоВремяИгрыДелаетЕёПрактикой) {
    struct Случай {
        const char* что;
        bool ФайлПараметров::Параметры::*поле;
        bool послеНажатия;
        bool практика;
    };
    for (const auto& с :
         {Случай{"an option before the first press", &ФайлПараметров::Параметры::ПобедаОткрытием,
                 false, false},
          Случай{"an option after it", &ФайлПараметров::Параметры::ПобедаОткрытием, true, true},
          Случай{"the look only paints", &ФайлПараметров::Параметры::СовременныйВид, true,
                 false}}) {
        ОкноЖурнала о;
        const auto [x, y] = о.Найти(false);
        if (с.послеНажатия) о.Клетка(Qt::LeftButton, x, y);
        о.форма->УстановитьПараметр(с.поле, true);
        EXPECT_EQ(о.форма->Партия().Практика(), с.практика) << с.что;
        о.Выиграть();
        ASSERT_EQ(о.игра.ИдётИгра, 0) << с.что;
        EXPECT_EQ(о.рекордов, с.практика ? 0 : 1) << с.что;
        EXPECT_EQ(о.итоги.size(), с.практика ? 0u : 1u) << с.что << ": the statistics as well";
    }
}

TEST(Form1Журнал, РазборПартииШагаетПоНажатиямИЧитается) {
    ОкноЖурнала о;
    EXPECT_FALSE(о.форма->Пункт("РазборПартии")->isEnabled());
    const auto [бx, бy] = о.Найти(false);
    о.Клетка(Qt::LeftButton, бx, бy);
    const auto [мx, мy] = о.Найти(true);
    о.Клетка(Qt::RightButton, мx, мy);
    о.Клетка(Qt::RightButton, мx, мy);
    о.Клетка(Qt::LeftButton, мx, мy);
    ASSERT_EQ(о.игра.ИдётИгра, 0);
    // The menu greys the item as the game stands whenever it opens.
    for (QMenu* меню : о.форма->findChildren<QMenu*>()) emit меню->aboutToShow();
    EXPECT_TRUE(о.форма->Пункт("РазборПартии")->isEnabled());

    ОкноРазбора окно(о.форма->Журнал(), о.форма.get());
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    EXPECT_EQ(окно.Шагов(), 4);
    QWidget* доска = окно.findChild<QWidget*>("ДоскаРазбора");
    ASSERT_TRUE(доска);
    EXPECT_TRUE(доска->hasFocus());
    auto имя = [&] { return доска->accessibleName().toStdString(); };
    const std::string первый = "Ход 1 из 4: открыта клетка " + std::to_string(бx) + ", " +
                               std::to_string(бy) + " (столбец, ряд) — вынужденная догадка";
    EXPECT_EQ(имя().rfind(первый, 0), 0u) << имя();
    // What a screen reader speaks: the summary with the first step as the window opens, then
    // each step, and the end with the summary again.
    EXPECT_EQ(доска->accessibleDescription(), окно.Итог());
    QTest::keyClick(доска, Qt::Key_Right);
    EXPECT_EQ(окно.Шаг(), 1);
    EXPECT_NE(имя().find("флаг на клетку " + std::to_string(мx)), std::string::npos) << имя();
    EXPECT_EQ(доска->accessibleDescription().toStdString(), имя());
    QTest::keyClick(доска, Qt::Key_End);
    EXPECT_EQ(имя(), "Конец партии: проигрыш");
    EXPECT_EQ(доска->accessibleDescription(), "Конец партии: проигрыш. " + окно.Итог());
    QTest::keyClick(доска, Qt::Key_Left);
    EXPECT_NE(имя().find("там была мина, партия проиграна"), std::string::npos) << имя();
    QTest::keyClick(доска, Qt::Key_Home);
    EXPECT_EQ(окно.Шаг(), 0);
    QTest::keyClick(доска, Qt::Key_Left);
    EXPECT_EQ(окно.Шаг(), 0) << "nothing before the first press";
    EXPECT_EQ(окно.findChild<QLabel*>("Описание")->text().toStdString(), имя());
    EXPECT_EQ(окно.Итог().toStdString().rfind("Итог: безопасных ходов ", 0), 0u);
}

} // namespace
