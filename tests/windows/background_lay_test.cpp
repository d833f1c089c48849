// The board without guessing of a large board, laid off the window's thread: the same board as
// laid in place, presses meanwhile kept in order, a new game dropping it, the line saying so.
#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/hint.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "windows/drawing_area.h"
#include "windows/main_window.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ОкноЗакладки {
    Игра игра;
    ГенераторСлучайных случайные;
    std::unique_ptr<Form1> форма;

    ОкноЗакладки(std::uint64_t семя, int W, int H, int M) : случайные(семя) {
        игра.случайные = &случайные;
        МодальныеОкна окна;
        окна.победа = [](QWidget*) {};
        ХранилищеНастроек хранилище;
        хранилище.загрузить = [W, H, M](Игра& и) {
            НовичокБезЗвука(и);
            и.Ширина = static_cast<std::int16_t>(W);
            и.Высота = static_cast<std::int16_t>(H);
            и.ЧислоМин = static_cast<std::int16_t>(M);
            и.Уровень = 4;
        };
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
        форма->Newgame_Click();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    std::string Строка() const {
        return форма->СтрокаСообщенийОкна()->isVisible()
                   ? форма->СтрокаСообщенийОкна()->text().toStdString()
                   : std::string();
    }
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        // A board larger than the screen is drawn smaller.
        const auto& м = static_cast<ОбластьРисования*>(форма->Область())->МасштабТвипов();
        QTest::mouseClick(форма->Область(), кнопка, {}, ЦентрКлеткиВПикселях(x, y, м));
    }
    bool ЕстьОткрытые() const {
        for (int x = 1; x <= игра.Ширина; ++x)
            for (int y = 1; y <= игра.Высота; ++y)
                if (Клетки::Открыта(игра.Поле(x, y))) return true;
        return false;
    }
};

// The mines of the board laid in place from the same seed and first press.
std::vector<std::pair<int, int>> МиныНаМесте(std::uint64_t семя, int W, int H, int M, int x, int y,
                                             float& следующее) {
    НулеваяПоверхность поверхность;
    ГенераторСлучайных г(семя);
    Игра и;
    и.окно = &поверхность;
    и.случайные = &г;
    и.Ширина = static_cast<std::int16_t>(W);
    и.Высота = static_cast<std::int16_t>(H);
    и.ЧислоМин = static_cast<std::int16_t>(M);
    Логический::НоваяИгра(и);
    Логический::ЗаложитьБезУгадывания(и, x, y);
    следующее = г.Следующее();
    std::vector<std::pair<int, int>> мины;
    for (int i = 1; i <= W; ++i)
        for (int j = 1; j <= H; ++j)
            if (Клетки::ЕстьМина(и.Поле(i, j))) мины.emplace_back(i, j);
    return мины;
}

std::vector<std::pair<int, int>> Мины(const Игра& и) {
    std::vector<std::pair<int, int>> мины;
    for (int i = 1; i <= и.Ширина; ++i)
        for (int j = 1; j <= и.Высота; ++j)
            if (Клетки::ЕстьМина(и.Поле(i, j))) мины.emplace_back(i, j);
    return мины;
}

// The board and the random source's next draw are those of the lay in place; a flag put on a
// mine meanwhile lands once, after the press, and a second press of the same cell does nothing.
TEST(ЗакладкаВФоне, ТаЖеДоскаИНажатияПоПорядкуОдинРаз) {
    const int W = 40, H = 30, M = 240;
    for (std::uint64_t семя : {3u, 17u}) {
        float ждём = 0;
        const auto мины = МиныНаМесте(семя, W, H, M, 6, 5, ждём);
        ОкноЗакладки о(семя, W, H, M);
        о.Клетка(Qt::LeftButton, 6, 5);
        // The board comes through the event loop, so nothing is open before it turns.
        EXPECT_FALSE(о.ЕстьОткрытые()) << "seed " << семя;
        const auto [fx, fy] = мины.back();
        о.Клетка(Qt::RightButton, fx, fy);
        о.Клетка(Qt::LeftButton, 6, 5);
        ASSERT_TRUE(QTest::qWaitFor([&] { return о.ЕстьОткрытые(); }, 20000)) << "seed " << семя;
        EXPECT_EQ(Мины(о.игра), мины) << "seed " << семя;
        EXPECT_FLOAT_EQ(о.случайные.Следующее(), ждём) << "seed " << семя;
        EXPECT_TRUE(Клетки::Открыта(о.игра.Поле(6, 5)));
        EXPECT_TRUE(Клетки::ПодФлагом(о.игра.Поле(fx, fy))) << "seed " << семя;
        EXPECT_EQ(о.игра.ЧислоФлагов, 1) << "seed " << семя;
        EXPECT_EQ(о.игра.ИдётИгра, -1);
    }
}

