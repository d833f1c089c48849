// The records window and the name window, offscreen.
#include "windows/records_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <unistd.h>

using namespace Рекорды;

namespace {

const Доска Новичок{8, 8, 10}, Специалист{30, 16, 99};
// The presets' tabs come first, one for each preset level of the table.
const int Уровней = static_cast<int>(ДоскиУровней().size());

QStringList ВкладкиУровней() {
    QStringList имена;
    for (const Доска& д : ДоскиУровней()) {
        const std::string_view имя = ИмяУровня(д);
        имена << QString::fromUtf8(имя.data(), static_cast<qsizetype>(имя.size()));
    }
    return имена;
}

Таблица Пример() {
    Таблица т;
    т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 22}, "Анна"});
    т.Добавить(Новичок, Запись{15000, Дата{2026, 12, 21}, "\"Bob\", the builder"});
    т.Добавить(Доска{9, 20, 30}, Запись{61000, Дата{2026, 1, 2}, ""});
    т.Добавить(Доска{5, 5, 1}, Запись{900, Дата{2026, 1, 3}, "Я"});
    return т;
}

QStringList Строка(QTreeWidget* список, int i) {
    QStringList итог;
    for (int колонка = 0; колонка < 4; ++колонка)
        итог << список->topLevelItem(i)->text(колонка);
    return итог;
}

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

// The page of a board, chosen as the player would: its tab, or its name in ДругиеПоля beside
// the tabs. Its tab's index, -1 when the window has no such board.
int ВкладкаДоски(ОкноРекордов& окно, const Доска& д) {
    for (int i = 0; i < Уровней; ++i)
        if (окно.ДоскаВкладки(i) == д) {
            окно.Вкладки->setCurrentIndex(i);
            return i;
        }
    if (!окно.ДругиеПоля) return -1;
    const int i = окно.ДругиеПоля->findText(ОкноРекордов::Название(д));
    if (i < 0) return -1;
    окно.ДругиеПоля->setCurrentIndex(i);
    emit окно.ДругиеПоля->activated(i);
    return окно.Вкладки->currentIndex();
}

TEST(ОкноРекордовТест, PresetsFirstThenOtherBoardsAndTheCurrentOneOpenWithTheNewRowMarked) {
    Таблица т = Пример();
    ОкноРекордов окно(т, Доска{12, 7, 3}, std::nullopt, false, {});
    EXPECT_EQ(окно.windowTitle(), QStringLiteral("Рекорды"));
    QStringList вкладки;
    for (int i = 0; i < окно.Вкладки->count(); ++i)
        вкладки << окно.Вкладки->tabText(i);
    // The other boards in the list beside the tabs; their tab shows the current one.
    EXPECT_EQ(вкладки, (ВкладкиУровней() + QStringList{"12 × 7, 3 мины"}));
    ASSERT_TRUE(окно.ДругиеПоля);
    QStringList другие;
    for (int i = 0; i < окно.ДругиеПоля->count(); ++i)
        другие << окно.ДругиеПоля->itemText(i);
    EXPECT_EQ(другие, (QStringList{"5 × 5, 1 мина", "9 × 20, 30 мин", "12 × 7, 3 мины"}));
    EXPECT_EQ(окно.ДругиеПоля->currentIndex(), 2);
    EXPECT_EQ(окно.Вкладки->currentIndex(), Уровней); // the current board, with no record yet
    EXPECT_EQ(окно.Список(Уровней)->topLevelItem(0)->text(0), QStringLiteral("Побед пока нет"));
    EXPECT_FALSE(окно.СброситьButton->isEnabled());
    EXPECT_FALSE(окно.Практика->isVisibleTo(&окно));

    ОкноРекордов снова(т, Новичок, 1, false, {});
    EXPECT_EQ(снова.Вкладки->count(), Уровней + 1); // the presets' and the other boards' one
    EXPECT_EQ(снова.ДругиеПоля->count(), 2); // a current board with records is not there twice
    EXPECT_EQ(снова.Вкладки->currentIndex(), 0);
    QTreeWidget* список = снова.Список(0);
    ASSERT_EQ(список->topLevelItemCount(), 2);
    EXPECT_EQ(Строка(список, 0), (QStringList{"1", "Анна", "12,3 с", "22.12.2026"}));
    EXPECT_EQ(Строка(список, 1),
              (QStringList{"2", "\"Bob\", the builder", "15,0 с", "21.12.2026"}));
    EXPECT_FALSE(список->topLevelItem(0)->font(1).bold());
    EXPECT_TRUE(список->topLevelItem(1)->font(1).bold());
    EXPECT_TRUE(список->topLevelItem(1)->data(0, Qt::UserRole).toBool());
    EXPECT_TRUE(снова.СброситьButton->isEnabled());
    снова.Вкладки->setCurrentIndex(1); // Любитель has no record
    EXPECT_FALSE(снова.СброситьButton->isEnabled());
}

