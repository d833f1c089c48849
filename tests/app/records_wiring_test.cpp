// The records' and statistics' wiring of a run, with the real modal windows answered as a
// player would: what a win writes and shows, and a row of the records played again.
#include "app/records_wiring.h"
#include "core/random.h"
#include "platform/no_guess_tables.h"
#include "rules/figures.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/board_pixels.h"
#include "tests/support/fixtures.h"
#include "tests/support/form/form_window.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// Closes whatever modal window is left, so a test that fails half-way cannot hang the run.
struct Сторож {
    QTimer таймер;
    Сторож() {
        таймер.setSingleShot(true);
        QObject::connect(&таймер, &QTimer::timeout, [] {
            while (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        таймер.start(10'000);
    }
};

std::string Байты(const std::filesystem::path& путь) {
    std::ifstream f(путь, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A damaged records.ini set aside is said in the table, naming both files, once.
TEST(ОкноРекордовТест, ADamagedFileSetAsideIsToldInTheTableOnce) {
    const auto папка = std::filesystem::temp_directory_path() /
                       ("mirvak-records-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(папка);
    std::filesystem::create_directories(папка);
    { std::ofstream(папка / "records.ini") << "\x89PNG\r\n"; }
    Рекорды::Книга книга(папка);
    книга.сообщить = [](const std::string&) {};
    РекордыЗапуска рекорды{книга, false, {}};
    Игра игра;
    QStringList сказано;
    for (int раз = 0; раз < 2; ++раз) {
        QTimer::singleShot(0, [&] {
            auto* окно = dynamic_cast<ОкноРекордов*>(QApplication::activeModalWidget());
            ASSERT_NE(окно, nullptr);
            сказано << (окно->Извещение->isVisibleTo(окно) ? окно->Извещение->text() : QString());
            окно->accept();
        });
        ПоказатьРекорды(рекорды, игра, nullptr);
    }
    ASSERT_EQ(сказано.size(), 2);
    const QString путь = QString::fromStdString((папка / "records.ini").string());
    EXPECT_TRUE(сказано[0].contains(путь)) << сказано[0].toStdString();
    EXPECT_TRUE(сказано[0].contains(путь + QStringLiteral(".bad"))) << сказано[0].toStdString();
    EXPECT_TRUE(сказано[1].isEmpty());
    std::filesystem::remove_all(папка);
}

// The whole run after a win, with the real modal windows answered as a player would.
struct ПослеПобеды : testing::Test {
    std::filesystem::path папка;
    Игра игра;
    QStringList увидено; // the modal windows in turn, with what they showed
    QTimer игрок;

    void SetUp() override {
        папка = std::filesystem::temp_directory_path() /
                ("mirvak-records-flow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(папка);
        std::filesystem::create_directories(папка);
        игра.Ширина = 12;
        игра.Высота = 7;
        игра.ЧислоМин = 3;
        qputenv("USER", "tester");
        // Answers each modal window as it comes: types a name, then closes the table.
        игрок.setInterval(20);
        QObject::connect(&игрок, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* имя = dynamic_cast<ОкноИмени*>(w)) {
                увидено << "имя " + имя->Имя->text();
                имя->Имя->setText(QStringLiteral("Зоя \"Z\", 1"));
                QTest::keyClick(имя->Имя, Qt::Key_Return);
            } else if (auto* таблица = dynamic_cast<ОкноРекордов*>(w)) {
                const int i = таблица->Вкладки->currentIndex();
                QString отмечено;
                QTreeWidget* список = таблица->Список(i);
                for (int r = 0; r < список->topLevelItemCount(); ++r)
                    if (список->topLevelItem(r)->data(0, Qt::UserRole).toBool())
                        отмечено = QString::number(r + 1) + " " + список->topLevelItem(r)->text(1);
                увидено << "таблица " + таблица->Вкладки->tabText(i) + ": " + отмечено;
                QTest::keyClick(таблица, Qt::Key_Escape);
            }
        });
        игрок.start();
    }
    void TearDown() override { std::filesystem::remove_all(папка); }

    // The win: the record kept at once, then (after the victory window) its name and the table.
    void Победить(РекордыЗапуска& рекорды, std::int64_t мс) {
        auto потом = ЗаписатьРекорд(рекорды, игра, мс);
        ASSERT_TRUE(потом);
        потом(nullptr);
    }
};

TEST_F(ПослеПобеды, ARankingTimeAsksTheNameWritesAtOnceAndShowsTheRowMarked) {
    Сторож сторож;
    Рекорды::Книга книга(папка);
    РекордыЗапуска рекорды{книга, false, {}};
    Победить(рекорды, 4000);
    Победить(рекорды, 3000);
    EXPECT_EQ(увидено, (QStringList{"имя tester", "таблица 12 × 7, 3 мины: 1 Зоя \"Z\", 1",
                                    "имя Зоя \"Z\", 1", "таблица 12 × 7, 3 мины: 1 Зоя \"Z\", 1"}));
    // What a restart reads: both wins, the faster first, dated today.
    Рекорды::Книга снова(папка);
    const auto& записи = снова.Открыть().Записи(ДоскаИгры(игра));
    ASSERT_EQ(записи.size(), 2u);
    EXPECT_EQ(записи[0].мс, 3000);
    EXPECT_EQ(записи[1].мс, 4000);
    EXPECT_EQ(записи[0].дата.год, QDate::currentDate().year());
}

// A --seed run, wired as the program wires it: its win is practice, so neither records.ini nor
// statistics.ini is written and no window but the victory's shows.
TEST_F(ПослеПобеды, ASeedRunShowsNothingAndWritesNothing) {
    Сторож сторож;
    Рекорды::Книга книга(папка);
    РекордыЗапуска рекорды{книга, true, {}};
    Статистика::Файл статистика(папка);
    ГенераторСлучайных случайные(5);
    игра.случайные = &случайные;
    МодальныеОкна окна;
    int побед = 0;
    окна.победа = [&](QWidget*) { ++побед; };
    окна.рекорд = [&](std::int64_t мс) { return ЗаписатьРекорд(рекорды, игра, мс); };
    ХранилищеНастроек хранилище;
    хранилище.загрузить = НовичокБезЗвука;
    хранилище.учестьИгру = [&](const Статистика::Итог& и) { статистика.Учесть(и); };
    Form1 форма(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
    форма.Партия().ЗапускСоСеменем();
    форма.Form_Load();
    форма.show();
    РазложитьДоску(игра, std::vector<std::string>(8, "o o o o o o o ."));
    игра.ЧислоМин = 0;
    QTest::mouseClick(форма.Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(8, 8));
    EXPECT_EQ(игра.ИдётИгра, 0);
    EXPECT_EQ(побед, 1);
    QTest::qWait(100); // time for a window that should not be there to show
    EXPECT_TRUE(увидено.isEmpty());
    EXPECT_FALSE(книга.Открыта());
    форма.Form_Unload();
    EXPECT_TRUE(std::filesystem::is_empty(папка));
}

// A counted win, wired as the program wires it: its 3BV and presses go with its record into
// records.ini, and its board's best 3BV a second and efficiency into figures.ini.
TEST_F(ПослеПобеды, AWinsFiguresGoWithItsRecordAndIntoTheFiguresFile) {
    Сторож сторож;
    Рекорды::Книга книга(папка);
    РекордыЗапуска рекорды{книга, false, {}};
    Статистика::Файл статистика(папка);
    СтатистикаПоказателей::Файл показатели(папка);
    ГенераторСлучайных случайные(5);
    игра.случайные = &случайные;
    МодальныеОкна окна;
    окна.победа = [](QWidget*) {};
    окна.рекорд = [&](std::int64_t мс) { return ЗаписатьРекорд(рекорды, игра, мс); };
    ХранилищеНастроек хранилище;
    хранилище.загрузить = НовичокБезЗвука;
    хранилище.учестьИгру = [&](const Статистика::Итог& и) {
        статистика.Учесть(и);
        показатели.Учесть(и);
    };
    Form1 форма(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
    рекорды.показатели = [&форма] { return форма.Партия().ПоказателиПобеды(); };
    форма.Form_Load();
    форма.show();
    РазложитьДоску(игра, std::vector<std::string>(8, "o o o o o o o ."));
    игра.ЧислоМин = 0;
    // A flag put and taken away first: two right presses, then the left press that wins.
    QTest::mouseClick(форма.Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(1, 1));
    QTest::mouseClick(форма.Область(), Qt::RightButton, {}, ЦентрКлеткиВПикселях(1, 1));
    QTest::qWait(20); // a time to divide by
    QTest::mouseClick(форма.Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(8, 8));
    ASSERT_EQ(игра.ИдётИгра, 0);
    форма.Form_Unload();
    Рекорды::Книга снова(папка);
    const auto& записи = снова.Открыть().Записи(ДоскаИгры(игра));
    ASSERT_EQ(записи.size(), 1u);
    const auto ожидаемые = Рекорды::Показатели{Логический::ТриБВ(игра), 3};
    EXPECT_EQ(записи[0].показатели, ожидаемые);
    // The statistics know the board as it was laid, before the test took its mines away.
    const auto счёт = СтатистикаПоказателей::Файл(папка).Прочитать().Счёт({8, 8, 10});
    EXPECT_EQ(счёт.побед, 1);
    EXPECT_EQ(счёт.суммаЭффективности, *Рекорды::Эффективность(ожидаемые));
    EXPECT_EQ(счёт.лучшаяТриБВ, ожидаемые.триБВ);
    EXPECT_EQ(счёт.лучшаяМс, записи[0].мс);
    EXPECT_GT(записи[0].мс, 0);

    // The window shows them under the board's statistics, and a reset of its statistics empties
    // its figures with them.
    СтатистикаЗапуска запуска{&статистика, &показатели, {}};
    QString показано;
    QTimer::singleShot(0, [&] {
        auto* окно = dynamic_cast<ОкноРекордов*>(QApplication::activeModalWidget());
        ASSERT_NE(окно, nullptr);
        ASSERT_TRUE(окно->ПоказатьДоску({8, 8, 10}));
        показано = окно->СтатистикаПоля(окно->Вкладки->currentIndex())->text();
        окно->выбратьСброс = [](const QString&, bool, bool) {
            return ОкноРекордов::ЧтоСбросить::Статистику;
        };
        окно->СброситьButton->click();
        окно->accept();
    });
    ПоказатьРекорды(рекорды, игра, nullptr, &запуска);
    EXPECT_TRUE(показано.contains(QStringLiteral("средняя эффективность: 33 %")))
        << показано.toStdString();
    EXPECT_EQ(СтатистикаПоказателей::Файл(папка).Прочитать().Доски(), std::vector<Рекорды::Доска>{});
    EXPECT_EQ(Статистика::Файл(папка).Прочитать().Доски(), std::vector<Рекорды::Доска>{});
}

// The boards laid without guessing, wired as the program wires them: such a win and its game go
// to files of their own and show in their own entry; an ordinary win beside them, and a player
// who never played such a board, find records.ini and statistics.ini as before, and no other.
TEST_F(ПослеПобеды, AWinLaidWithoutGuessingGoesToItsOwnFilesAndEntry) {
    Сторож сторож;
    namespace fs = std::filesystem;
    Рекорды::Книга книга(папка);
    Рекорды::Книга книгаБУ(папка, fs::path(БезУгадывания::ФайлРекордов));
    Статистика::Файл статистика(папка);
    Статистика::Файл статистикаБУ(папка, fs::path(БезУгадывания::ФайлСтатистики));
    СтатистикаПоказателей::Файл показатели(папка);
    СтатистикаПоказателей::Файл показателиБУ(папка, fs::path(БезУгадывания::ФайлПоказателей));
    РекордыЗапуска рекорды{книга, false, {}};
    рекорды.безУгадывания = &книгаБУ;
    СтатистикаЗапуска запуска{&статистика, &показатели, {}};
    запуска.файлБезУгадывания = &статистикаБУ;
    запуска.показателиБезУгадывания = &показателиБУ;
    ГенераторСлучайных случайные(5);
    игра.случайные = &случайные;
    МодальныеОкна окна;
    окна.победа = [](QWidget*) {};
    окна.рекорд = [&](std::int64_t мс) { return ЗаписатьРекорд(рекорды, игра, мс, &запуска); };
    ХранилищеНастроек хранилище;
    хранилище.загрузить = НовичокБезЗвука;
    хранилище.учестьИгру = [&](const Статистика::Итог& и) {
        статистика.Учесть(и);
        показатели.Учесть(и);
    };
    хранилище.учестьИгруБезУгадывания = [&](const Статистика::Итог& и) {
        статистикаБУ.Учесть(и);
        показателиБУ.Учесть(и);
    };
    Form1 форма(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
    рекорды.играБезУгадывания = [&форма] { return форма.Партия().БезУгадывания(); };
    рекорды.показатели = [&форма] { return форма.Партия().ПоказателиПобеды(); };
    запуска.практикаИгры = [&форма] { return форма.Практика(); };
    форма.Form_Load();
    форма.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&форма));
    auto имена = [&] {
        std::set<std::string> и;
        for (const auto& e : fs::directory_iterator(папка))
            if (e.path().filename().string().front() != '.') и.insert(e.path().filename().string());
        return и;
    };

    // An ordinary win first: the two files as before, and no other.
    РазложитьДоску(игра, std::vector<std::string>(8, "o o o o o o o ."));
    игра.ЧислоМин = 0;
    QTest::mouseClick(форма.Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(8, 8));
    ASSERT_EQ(игра.ИдётИгра, 0);
    const auto прежние = имена();
    EXPECT_TRUE(прежние.contains("records.ini") && прежние.contains("statistics.ini"));
    for (const auto& имя : прежние)
        EXPECT_EQ(имя.find("no-guess"), std::string::npos) << имя;
    ASSERT_FALSE(увидено.isEmpty());
    EXPECT_TRUE(увидено.back().startsWith(QStringLiteral("таблица 8 × 8, 0 мин: 1 "))) << увидено.back().toStdString();
    std::map<std::string, std::string> было;
    for (const auto& имя : прежние)
        было[имя] = Байты(папка / имя);

    // A board laid without guessing, won as a player who never guesses.
    игра.ЧислоМин = 10;
    форма.УстановитьПараметр(&ФайлПараметров::Параметры::БезУгадывания, true);
    форма.Newgame_Click();
    // The first press lays the board, off the window's thread on a larger one.
    QTest::mouseClick(форма.Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Клетки::Открыта(игра.Поле(4, 4)); }, 5000));
    ASSERT_TRUE(Логический::СыгратьБезУгадывания(игра, 4, 4));
    ASSERT_EQ(игра.ИдётИгра, 0);
    auto новые = прежние;
    новые.insert({"records-no-guess.ini", "statistics-no-guess.ini", "figures-no-guess.ini"});
    EXPECT_EQ(имена(), новые);
    for (const auto& [имя, байты] : было)
        EXPECT_EQ(Байты(папка / имя), байты) << имя;
    EXPECT_EQ(Рекорды::Книга(папка, fs::path(БезУгадывания::ФайлРекордов))
                  .Открыть()
                  .Записи({8, 8, 10})
                  .size(),
              1u);
    EXPECT_EQ(Статистика::Файл(папка).Прочитать().Счёт({8, 8, 10}).сыграно, 1);
    const auto бу = Статистика::Файл(папка, fs::path(БезУгадывания::ФайлСтатистики))
                        .Прочитать()
                        .Счёт({8, 8, 10});
    EXPECT_EQ(бу.сыграно, 1);
    EXPECT_EQ(бу.выиграно, 1);
    // The name offered is the one entered for the ordinary win; the table opens on the entry.
    ASSERT_GE(увидено.size(), 2);
    EXPECT_EQ(увидено[увидено.size() - 2], QStringLiteral("имя Зоя \"Z\", 1"));
    EXPECT_EQ(увидено.back(), QStringLiteral("таблица 8 × 8, 10 — без угадывания: 1 Зоя \"Z\", 1"));
    форма.Form_Unload();
}

TEST_F(ПослеПобеды, AFailedWriteIsShownNotHidden) {
    Сторож сторож;
    // A file where the folder's parent should be: the folder cannot be made again.
    std::ofstream(папка / "file").put('x');
    Рекорды::Книга книга(папка / "file" / "gone");
    книга.сообщить = [](const std::string&) {};
    QString показано;
    РекордыЗапуска рекорды{книга, false, [&](QWidget*, const QString& текст) { показано = текст; }};
    Победить(рекорды, 4000);
    EXPECT_TRUE(показано.startsWith(QStringLiteral("Рекорды не записаны:\n")))
        << показано.toStdString();
    // No name is asked for a record that is not on disk; the table still shows it.
    ASSERT_EQ(увидено.size(), 1);
    EXPECT_TRUE(увидено[0].startsWith(QStringLiteral("таблица "))) << увидено[0].toStdString();
}

// Сыграть снова in the records window, wired as the program wires it: the row's board at its
// tab's size (the level or Другой becomes the current one, game.ini included), laid from the
// row's number, as practice.
struct ОкноСРекордами : ФормаНаЭкране {
    std::filesystem::path папка = std::filesystem::temp_directory_path() /
                                  ("mirvak-records-replay-" + std::to_string(::getpid()));
    std::optional<Рекорды::Книга> книга;
    std::optional<РекордыЗапуска> рекорды;
    std::function<void(ОкноРекордов&)> выбрать; // what the player does in the records window
    struct Размер {
        std::int16_t Уровень, Высота, Ширина, ЧислоМин;
    };
    std::optional<Размер> сохранено; // what game.ini is given at the end

    explicit ОкноСРекордами(const std::string& файл) {
        std::filesystem::remove_all(папка);
        std::filesystem::create_directories(папка);
        std::ofstream(папка / "records.ini", std::ios::binary) << файл;
        книга.emplace(папка);
        рекорды.emplace(РекордыЗапуска{*книга, false, {}});
        окна.рекорды = [this](QWidget* родитель) {
            QTimer::singleShot(0, [this] {
                auto* окно = dynamic_cast<ОкноРекордов*>(QApplication::activeModalWidget());
                ASSERT_NE(окно, nullptr);
                выбрать(*окно);
                if (QApplication::activeModalWidget() == окно) окно->reject();
            });
            ПоказатьРекорды(*рекорды, игра, родитель);
        };
        окна.рекорд = [this](std::int64_t мс) { return ЗаписатьРекорд(*рекорды, игра, мс); };
        хранилище.сохранить = [this](const Игра& и) {
            сохранено = Размер{и.Уровень, и.Высота, и.Ширина, и.ЧислоМин};
        };
        Открыть([this] {
            рекорды->сыграть = [this](const Рекорды::Доска& д, std::uint64_t номер) {
                форма->ИгратьПоле(д.ширина, д.высота, д.мины, номер);
            };
        });
    }
    ~ОкноСРекордами() { std::filesystem::remove_all(папка); }

    std::string Файл() const {
        std::ifstream f(папка / "records.ini", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// The tab of a board, shown as the player would choose it (another board through the list).
void ПоказатьВкладку(ОкноРекордов& окно, const Рекорды::Доска& д) {
    const int уровней = static_cast<int>(Рекорды::ДоскиУровней().size());
    for (int i = 0; i < уровней; ++i)
        if (окно.ДоскаВкладки(i) == д) {
            окно.Вкладки->setCurrentIndex(i);
            return;
        }
    const int i = окно.ДругиеПоля ? окно.ДругиеПоля->findText(ОкноРекордов::Название(д)) : -1;
    if (i < 0) {
        ADD_FAILURE() << "no tab of " << д.ширина << " x " << д.высота;
        return;
    }
    окно.ДругиеПоля->setCurrentIndex(i);
    emit окно.ДругиеПоля->activated(i);
}

TEST(Form1ПолеИзРекордов, ARowsBoardIsPlayedAtItsSizeByItsNumberAsPractice) {
    struct Случай {
        Рекорды::Доска доска;
        std::uint64_t номер;
        std::int16_t уровень;
        const char* пункт; // the level item checked after
    };
    const std::string файл = "[16 x 16, 40]\n5000 2026-12-20 Анна\tномер 4242\n"
                             "[9 x 12, 20]\n7000 2026-12-20 Я\tномер 99\n"
                             "8000 2026-12-20 старый\n";
    for (const Случай& с : {Случай{{16, 16, 40}, 4242, Уровни::Любитель, "Любитель"},
                            Случай{{9, 12, 20}, 99, Уровни::Другой, "Другой"}}) {
        ОкноСРекордами о(файл);
        const std::string было = о.Файл();
        о.выбрать = [&](ОкноРекордов& окно) {
            ПоказатьВкладку(окно, с.доска);
            окно.Список(окно.Вкладки->currentIndex())->setCurrentItem(nullptr);
            EXPECT_FALSE(окно.СыгратьButton->isEnabled());
            окно.Список(окно.Вкладки->currentIndex())
                ->setCurrentItem(окно.Список(окно.Вкладки->currentIndex())->topLevelItem(0));
            QTest::mouseClick(окно.СыгратьButton, Qt::LeftButton);
        };
        о.форма->Пункт("Рекорды")->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(о.игра.Ширина, с.доска.ширина) << с.пункт;
        EXPECT_EQ(о.игра.Высота, с.доска.высота) << с.пункт;
        EXPECT_EQ(о.игра.ЧислоМин, с.доска.мины) << с.пункт;
        EXPECT_EQ(о.игра.Уровень, с.уровень) << с.пункт;
        EXPECT_TRUE(о.форма->Пункт(с.пункт)->isChecked()) << с.пункт;
        EXPECT_FALSE(о.форма->Пункт("Новичок")->isChecked()) << с.пункт;
        EXPECT_EQ(МиныРядами(о.игра),
                  ДоскаНомера(с.номер, с.доска.ширина, с.доска.высота, с.доска.мины))
            << с.пункт;
        EXPECT_EQ(о.форма->НомерПоля(), с.номер);
        EXPECT_TRUE(о.форма->Практика()) << с.пункт;
        EXPECT_TRUE(о.форма->Сообщения().В(СтрокаСообщений::Слот::Практика)) << с.пункт;

        // Won: practice, so records.ini gains nothing.
        РазложитьДоску(о.игра, std::vector<std::string>(8, "o o o o o o o ."));
        о.игра.ЧислоМин = 0;
        QTest::mouseClick(о.форма->Область(), Qt::LeftButton, {}, ЦентрКлеткиВПикселях(8, 8));
        EXPECT_EQ(о.игра.ИдётИгра, 0);
        EXPECT_EQ(о.Файл(), было) << с.пункт;

        // The size chosen is the one game.ini keeps.
        о.форма->Пункт("Рекорды")->trigger(); // the won picture's size gives way to the row's

        о.форма->Form_Unload();
        ASSERT_TRUE(о.сохранено) << с.пункт;
        EXPECT_EQ(о.сохранено->Уровень, с.уровень) << с.пункт;
        EXPECT_EQ(о.сохранено->Ширина, с.доска.ширина) << с.пункт;
        EXPECT_EQ(о.сохранено->Высота, с.доска.высота) << с.пункт;
        EXPECT_EQ(о.сохранено->ЧислоМин, с.доска.мины) << с.пункт;
    }
}

} // namespace