// Enter lays the board for the cell the cursor was on; the cursor moves on at once meanwhile,
// and the press, when it comes, is still that cell's.
TEST(ЗакладкаВФоне, EnterНажимаетКлеткуГдеБылКурсор) {
    const int W = 40, H = 30, M = 240;
    ОкноЗакладки о(9, W, H, M);
    QTest::keyClick(о.форма.get(), Qt::Key_Right);
    const auto было = о.форма->Курсор();
    ASSERT_TRUE(было.виден);
    QTest::keyClick(о.форма.get(), Qt::Key_Return);
    for (int k = 0; k < 6; ++k)
        QTest::keyClick(о.форма.get(), Qt::Key_Down);
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, было.x, было.y + 6}));
    EXPECT_FALSE(о.ЕстьОткрытые());
    ASSERT_TRUE(QTest::qWaitFor([&] { return о.ЕстьОткрытые(); }, 20000));
    float ждём = 0;
    EXPECT_EQ(Мины(о.игра), МиныНаМесте(9, W, H, M, было.x, было.y, ждём));
    EXPECT_TRUE(Клетки::Открыта(о.игра.Поле(было.x, было.y)));
}

// The hint of a large board is counted off the window's thread and comes as the one counted in
// place would: its cell under the cursor, its line.
TEST(ЗакладкаВФоне, ПодсказкаБольшойДоскиСчитаетсяВФоне) {
    const int W = 40, H = 30, M = 240;
    ОкноЗакладки о(21, W, H, M);
    о.Клетка(Qt::LeftButton, 20, 15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return о.ЕстьОткрытые(); }, 20000));
    const auto ждём = Логический::НайтиПодсказку(о.игра, о.форма->Параметры());
    ASSERT_EQ(ждём.вид, Логический::Подсказка::Вид::Безопасна);
    const auto было = о.Строка();
    о.форма->Подсказка_Click();
    EXPECT_EQ(о.Строка(), было) << "counted on the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return о.Строка() != было; }, 20000));
    EXPECT_EQ(о.форма->Курсор(), (Логический::Курсор{true, ждём.x, ждём.y}));
    EXPECT_NE(о.Строка().find("безопасна клетка в строке " + std::to_string(ждём.y) +
                              ", столбце " + std::to_string(ждём.x)),
              std::string::npos)
        << о.Строка();
}

// A board that takes long to lay, dense enough that neither the layouts nor the mending make
// one without guessing: the line says so after 100 ms and stops saying it at the end; a new game
// meanwhile drops the work at once, and its board never arrives.
TEST(ЗакладкаВФоне, СтрокаГоворитОРаботеАНоваяИграЕёОтменяет) {
    const int W = 106, H = 103, M = 4000;
    ОкноЗакладки о(5, W, H, M);
    о.Клетка(Qt::LeftButton, 50, 50);
    EXPECT_EQ(о.Строка(), "");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return о.Строка() == "Закладываю доску без угадывания…"; }, 5000))
        << о.Строка();
    ASSERT_TRUE(QTest::qWaitFor([&] { return о.ЕстьОткрытые(); }, 20000));
    EXPECT_EQ(о.Строка(),
              "Доску без угадывания заложить не удалось: на этой может понадобиться догадка");

    о.форма->Newgame_Click();
    о.Клетка(Qt::LeftButton, 50, 50);
    QElapsedTimer часы;
    часы.start();
    о.форма->Newgame_Click();
    EXPECT_LT(часы.elapsed(), 50) << "the new game waited for the work";
    const auto мины = Мины(о.игра);
    // Longer than the lay takes: nothing comes of it.
    QTest::qWait(1500);
    EXPECT_FALSE(о.ЕстьОткрытые());
    EXPECT_EQ(Мины(о.игра), мины);
    EXPECT_EQ(о.Строка(), "");
}

} // namespace
