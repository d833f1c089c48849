// The main window's options, keyboard play and pause, over the real Form1.
#include "core/random.h"
#include "platform/options.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"
#include "windows/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;
using ФайлПараметров::Параметры;

namespace {

// Form1 over a fresh beginner's game; options.ini kept in a folder of the test's own.
struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{2024};
    fs::path папка;
    int сохраненийПараметров = 0;
    std::unique_ptr<Form1> форма;

    explicit Окно(const std::string& options_ini = {}, bool положить = false) {
        папка = fs::temp_directory_path() /
                ("mirvak-play-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(папка);
        fs::create_directories(папка);
        if (положить) std::ofstream(папка / "options.ini", std::ios::binary) << options_ini;
        игра.случайные = &случайные;
        ХранилищеНастроек хранилище;
        хранилище.загрузить = [](Игра& и) {
            и.СхемаЗвука = 0;
            и.Уровень = 1;
            и.Высота = 8;
            и.Ширина = 8;
            и.ЧислоМин = 10;
        };
        хранилище.загрузитьПараметры = [this] {
            return ФайлПараметров::Прочитать(папка).параметры;
        };
        хранилище.сохранитьПараметры = [this](const Параметры& п) {
            ++сохраненийПараметров;
            EXPECT_FALSE(ФайлПараметров::Записать(папка, п));
        };
        форма = std::make_unique<Form1>(игра, МодальныеОкна{}, хранилище,
                                        QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
    ~Окно() {
        форма.reset();
        fs::remove_all(папка);
    }

    std::string Файл() const {
        std::ifstream f(папка / "options.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static QPoint Центр(int x, int y) { return QPoint((x * 300 + 150) / 15, (y * 300 + 450) / 15); }
    void Клетка(Qt::MouseButton кнопка, int x, int y) {
        QTest::mouseClick(форма->Область(), кнопка, {}, Центр(x, y));
    }
};

// ---- The options submenu and options.ini ----------------------------------------------------

TEST(ПараметрыОкна, ПодменюВМенюИгра) {
    Окно о;
    QMenu* игра = о.форма->menuBar()->actions().front()->menu();
    ASSERT_TRUE(игра);
    ASSERT_TRUE(о.форма->МенюПараметров());
    EXPECT_TRUE(игра->actions().contains(о.форма->МенюПараметров()->menuAction()));
    EXPECT_EQ(о.форма->МенюПараметров()->title().remove('&'), "Параметры");
    const auto пункты = о.форма->МенюПараметров()->actions();
    ASSERT_EQ(пункты.size(), 2);
    EXPECT_EQ(пункты[0]->text().remove('&'), "Безопасный первый ход");
    EXPECT_EQ(пункты[1]->text().remove('&'), "Открытие вокруг числа");
    for (auto* a : пункты) {
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked()) << "every option starts off";
    }
    EXPECT_EQ(о.форма->Параметры(), Параметры{});
    EXPECT_FALSE(fs::exists(о.папка / "options.ini")) << "nothing written before a change";
}

TEST(ПараметрыОкна, ФайлЧитаетсяПриЗапускеИПишетсяПриИзменении) {
    Окно о("open_around_number = 1\nbogus\nmodern_look = 1\n", true);
    EXPECT_FALSE(о.форма->Пункт("БезопасныйПервыйХод")->isChecked());
    EXPECT_TRUE(о.форма->Пункт("ОткрытиеВокругЧисла")->isChecked());
    EXPECT_EQ(о.форма->Параметры(), (Параметры{false, true, true}));

    о.форма->Пункт("БезопасныйПервыйХод")->trigger();
    EXPECT_TRUE(о.форма->Пункт("БезопасныйПервыйХод")->isChecked());
    EXPECT_EQ(о.Файл(), "safe_first_press = 1\r\nopen_around_number = 1\r\nmodern_look = 1\r\n")
        << "rewritten whole, the bad line gone, the other look's option kept";
    о.форма->Пункт("ОткрытиеВокругЧисла")->trigger();
    EXPECT_EQ(о.Файл(), "safe_first_press = 1\r\nopen_around_number = 0\r\nmodern_look = 1\r\n");
    EXPECT_EQ(о.сохраненийПараметров, 2);
    о.форма->УстановитьПараметр(&Параметры::ОткрытиеВокругЧисла, false);
    EXPECT_EQ(о.сохраненийПараметров, 2) << "no change, no write";
}

TEST(ПараметрыОкна, БезопасныйПервыйХодИзМеню) {
    Окно о;
    о.форма->Пункт("БезопасныйПервыйХод")->trigger();
    // Every cell of the top-left block a mine: the press moves them and opens a region.
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            if (о.игра.Поле(x, y) != Код::Мина) {
                // Keep the count: take a mine from elsewhere.
                for (int i = 8; i >= 1 && о.игра.Поле(x, y) != Код::Мина; --i)
                    for (int j = 8; j >= 1; --j)
                        if (о.игра.Поле(i, j) == Код::Мина && (i > 2 || j > 2)) {
                            о.игра.Поле(i, j) = Код::Закрыта;
                            о.игра.Поле(x, y) = Код::Мина;
                            break;
                        }
            }
    о.Клетка(Qt::LeftButton, 1, 1);
    EXPECT_EQ(о.игра.ИдётИгра, -1);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            EXPECT_EQ(о.игра.Поле(x, y), Код::Открыта) << x << "," << y;
    int мин = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            мин += о.игра.Поле(x, y) == Код::Мина;
    EXPECT_EQ(мин, 10);
}

TEST(ПараметрыОкна, СредняяИОбеКнопкиОткрываютВокругЧисла) {
    const std::vector<std::string> доска = {
        "F . . . . . . .", ". o . . . . . .", ". . . . . . . .", ". . . . . . . .",
        ". . . . . . . .", ". . . . . . . .", ". . . . . . . x", ". . . . . . x x",
    };
    {
        Окно о;
        РазложитьДоску(о.игра, доска);
        о.Клетка(Qt::MiddleButton, 2, 2);
        EXPECT_EQ(КартинкаДоски(о.игра), доска) << "the option off: the middle button as before";
        QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, Окно::Центр(2, 2));
        QTest::mousePress(о.форма->Область(), Qt::RightButton, {}, Окно::Центр(2, 2));
        QTest::mouseRelease(о.форма->Область(), Qt::RightButton, {}, Окно::Центр(2, 2));
        QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, Окно::Центр(2, 2));
        EXPECT_EQ(КартинкаДоски(о.игра), доска) << "nor both buttons";
    }
    for (bool обе : {false, true}) {
        Окно о;
        о.форма->Пункт("ОткрытиеВокругЧисла")->trigger();
        РазложитьДоску(о.игра, доска);
        if (обе) {
            QTest::mousePress(о.форма->Область(), Qt::RightButton, {}, Окно::Центр(2, 2));
            QTest::mousePress(о.форма->Область(), Qt::LeftButton, {}, Окно::Центр(2, 2));
            QTest::mouseRelease(о.форма->Область(), Qt::LeftButton, {}, Окно::Центр(2, 2));
            QTest::mouseRelease(о.форма->Область(), Qt::RightButton, {}, Окно::Центр(2, 2));
        } else {
            о.Клетка(Qt::MiddleButton, 2, 2);
        }
        EXPECT_EQ(о.игра.Поле(3, 3), Код::Открыта) << (обе ? "both buttons" : "middle");
        EXPECT_EQ(о.игра.Поле(6, 6), Код::Открыта) << "the cascade came too";
        EXPECT_EQ(о.игра.Поле(1, 1), Код::ФлагНаМине);
        EXPECT_EQ(о.игра.ИдётИгра, -1);
    }
}

} // namespace
