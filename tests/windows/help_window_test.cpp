// Как играть: opened by F1 and the Справка menu, every key and option on a page that scrolls,
// the files' folder, and its text for assistive technology.
#include "core/options.h"
#include "core/random.h"
#include "tests/support/fixtures.h"
#include "windows/help_window.h"
#include "windows/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Окно {
    Игра игра;
    ГенераторСлучайных случайные{3};
    int открыто = 0;
    QString текст; // the page the stand-in saw
    std::unique_ptr<Form1> форма;

    Окно() {
        игра.случайные = &случайные;
        МодальныеОкна окна;
        окна.справка = [this](QWidget* родитель) {
            ++открыто;
            ОкноСправки справка(QStringLiteral("/home/игрок/.config/mirvak"), родитель);
            текст = справка.Текст->toPlainText();
        };
        ХранилищеНастроек хранилище;
        хранилище.загрузить = НовичокБезЗвука;
        форма =
            std::make_unique<Form1>(игра, окна, хранилище, QImage(24, 22, QImage::Format_RGB32));
        форма->Form_Load();
        форма->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(форма.get()));
    }
};

TEST(ОкноСправкиТест, F1ИПунктМенюСправкаОткрываютЕё) {
    Окно о;
    QAction* пункт = о.форма->Пункт("КакИграть");
    ASSERT_TRUE(пункт);
    QMenu* справка = о.форма->menuBar()->actions().back()->menu();
    ASSERT_TRUE(справка);
    EXPECT_TRUE(справка->actions().contains(пункт)) << "in the Справка menu";
    EXPECT_EQ(пункт->text().remove('&'), "Как играть");
    QTest::keyClick(о.форма.get(), Qt::Key_F1);
    EXPECT_EQ(о.открыто, 1);
    пункт->trigger();
    EXPECT_EQ(о.открыто, 2);
    // The keys of the menus, read from the window itself; the options; the files.
    for (const char* нужно :
         {"F2", "Новая игра", "P", "Пауза", "M", "Без звука", "Ctrl+Q", "Выход", "F1", "Как играть",
          "Пробел", "Enter", "Home / End", "Page Up / Page Down", "Левая кнопка", "Правая кнопка",
          "game.ini", "options.ini", "records.ini", "Ctrl+Z", "Отменить ход",
          "«Поле дня»", "сегодняшней даты", "«Разбор партии»"})
        EXPECT_TRUE(о.текст.contains(QString::fromUtf8(нужно))) << нужно;
    // The folder as the player's system writes it (back slashes on Windows).
    EXPECT_TRUE(
        о.текст.contains(QDir::toNativeSeparators(QStringLiteral("/home/игрок/.config/mirvak"))));
    for (const auto& п : ТаблицаПараметров) {
        QString имя = QString::fromUtf8(п.подпись);
        имя.remove('&');
        EXPECT_TRUE(о.текст.contains(имя)) << имя.toStdString();
        EXPECT_TRUE(о.текст.contains(QString::fromUtf8(п.справка))) << имя.toStdString();
    }
}

TEST(ОкноСправкиТест, ПрокручиваетсяЗакрываетсяИЧитается) {
    QWidget родитель;
    ОкноСправки окно(QStringLiteral("/tmp/mirvak"), &родитель);
    окно.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&окно));
    EXPECT_EQ(окно.windowTitle(), "Как играть");
    QScrollBar* полоса = окно.Текст->verticalScrollBar();
    EXPECT_GT(полоса->maximum(), 0) << "longer than the window: it scrolls";
    EXPECT_TRUE(окно.Текст->isReadOnly());
    // The keyboard scrolls it.
    QTest::keyClick(окно.Текст, Qt::Key_PageDown);
    EXPECT_GT(полоса->value(), 0);
    // Its text and its name reach assistive technology.
    QAccessibleInterface* доступ = QAccessible::queryAccessibleInterface(окно.Текст);
    ASSERT_TRUE(доступ);
    EXPECT_EQ(доступ->text(QAccessible::Name), "Как играть");
    ASSERT_TRUE(доступ->textInterface());
    EXPECT_TRUE(доступ->textInterface()
                    ->text(0, доступ->textInterface()->characterCount())
                    .contains("records.ini"));
    // Escape and Enter close it, as OK does.
    for (auto клавиша : {Qt::Key_Escape, Qt::Key_Return}) {
        ОкноСправки ещё(QStringLiteral("/tmp/mirvak"), &родитель);
        QTimer::singleShot(0, &ещё, [&] { QTest::keyClick(&ещё, клавиша); });
        QTimer::singleShot(3000, &ещё, [&] { ещё.done(99); });
        EXPECT_NE(ещё.exec(), 99) << "closed by the key " << клавиша;
    }
}

} // namespace