TEST(ОкноРекордовТест, FiveOtherBoardsAllReachableWithThePresetsInViewAndStillColumns) {
    Таблица т = Пример(); // 5 × 5 and 9 × 20 already
    т.Добавить(Доска{30, 24, 360}, Запись{3'599'900, Дата{2026, 12, 24}, "Долгое имя игрока"});
    т.Добавить(Доска{12, 12, 20}, Запись{40'000, Дата{2026, 2, 3}, "Ю"});
    т.Добавить(Доска{20, 10, 30}, Запись{51'200, Дата{2026, 3, 4}, "Max"});
    const Доска текущая{7, 7, 7}; // a sixth, with no record yet
    ОкноРекордов окно(т, текущая, std::nullopt, false, {});
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    QTabBar* вкладки = окно.Вкладки->tabBar();
    EXPECT_FALSE(окно.Вкладки->usesScrollButtons());
    ASSERT_TRUE(окно.ДругиеПоля);
    EXPECT_EQ(окно.ДругиеПоля->count(), 6);
    EXPECT_EQ(окно.Вкладки->currentIndex(), Уровней);
    EXPECT_EQ(окно.ДоскаВкладки(Уровней), текущая);

    std::array<int, 4> ширины{};
    for (int i = 0; i < окно.ДругиеПоля->count(); ++i) {
        окно.ДругиеПоля->setCurrentIndex(i);
        emit окно.ДругиеПоля->activated(i);
        QCoreApplication::processEvents(); // the tab bar laid out for the new name
        const int страница = окно.Вкладки->currentIndex();
        EXPECT_EQ(окно.Вкладки->tabText(страница), окно.ДругиеПоля->itemText(i));
        EXPECT_EQ(страница, Уровней);
        EXPECT_EQ(ОкноРекордов::Название(окно.ДоскаВкладки(страница)), окно.ДругиеПоля->itemText(i))
            << "every other board reachable";
        // The presets stay in view, and the whole tab bar fits: nothing to scroll.
        int видно = 0;
        for (int к = 0; к < окно.Вкладки->count(); ++к) {
            if (!окно.Вкладки->isTabVisible(к)) continue;
            ++видно;
            EXPECT_TRUE(вкладки->rect().contains(вкладки->tabRect(к)))
                << окно.Вкладки->tabText(к).toStdString();
        }
        EXPECT_EQ(видно, Уровней + 1);
        for (int к = 0; к < Уровней; ++к)
            EXPECT_TRUE(окно.Вкладки->isTabVisible(к));
        // The same column widths on every board, the shortest and the longest texts alike.
        QHeaderView* шапка = окно.Список(страница)->header();
        for (int колонка : {0, 2, 3}) {
            if (i == 0) ширины[колонка] = шапка->sectionSize(колонка);
            EXPECT_EQ(шапка->sectionSize(колонка), ширины[колонка]) << "column " << колонка;
        }
    }
    // The presets' tabs the same again, and a preset's choice keeps the other board's tab.
    окно.Вкладки->setCurrentIndex(0);
    EXPECT_EQ(окно.Список(0)->header()->sectionSize(2), ширины[2]);
    EXPECT_TRUE(окно.Вкладки->isTabVisible(Уровней));
    // The widest time fits its column.
    const int страница = ВкладкаДоски(окно, Доска{30, 24, 360});
    ASSERT_EQ(страница, Уровней);
    QTreeWidget* долгий = окно.Список(страница);
    EXPECT_LE(долгий->fontMetrics().horizontalAdvance(долгий->topLevelItem(0)->text(2)),
              долгий->header()->sectionSize(2));
}

// The largest records.ini the game reads (1 MiB: a board with one win in each 30 bytes) beside
// a statistics.ini of other boards: the window builds the pages it shows, not one a board.
TEST(ОкноРекордовТест, TheLargestFilesOpenAtOnceAndEveryBoardStaysReachable) {
    Таблица т;
    std::size_t байт = Рекорды::Текст(т).size();
    Доска последняя;
    for (int ш = 1; ш <= 106 && байт < Рекорды::НаибольшийРазмер - 64; ++ш)
        for (int в = 1; в <= 103 && байт < Рекорды::НаибольшийРазмер - 64; ++в)
            for (int м = 0; м < 5 && байт < Рекорды::НаибольшийРазмер - 64; ++м) {
                последняя = Доска{ш, в, м};
                т.Добавить(последняя, Запись{1000 + м, Дата{2026, 1, 1}, {}, 7});
                байт += Рекорды::СтрокаЗаголовка(последняя).size() + 18;
            }
    Статистика::Таблица статистика;
    for (int в = 1; в <= 90; ++в)
        for (int м = 10; м < 100; ++м)
            статистика.Учесть({Доска{106, в, м}, true, 1000});
    ASSERT_GT(т.Доски().size(), 30'000u);
    const auto было = std::chrono::steady_clock::now();
    ОкноРекордов окно(т, Новичок, std::nullopt, false, {}, nullptr, {&статистика, {}, {}},
                      [](const Доска&, std::uint64_t) {});
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    const auto прошло = std::chrono::steady_clock::now() - было;
    // A bound the sanitizer build keeps too: a page a board took a minute here.
    EXPECT_LT(прошло, std::chrono::seconds(3));
    EXPECT_EQ(окно.Вкладки->count(), Уровней + 1);
    EXPECT_EQ(окно.ДругиеПоля->count(), static_cast<int>(т.Доски().size() + 90 * 90));
    // The last of them, and a board of statistics only, each on the other boards' tab.
    for (const Доска д : {последняя, Доска{106, 90, 99}}) {
        ASSERT_EQ(ВкладкаДоски(окно, д), Уровней);
        EXPECT_EQ(окно.ДоскаВкладки(Уровней), д);
    }
    EXPECT_TRUE(окно.СтатистикаПоля(Уровней)->text().contains(QStringLiteral("Сыграно: 1")));
    EXPECT_TRUE(окно.СброситьButton->isEnabled());
}

TEST(ОкноРекордовТест, AResetAsksFirstThenClearsOnlyTheShownBoardAndSaves) {
    Таблица т = Пример();
    int сохранений = 0;
    ОкноРекордов окно(т, Новичок, std::nullopt, false, [&](const Доска& д) {
        т.Сбросить(д); // as the book does it, on the file
        ++сохранений;
    });
    QString вопрос;
    bool ответ = false;
    окно.подтвердить = [&](const QString& в) {
        вопрос = в;
        return ответ;
    };
    EXPECT_TRUE(окно.Список(0)->accessibleDescription().isEmpty()) << "it has its rows to read";
    QTest::mouseClick(окно.СброситьButton, Qt::LeftButton);
    EXPECT_EQ(вопрос, QStringLiteral("Сбросить рекорды поля «Новичок»?"));
    EXPECT_EQ(т.Записи(Новичок).size(), 2u);
    EXPECT_EQ(сохранений, 0);

    ответ = true;
    QTest::mouseClick(окно.СброситьButton, Qt::LeftButton);
    EXPECT_TRUE(т.Записи(Новичок).empty());
    EXPECT_EQ(т.Записи(Доска{9, 20, 30}).size(), 1u);
    EXPECT_EQ(сохранений, 1);
    EXPECT_EQ(окно.Список(0)->topLevelItem(0)->text(0), QStringLiteral("Побед пока нет"));
    // Its greyed row is never current: the list itself says so to a screen reader.
    EXPECT_EQ(окно.Список(0)->accessibleDescription(), QStringLiteral("Побед пока нет"));
    EXPECT_FALSE(окно.СброситьButton->isEnabled());
}

TEST(ОкноРекордовТест, ASeedRunSaysItsGamesDoNotCount) {
    Таблица т;
    ОкноРекордов окно(т, Новичок, std::nullopt, true, {});
    EXPECT_TRUE(окно.Практика->isVisibleTo(&окно));
    EXPECT_EQ(окно.Практика->text(), QStringLiteral("Игры с --seed не входят в рекорды"));
}

TEST(ОкноРекордовТест, EnterAndEscapeBothCloseTheModalWindow) {
    Сторож сторож;
    Таблица т = Пример();
    for (const auto клавиша : {Qt::Key_Return, Qt::Key_Escape}) {
        bool был = false;
        QTimer::singleShot(0, [&] {
            auto* окно = dynamic_cast<ОкноРекордов*>(QApplication::activeModalWidget());
            ASSERT_NE(окно, nullptr);
            был = true;
            EXPECT_TRUE(окно->OKButton->isDefault());
            QTest::keyClick(окно, клавиша);
        });
        ОкноРекордов::Показать(т, Специалист, std::nullopt, false, {}, nullptr);
        EXPECT_TRUE(был);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(ОкноИмениТест, OffersTheNameLimitsItsLengthAndEnterOrEscapeAnswer) {
    Сторож сторож;
    struct Случай {
        Qt::Key клавиша;
        const char* набрать;
        std::optional<QString> ответ;
    };
    const QString длинное(40, QChar(u'w'));
    for (const Случай& с :
         {Случай{Qt::Key_Return, nullptr, QStringLiteral("Анна")},
          Случай{Qt::Key_Return, "Пётр, \"П\"", QStringLiteral("Пётр, \"П\"")},
          Случай{Qt::Key_Enter, "long", длинное.left(32)}, Случай{Qt::Key_Escape, "x", {}}}) {
        QString надпись;
        QTimer::singleShot(0, [&] {
            auto* окно = dynamic_cast<ОкноИмени*>(QApplication::activeModalWidget());
            ASSERT_NE(окно, nullptr);
            EXPECT_EQ(окно->windowTitle(), QStringLiteral("Новый рекорд"));
            EXPECT_EQ(окно->Имя->text(), QStringLiteral("Анна"));
            EXPECT_EQ(окно->Имя->selectedText(), QStringLiteral("Анна")); // typing replaces it
            надпись = окно->Надпись->text();
            // QTest types ASCII only; Cyrillic goes in as a paste would.
            if (с.набрать && std::string_view(с.набрать) == "long")
                QTest::keyClicks(окно->Имя, длинное);
            else if (с.набрать)
                окно->Имя->insert(QString::fromUtf8(с.набрать));
            QTest::keyClick(окно->Имя, с.клавиша);
        });
        EXPECT_EQ(ОкноИмени::Спросить(QStringLiteral("Анна"), 12345, 0, nullptr), с.ответ);
        EXPECT_EQ(надпись, QStringLiteral("Время 12,3 с, место 1 из 10.\nВаше имя:"));
    }
}

// Characters, not UTF-16 units: 20 emoji (40 units) fit whole, and a paste past the limit is
// cut between characters, never inside a surrogate pair.
TEST(ОкноИмениТест, TheLimitCountsCharactersAndNeverSplitsOne) {
    const QString смайл = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, two units
    auto знаков = [](const QString& т) { return т.toUcs4().size(); };
    auto целый = [](const QString& т) {
        for (qsizetype i = 0; i < т.size(); ++i) {
            if (т[i].isHighSurrogate() && (i + 1 == т.size() || !т[i + 1].isLowSurrogate()))
                return false;
            if (т[i].isLowSurrogate() && (i == 0 || !т[i - 1].isHighSurrogate())) return false;
        }
        return true;
    };
    ОкноИмени окно(QString(), 1000, 0);
    окно.Имя->insert(смайл.repeated(20));
    EXPECT_EQ(окно.Имя->text(), смайл.repeated(20));

    окно.Имя->clear();
    окно.Имя->insert(QStringLiteral("a") + смайл.repeated(40));
    EXPECT_EQ(знаков(окно.Имя->text()), 32);
    EXPECT_TRUE(целый(окно.Имя->text()));
    EXPECT_EQ(окно.Имя->text(), QStringLiteral("a") + смайл.repeated(31));

    // Pasted in the middle: what was pasted is cut, the rest of the name stays.
    окно.Имя->setText(QStringLiteral("Анна") + смайл.repeated(26));
    окно.Имя->setCursorPosition(4);
    окно.Имя->insert(смайл.repeated(5) + QStringLiteral("xyz"));
    EXPECT_EQ(окно.Имя->text(), QStringLiteral("Анна") + смайл.repeated(2) + смайл.repeated(26));
    EXPECT_EQ(Рекорды::ОчиститьИмя(окно.Имя->text().toStdString()), окно.Имя->text().toStdString());
}

} // namespace

namespace {

// The statistics under each board's table, and what Сбросить empties of them.
struct ОкноСоСтатистикой {
    Таблица времена = Пример();
    Статистика::Таблица статистика;
    std::vector<Доска> сброшено;
    ОкноСоСтатистикой() {
        for (bool победа : {true, false, false})
            статистика.Учесть({Новичок, победа, победа ? 9412 : 0});
        статистика.Учесть({Доска{7, 3, 2}, false, 0}); // a board with games but no record
    }
    СтатистикаОкна Окна(QString практика = {}) {
        return {&статистика,
                [this](const Доска& д) {
                    сброшено.push_back(д);
                    статистика.Сбросить(д);
                },
                std::move(практика)};
    }
    static int Вкладка(ОкноРекордов& окно, const Доска& д) { return ВкладкаДоски(окно, д); }
};

TEST(ОкноРекордовСтатистика, EachBoardShowsItsGamesUnderItsTable) {
    ОкноСоСтатистикой о;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна());
    const int новичок = о.Вкладка(окно, Новичок);
    ASSERT_NE(окно.СтатистикаПоля(новичок), nullptr);
    const QString текст = окно.СтатистикаПоля(новичок)->text();
    EXPECT_TRUE(текст.contains(QStringLiteral("Сыграно: 3, выиграно: 1 (33 %)")))
        << текст.toStdString();
    EXPECT_TRUE(текст.contains(QStringLiteral("Побед подряд: 0, наибольшая серия: 1")));
    EXPECT_TRUE(текст.contains(QStringLiteral("9,4 с")));
    EXPECT_EQ(окно.СтатистикаПоля(новичок)->accessibleDescription(), текст);
    // A board with games and no record has its tab; one without either says no game yet.
    const int своя = о.Вкладка(окно, Доска{7, 3, 2});
    ASSERT_GE(своя, 0);
    EXPECT_TRUE(окно.СтатистикаПоля(своя)->text().contains(QStringLiteral("(0 %)")));
    EXPECT_TRUE(окно.СтатистикаПоля(о.Вкладка(окно, Специалист))
                    ->text()
                    .contains(QStringLiteral("Сыграно: 0, выиграно: 0 (0 %)")));
    EXPECT_TRUE(окно.Практика->isHidden());
    // Without statistics the window shows the times only.
    ОкноРекордов только(о.времена, Новичок, std::nullopt, false, {});
    EXPECT_EQ(только.СтатистикаПоля(0), nullptr);
}

TEST(ОкноРекордовСтатистика, СброситьAsksWhatToEmptyAndEmptiesOnlyThat) {
    using Что = ОкноРекордов::ЧтоСбросить;
    ОкноСоСтатистикой о;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна());
    std::vector<std::pair<bool, bool>> спрошено;
    Что ответ = Что::Ничего;
    окно.выбратьСброс = [&](const QString&, bool времена, bool статистика) {
        спрошено.emplace_back(времена, статистика);
        return ответ;
    };
    окно.СброситьButton->click(); // cancelled
    EXPECT_EQ(о.времена.Записи(Новичок).size(), 2u);
    EXPECT_TRUE(о.сброшено.empty());
    ответ = Что::Статистику;
    окно.СброситьButton->click();
    EXPECT_EQ(о.сброшено, std::vector<Доска>{Новичок});
    EXPECT_EQ(о.времена.Записи(Новичок).size(), 2u);
    EXPECT_TRUE(окно.СтатистикаПоля(о.Вкладка(окно, Новичок))
                    ->text()
                    .contains(QStringLiteral("Сыграно: 0")));
    ответ = Что::Времена;
    окно.СброситьButton->click();
    EXPECT_TRUE(о.времена.Записи(Новичок).empty());
    EXPECT_EQ(спрошено,
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}, {true, false}}));
    EXPECT_FALSE(окно.СброситьButton->isEnabled()); // nothing left on the board

    // A board of games only: both go with Всё, and the button stays usable until then.
    окно.Вкладки->setCurrentIndex(о.Вкладка(окно, Доска{7, 3, 2}));
    EXPECT_TRUE(окно.СброситьButton->isEnabled());
    ответ = Что::Всё;
    окно.СброситьButton->click();
    EXPECT_EQ(о.сброшено.back(), (Доска{7, 3, 2}));
    EXPECT_EQ(спрошено.back(), (std::pair<bool, bool>{false, true}));
}

TEST(ОкноРекордовСтатистика, TheBest3BVASecondAndTheAverageEfficiencyFollowTheCounts) {
    ОкноСоСтатистикой о;
    СтатистикаПоказателей::Таблица показатели;
    показатели.Учесть(Новичок, {42, 48}, 12'300); // 3.41/s, 88 %
    показатели.Учесть(Новичок, {30, 40}, 15'000); // 2.00/s, 75 %
    auto окна = о.Окна();
    окна.показатели = &показатели;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, окна);
    const QLabel* новичок = окно.СтатистикаПоля(о.Вкладка(окно, Новичок));
    EXPECT_TRUE(новичок->text().endsWith(
        QStringLiteral("\nЛучшая 3BV/с: 3,41, средняя эффективность: 82 %")))
        << новичок->text().toStdString();
    EXPECT_EQ(новичок->accessibleDescription(), новичок->text());
    // A board of no win with figures says none; without the table the line is not there.
    EXPECT_TRUE(окно.СтатистикаПоля(о.Вкладка(окно, Доска{7, 3, 2}))
                    ->text()
                    .endsWith(QStringLiteral("Лучшая 3BV/с: —, средняя эффективность: —")));
    ОкноРекордов без(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна());
    EXPECT_FALSE(без.СтатистикаПоля(о.Вкладка(без, Новичок))->text().contains(QStringLiteral("3BV")));
}

TEST(ОкноРекордовСтатистика, APracticeGameIsSaidSo) {
    ОкноСоСтатистикой о;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr,
                      о.Окна(QStringLiteral("практика")));
    EXPECT_FALSE(окно.Практика->isHidden());
    EXPECT_EQ(окно.Практика->text(), QStringLiteral("практика"));
}

} // namespace

namespace {

// Сыграть снова: each row's board number, and the row's board played again from the window.
struct ОкноСНомерами {
    Таблица т;
    std::vector<std::pair<Доска, std::uint64_t>> сыграно;
    ОкноСНомерами() {
        т.Добавить(Новичок, Запись{12345, Дата{2026, 12, 22}, "Анна", 6021234567});
        т.Добавить(Новичок, Запись{15000, Дата{2026, 12, 21}, "до номеров"});
        т.Добавить(Новичок, Запись{16000, Дата{2026, 12, 23}, "", 0});
        т.Добавить(Доска{9, 9, 41}, Запись{900, Дата{2026, 1, 3}, "Я", 77}); // over half mines
        т.Добавить(Доска{12, 7, 3}, Запись{700, Дата{2026, 1, 4}, "Ю", 88});
    }
    ОкноРекордов::Сыграть Сыграть() {
        return [this](const Доска& д, std::uint64_t номер) { сыграно.emplace_back(д, номер); };
    }
    static int Вкладка(ОкноРекордов& окно, const Доска& д) { return ВкладкаДоски(окно, д); }
};

// Each row's 3BV a second from its own time, and its efficiency; a row kept without figures
// shows none, one whose figure cannot be had a dash.
TEST(ОкноРекордов, EachRowShowsIts3BVASecondAndEfficiencyBesideItsTime) {
    Таблица т;
    т.Добавить(Новичок, Запись{12'300, Дата{2026, 12, 22}, "Анна", 6021234567, Показатели{42, 48}});
    т.Добавить(Новичок, Запись{15'000, Дата{2026, 12, 21}, "до показателей"});
    т.Добавить(Новичок, Запись{0, Дата{2026, 12, 23}, "", std::nullopt, Показатели{5, 0}});
    ОкноРекордов окно(т, Новичок, 0, false, {});
    QTreeWidget* список = окно.Список(0);
    EXPECT_EQ(список->headerItem()->text(5), QStringLiteral("3BV/с"));
    EXPECT_EQ(список->headerItem()->text(6), QStringLiteral("Эффективность"));
    QStringList видно;
    for (int r = 0; r < список->topLevelItemCount(); ++r)
        видно << список->topLevelItem(r)->text(1) + u'|' + список->topLevelItem(r)->text(5) + u'|' +
                     список->topLevelItem(r)->text(6);
    EXPECT_EQ(видно, (QStringList{"|—|—", "Анна|3,41|88 %", "до показателей||"}));
    // The marked row is bold in its new columns too, and they are wide enough for their text.
    EXPECT_TRUE(список->topLevelItem(0)->font(6).bold());
    const QFontMetrics метрика(список->topLevelItem(1)->font(5));
    EXPECT_GE(список->header()->sectionSize(5), метрика.horizontalAdvance(QStringLiteral("3,41")));
    // Every column is in view as the window opens: a screen reader speaks the cells shown only.
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    const int виден = список->viewport()->width();
    EXPECT_LE(список->header()->sectionPosition(6) + список->header()->sectionSize(6), виден)
        << "the efficiency column ends beyond the list's " << виден << " pixels";
}

TEST(ОкноРекордовСыгратьСнова, EachRowShowsItsNumberAndOnlyANumberedRowCanBePlayed) {
    ОкноСНомерами о;
    ОкноРекордов окно(о.т, Новичок, std::nullopt, false, {}, nullptr, {}, о.Сыграть());
    окно.show();
    QTreeWidget* список = окно.Список(0);
    EXPECT_EQ(список->headerItem()->text(4), QStringLiteral("Номер поля"));
    QStringList номера;
    for (int r = 0; r < список->topLevelItemCount(); ++r)
        номера << список->topLevelItem(r)->text(4);
    EXPECT_EQ(номера, (QStringList{"6021234567", "", "0"}));
    EXPECT_TRUE(окно.СыгратьButton->isVisible());
    EXPECT_EQ(окно.СыгратьButton->text(), QStringLiteral("Сыграть &снова"));
    EXPECT_FALSE(окно.СыгратьButton->accessibleDescription().isEmpty());

    // The fastest is chosen as the window opens; a row without a number greys the button out,
    // and a number 0 is a number.
    EXPECT_EQ(список->currentItem(), список->topLevelItem(0));
    EXPECT_TRUE(окно.СыгратьButton->isEnabled());
    список->setCurrentItem(список->topLevelItem(1));
    EXPECT_FALSE(окно.СыгратьButton->isEnabled());
    список->setCurrentItem(список->topLevelItem(2));
    EXPECT_TRUE(окно.СыгратьButton->isEnabled());
    QTest::mouseClick(окно.СыгратьButton, Qt::LeftButton);
    EXPECT_EQ(о.сыграно, (std::vector<std::pair<Доска, std::uint64_t>>{{Новичок, 0}}));
    EXPECT_EQ(окно.result(), QDialog::Accepted);

    // A board with no records, and one the size rule would change (more mines than half the
    // cells, as only a hand-written game.ini gives): nothing to play.
    окно.Вкладки->setCurrentIndex(1);
    EXPECT_FALSE(окно.СыгратьButton->isEnabled());
    о.Вкладка(окно, Доска{9, 9, 41});
    ASSERT_EQ(окно.ДоскаВкладки(окно.Вкладки->currentIndex()), (Доска{9, 9, 41}));
    EXPECT_NE(окно.Список(окно.Вкладки->currentIndex())->currentItem(), nullptr);
    EXPECT_FALSE(окно.СыгратьButton->isEnabled());
    о.Вкладка(окно, Доска{12, 7, 3});
    EXPECT_TRUE(окно.СыгратьButton->isEnabled());

    // Without a way to play (the older callers) the window is as it was: no button, no row taken.
    ОкноРекордов только(о.т, Новичок, std::nullopt, false, {});
    EXPECT_FALSE(только.СыгратьButton->isVisibleTo(&только));
    EXPECT_EQ(только.Список(0)->focusPolicy(), Qt::NoFocus);
}

// From the keyboard: Tab reaches the table and the button; the access key plays the chosen row
// on either layout: С where the layout types it, and the key of С on a Latin layout (C).
TEST(ОкноРекордовСыгратьСнова, TheKeyboardChoosesARowAndPlaysItOnEitherLayout) {
    Сторож сторож;
    ОкноСНомерами о;
    struct Случай {
        const char* описание;
        std::function<void(QWidget*)> нажать;
    };
#ifdef _WIN32
    const quint32 сканC = 0x2E; // the place of C (and С) on a PC keyboard
#else
    const quint32 сканC = 0x2E + 8; // X11 key codes are the scan codes plus 8
#endif
    const Случай случаи[] = {
        {"Alt+С", [](QWidget* w) {
             QTest::sendKeyEvent(QTest::Click, w, Qt::Key(0x0421), QStringLiteral("с"),
                                 Qt::AltModifier);
         }},
        {"Alt+C on a Latin layout", [сканC = сканC](QWidget* w) {
             QKeyEvent нажата(QEvent::KeyPress, Qt::Key_C, Qt::AltModifier, сканC, 0x43, 0,
                              QStringLiteral("c"));
             QApplication::sendEvent(w, &нажата);
         }},
    };
    for (const auto& с : случаи) {
        о.сыграно.clear();
        bool был = false;
        QTimer::singleShot(0, [&] {
            auto* окно = dynamic_cast<ОкноРекордов*>(QApplication::activeModalWidget());
            ASSERT_NE(окно, nullptr);
            был = true;
            // Tab from OK, where the window opens, reaches the table and then the button.
            QList<QWidget*> по;
            QWidget* w = окно->OKButton;
            for (int i = 0; i < 8; ++i) {
                w = w->nextInFocusChain();
                while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(окно) ||
                       !w->isEnabled())
                    w = w->nextInFocusChain();
                по << w;
            }
            EXPECT_TRUE(по.contains(окно->Список(0))) << с.описание;
            EXPECT_TRUE(по.contains(окно->СыгратьButton)) << с.описание;
            окно->Список(0)->setFocus();
            QTest::keyClick(окно->Список(0), Qt::Key_End); // the last row, number 0
            ASSERT_EQ(окно->Список(0)->currentItem(), окно->Список(0)->topLevelItem(2));
            с.нажать(окно->Список(0));
        });
        ОкноРекордов::Показать(о.т, Новичок, std::nullopt, false, {}, nullptr, {}, {},
                               о.Сыграть());
        EXPECT_TRUE(был);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << с.описание;
        EXPECT_EQ(о.сыграно, (std::vector<std::pair<Доска, std::uint64_t>>{{Новичок, 0}}))
            << с.описание;
    }
}

} // namespace

namespace {

// The boards laid without guessing, kept apart: an entry of their own among the other boards,
// each with its own times and statistics, and Сбросить empties them there only.
struct ОкноБезУгадывания : ОкноСоСтатистикой {
    Таблица безУгадывания;
    Статистика::Таблица статистикаБезУгадывания;
    std::vector<Доска> сброшеноВремён, сброшеноСтатистики;
    ОкноБезУгадывания() {
        безУгадывания.Добавить(Новичок, Запись{4200, Дата{2027, 1, 4}, "Вера", 77});
        статистикаБезУгадывания.Учесть({Новичок, true, 4200});
        статистикаБезУгадывания.Учесть({Доска{9, 9, 13}, false, 0}); // games, no record
    }
    СтатистикаОкна Окна(bool текущая) {
        auto с = ОкноСоСтатистикой::Окна();
        с.безУгадывания = {&безУгадывания, &статистикаБезУгадывания,
                           [this](const Доска& д) {
                               сброшеноВремён.push_back(д);
                               безУгадывания.Сбросить(д);
                           },
                           [this](const Доска& д) {
                               сброшеноСтатистики.push_back(д);
                               статистикаБезУгадывания.Сбросить(д);
                           },
                           текущая};
        return с;
    }
};

QStringList Другие(const ОкноРекордов& окно) {
    QStringList имена;
    for (int i = 0; окно.ДругиеПоля && i < окно.ДругиеПоля->count(); ++i)
        имена << окно.ДругиеПоля->itemText(i);
    return имена;
}

TEST(ОкноРекордовБезУгадывания, EachBoardHasItsOwnEntryWithItsOwnTimesAndStatistics) {
    ОкноБезУгадывания о;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна(false));
    // After every board of the ordinary table, in the boards' order.
    EXPECT_EQ(Другие(окно), (QStringList{"5 × 5, 1 мина", "9 × 20, 30 мин", "7 × 3, 2 мины",
                                        "8 × 8, 10 — без угадывания", "9 × 9, 13 — без угадывания"}));
    // The window opens on the ordinary board of the game in play.
    EXPECT_EQ(окно.Вкладки->currentIndex(), 0);
    EXPECT_EQ(Строка(окно.Список(0), 0).at(1), QStringLiteral("Анна"));

    ASSERT_TRUE(окно.ПоказатьДоску(Новичок, true));
    const int страница = окно.Вкладки->currentIndex();
    EXPECT_EQ(страница, Уровней);
    EXPECT_TRUE(окно.БезУгадыванияВкладки(страница));
    EXPECT_EQ(окно.Вкладки->tabText(страница), QStringLiteral("8 × 8, 10 — без угадывания"));
    EXPECT_EQ(окно.Список(страница)->accessibleName(),
              QStringLiteral("Рекорды: 8 × 8, 10 — без угадывания"));
    ASSERT_EQ(окно.Список(страница)->topLevelItemCount(), 1);
    EXPECT_EQ(Строка(окно.Список(страница), 0),
              (QStringList{"1", "Вера", "4,2 с", "04.01.2027"}));
    EXPECT_TRUE(окно.СтатистикаПоля(страница)->text().contains(
        QStringLiteral("Сыграно: 1, выиграно: 1 (100 %)")));
    // The ordinary beginner's tab keeps its own.
    EXPECT_TRUE(окно.СтатистикаПоля(0)->text().contains(QStringLiteral("Сыграно: 3, выиграно: 1")));
    EXPECT_EQ(окно.Список(0)->topLevelItemCount(), 2);

    // A board of games only there has its entry too, and says no win yet.
    ASSERT_TRUE(окно.ПоказатьДоску(Доска{9, 9, 13}, true));
    EXPECT_TRUE(окно.СтатистикаПоля(Уровней)->text().contains(QStringLiteral("(0 %)")));
    EXPECT_FALSE(окно.ПоказатьДоску(Доска{9, 9, 13})); // no such ordinary board
}

TEST(ОкноРекордовБезУгадывания, AGameLaidWithoutGuessingOpensOnItsEntryAndMarksItsWin) {
    ОкноБезУгадывания о;
    ОкноРекордов окно(о.времена, Новичок,
                      std::size_t{0}, false, {}, nullptr, о.Окна(true));
    const int страница = окно.Вкладки->currentIndex();
    ASSERT_EQ(страница, Уровней);
    EXPECT_TRUE(окно.БезУгадыванияВкладки(страница));
    EXPECT_EQ(окно.ДоскаВкладки(страница), Новичок);
    EXPECT_EQ(окно.ДругиеПоля->currentText(), QStringLiteral("8 × 8, 10 — без угадывания"));
    // The new row is marked on that page, not on the ordinary beginner's tab.
    EXPECT_TRUE(окно.Список(страница)->topLevelItem(0)->data(0, Qt::UserRole).toBool());
    EXPECT_FALSE(окно.Список(0)->topLevelItem(0)->data(0, Qt::UserRole).toBool());
    // A board laid without guessing with nothing kept yet still has its entry, empty.
    ОкноБезУгадывания пусто;
    ОкноРекордов новое(пусто.времена, Доска{10, 10, 12}, std::nullopt, false, {}, nullptr,
                       пусто.Окна(true));
    EXPECT_EQ(новое.ДругиеПоля->currentText(), QStringLiteral("10 × 10, 12 — без угадывания"));
    EXPECT_EQ(новое.Список(новое.Вкладки->currentIndex())->topLevelItem(0)->text(0),
              QStringLiteral("Побед пока нет"));
}

TEST(ОкноРекордовБезУгадывания, СброситьEmptiesTheEntrysOwnTablesOnly) {
    using Что = ОкноРекордов::ЧтоСбросить;
    ОкноБезУгадывания о;
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна(true));
    QString вопрос;
    окно.выбратьСброс = [&](const QString& в, bool, bool) {
        вопрос = в;
        return Что::Всё;
    };
    окно.СброситьButton->click();
    EXPECT_EQ(вопрос, QStringLiteral("Что сбросить на поле «8 × 8, 10 — без угадывания»?"));
    EXPECT_EQ(о.сброшеноВремён, std::vector<Доска>{Новичок});
    EXPECT_EQ(о.сброшеноСтатистики, std::vector<Доска>{Новичок});
    EXPECT_TRUE(о.безУгадывания.Записи(Новичок).empty());
    // The ordinary beginner's board keeps its times and games.
    EXPECT_TRUE(о.сброшено.empty());
    EXPECT_EQ(о.времена.Записи(Новичок).size(), 2u);
    EXPECT_EQ(о.статистика.Счёт(Новичок).сыграно, 3);
}

// A player who never played a board laid without guessing sees the window as before.
TEST(ОкноРекордовБезУгадывания, EmptyTablesAddNoEntry) {
    ОкноСоСтатистикой о;
    ОкноРекордов прежнее(о.времена, Новичок, std::nullopt, false, {}, nullptr, о.Окна());
    Таблица пустая;
    Статистика::Таблица пустаяСтатистика;
    auto с = о.Окна();
    с.безУгадывания = {&пустая, &пустаяСтатистика, {}, {}, false};
    ОкноРекордов окно(о.времена, Новичок, std::nullopt, false, {}, nullptr, с);
    EXPECT_EQ(Другие(окно), Другие(прежнее));
    EXPECT_EQ(окно.Вкладки->count(), прежнее.Вкладки->count());
    for (int i = 0; i < окно.Вкладки->count(); ++i)
        EXPECT_EQ(окно.Вкладки->tabText(i), прежнее.Вкладки->tabText(i));
}

} // namespace
