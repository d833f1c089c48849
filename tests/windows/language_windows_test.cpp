// Every window in the language the desktop asks for: the texts a player reads, gathered from
// the widgets of the real windows. Run once per locale (tests/windows/CMakeLists.txt), which
// says in MIRVAK_EXPECT_LANGUAGE what the windows must speak.
#include "core/random.h"
#include "platform/records.h"
#include "sound/sound_dialog.h"
#include "windows/about_box.h"
#include "windows/field_size_dialog.h"
#include "windows/help_window.h"
#include "windows/language.h"
#include "windows/main_window.h"
#include "windows/records_window.h"
#include "windows/victory_window.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

// What a player reads, each text with the place it stands in ("Form1/menu &Игра      ").
using Тексты = std::map<QString, QString>;

// An empty text is left out, yet its place number is already spent, since the caller builds `где`
// before the call. A text that a translation turns empty therefore loses its own key and shifts no
// other, and the locale test can name it. `emplace` keeps the first text if a key comes twice.
void Добавить(Тексты& т, const QString& где, const QString& текст) {
    if (!текст.isEmpty()) т.emplace(где, текст);
}

// Walks the widgets in a fixed order, kind by kind, and keys each text by window, kind and number.
// Two builds of the same window give the same keys whatever the language, which is what lets the
// Russian and the translated texts be compared place by place.
Тексты ТекстыОкна(const QString& имя, QWidget* окно) {
    Тексты т;
    Добавить(т, имя + "/title", окно->windowTitle());
    int n = 0;
    // One counter serves all the kinds: a window with two labels and a button gives label0,
    // label1, button2. A widget added in one language only would renumber everything after it.
    const auto место = [&](const char* вид) { return имя + "/" + вид + QString::number(n++); };
    for (auto* л : окно->findChildren<QLabel*>())
        Добавить(т, место("label"), л->text());
    for (auto* к : окно->findChildren<QAbstractButton*>())
        Добавить(т, место("button"), к->text());
    for (auto* г : окно->findChildren<QGroupBox*>())
        Добавить(т, место("group"), г->title());
    for (auto* в : окно->findChildren<QTabWidget*>())
        for (int i = 0; i < в->count(); ++i)
            Добавить(т, место("tab"), в->tabText(i));
    // A page of rich text: the Russian letters its keys are named by on a Russian layout are
    // the layout's own, in either language.
    for (auto* б : окно->findChildren<QTextBrowser*>())
        Добавить(
            т, место("page"),
            б->toPlainText().remove(QRegularExpression(
                QStringLiteral("\\b[АЗЬ]\\b"), QRegularExpression::UseUnicodePropertiesOption)));
    // The headers come first, then the cells row by row. Only top-level rows are read; a row
    // nested under another would not be gathered.
    for (auto* с : окно->findChildren<QTreeWidget*>()) {
        for (int i = 0; i < с->columnCount(); ++i)
            Добавить(т, место("column"), с->headerItem()->text(i));
        for (int i = 0; i < с->topLevelItemCount(); ++i)
            for (int к = 0; к < с->columnCount(); ++к)
                Добавить(т, место("cell"), с->topLevelItem(i)->text(к));
    }
    // The menus as the menu bar holds them (not its overflow menu, which differs with the width).
    std::function<void(const QList<QAction*>&)> меню = [&](const QList<QAction*>& пункты) {
        for (auto* a : пункты) {
            // A separator has no text, so it adds nothing, but it still takes a number.
            Добавить(т, место("item"), a->text());
            // A submenu is read straight after the item that opens it. The lambda calls itself
            // through the `std::function`, captured by reference, hence the spelled-out type.
            if (a->menu()) меню(a->menu()->actions());
        }
    };
    // The cast gives null for a dialog, so only a main window adds menu texts.
    if (auto* главное = qobject_cast<QMainWindow*>(окно)) меню(главное->menuBar()->actions());
    return т;
}

// Each window of the game, built afresh while `показать` looks at it.
struct Окна {
    Игра игра;
    // The same seed for each `Окна`, so that the two passes of the locale test start alike.
    ГенераторСлучайных случайные{7};
    Рекорды::Таблица рекорды;

    // The time, date and name are fixed, so texts gathered in two passes can differ by the
    // language alone. The game keeps a pointer to the generator beside it, so an `Окна` must not
    // be copied or moved: the copy's game would point into the old object.
    Окна() {
        игра.случайные = &случайные;
        игра.Секунды = 57;
        рекорды.Добавить({8, 8, 10}, Рекорды::Запись{12345, Рекорды::Дата{2026, 12, 22}, "Анна"});
    }

    // The windows are built inside the call, so they take their texts from whatever translation is
    // installed by then; install it first. Each is shown before `показать` gets it, because the
    // fit check passes over invisible widgets. The reference is good only during that call.
    void ДляКаждого(const std::function<void(const QString&, QWidget&)>& показать) {
        auto вид = [&](const QString& имя, QWidget& окно) {
            окно.show();
            // An expectation, not an assertion: a window that is not exposed in time is reported
            // by name, and the rest are still looked at.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&окно)) << имя.toStdString();
            показать(имя, окно);
            окно.close();
        };
        {
            // The block ends the form's life, and that of its settings, before the dialogs are
            // built. The game itself is shared with the dialogs that follow.
            ХранилищеНастроек настройки;
            настройки.загрузить = [](Игра& и) { и.Ширина = и.Высота = 8, и.ЧислоМин = 10; };
            Form1 форма(игра, {}, настройки, QImage(24, 22, QImage::Format_RGB32));
            форма.Form_Load();
            вид("Form1", форма);
        }
        Dialog размер(игра);
        вид("Dialog", размер);
        КонецИгры победа(игра);
        вид("КонецИгры", победа);
        НастройкаЗвука звук(игра);
        вид("НастройкаЗвука", звук);
        about о;
        вид("about", о);
        ОкноРекордов таблица(рекорды, {8, 8, 10}, 0, true, {});
        вид("ОкноРекордов", таблица);
        // A size nobody has won on, to reach the texts of an empty table. The suffix in the
        // window's name keeps its keys apart from those of the full table; under equal keys one of
        // the two texts would be dropped unseen.
        Рекорды::Таблица пусто;
        ОкноРекордов безПобед(пусто, {9, 9, 12}, std::nullopt, false, {});
        вид("ОкноРекордов (no wins)", безПобед);
        // The boards laid without guessing, an entry of their own, opened on.
        Рекорды::Таблица безУгадывания = рекорды;
        СтатистикаОкна отдельно;
        // The structure holds a pointer to the table, which is declared earlier and so outlives
        // the window that is given it.
        отдельно.безУгадывания = {&безУгадывания, nullptr, {}, {}, true};
        ОкноРекордов сОтдельными(рекорды, {8, 8, 10}, 0, false, {}, nullptr, отдельно);
        вид("ОкноРекордов (no guessing)", сОтдельными);
        ОкноИмени имя(QStringLiteral("Анна"), 12345, 0);
        вид("ОкноИмени", имя);
        ОкноСправки справка(QStringLiteral("/tmp/mirvak"));
        вид("ОкноСправки", справка);
    }

    Тексты Все() {
        Тексты т;
        // `merge` moves over only the keys not yet present, so nothing is lost as long as each
        // window is shown under a name of its own.
        ДляКаждого([&](const QString& имя, QWidget& окно) { т.merge(ТекстыОкна(имя, &окно)); });
        return т;
    }
};

bool ЕстьКириллица(const QString& текст) {
    // The range is the Cyrillic block, Ё (0401) and ё (0451) included, which lie outside the run
    // from А to я. One such letter is enough.
    for (QChar c : текст)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// The record's own name is the player's, in whatever script it was typed.
bool ИмяИгрока(const QString& текст) {
    // The whole text must be the name. A sentence with the name in it still counts as untranslated
    // if it has Cyrillic letters.
    return текст == QStringLiteral("Анна");
}

QString Язык() {
    // Unset and set to nothing look the same here, and both skip the test.
    return qEnvironmentVariable("MIRVAK_EXPECT_LANGUAGE");
}

TEST(ЯзыкСистемы, ОкнаГоворятНаЯзыкеЛокали) {
    if (Язык().isEmpty()) GTEST_SKIP() << "run by the locale tests, which set the language";
    // Gathered before any translation is installed: these are the source texts, and the yardstick
    // for the second pass.
    const Тексты исходные = Окна().Все();
    Переводы переводы = Переводы::ДляСистемы();
    переводы.Установить();
    const Тексты тексты = Окна().Все();
    // Finds the places that lost their text, and names each one. Places that are new in the second
    // pass do not show here, only in the count below.
    for (const auto& [где, текст] : исходные)
        EXPECT_TRUE(тексты.count(где))
            << где.toStdString() << " lost its text " << текст.toStdString();
    // With each earlier key found again, equal counts mean the same set of keys, so the lookups by
    // key below find their texts.
    ASSERT_EQ(тексты.size(), исходные.size());
    if (Язык() == "ru") {
        // Russian, C, or a language without a translation: every text exactly as written.
        EXPECT_FALSE(переводы.ЕстьПеревод());
        for (const auto& [где, текст] : исходные)
            EXPECT_EQ(тексты.at(где), текст) << где.toStdString();
        EXPECT_EQ(тексты.at("Form1/title"), QStringLiteral("Мирвак"));
        return;
    }
    ASSERT_TRUE(переводы.ЕстьПеревод());
    EXPECT_EQ(переводы.Язык(), Язык());
    for (const auto& [где, текст] : тексты)
        EXPECT_TRUE(!ЕстьКириллица(текст) || ИмяИгрока(текст))
            << где.toStdString() << ": " << текст.toStdString();
    EXPECT_EQ(тексты.at("Form1/title"), QStringLiteral("Mirvak"));
    // English punctuation: no blank before !, ?, : or ; as the Russian title has one.
    static const QRegularExpression пробелПередЗнаком(QStringLiteral(" [!?:;]"));
    for (const auto& [где, текст] : тексты)
        EXPECT_FALSE(текст.contains(пробелПередЗнаком))
            << где.toStdString() << ": " << текст.toStdString();
    EXPECT_EQ(тексты.at("КонецИгры/title"), QStringLiteral("Congratulations!!!"));
}

// Qt's own buttons speak the game's language when that came from the desktop, in Qt's own
// translation; otherwise (C, or a language the game has no translation for) Qt's English.
TEST(ЯзыкСистемы, КнопкиQtНаЯзыкеЛокали) {
    // Unset and empty differ here: unset skips the test, while empty means that Qt's own English
    // is expected.
    if (!qEnvironmentVariableIsSet("MIRVAK_EXPECT_QT_LANGUAGE"))
        GTEST_SKIP() << "run by the locale tests, which set the language";
    const QString язык = qEnvironmentVariable("MIRVAK_EXPECT_QT_LANGUAGE");
    Переводы переводы = Переводы::ДляСистемы();
    переводы.Установить();
    // Built after the translation is installed, since the box takes the texts of its standard
    // buttons as they are created.
    QMessageBox окно(QMessageBox::Question, QString(), QString(),
                     QMessageBox::Yes | QMessageBox::Cancel);
    const QString да = окно.button(QMessageBox::Yes)->text();
    const QString отмена = окно.button(QMessageBox::Cancel)->text();
    // Each entry serves twice: as the source text to look up, ampersand included, and as the
    // expected text if no translation replaces it.
    QString ждём[2] = {QStringLiteral("&Yes"), QStringLiteral("Cancel")};
    if (!язык.isEmpty()) {
        const QString файл = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_") + язык + QStringLiteral(".qm");
        // This translator is only asked, not installed, so the expected texts come from Qt's file
        // directly and not by way of the game's own loading.
        QTranslator qt;
        ASSERT_TRUE(qt.load(файл)) << файл.toStdString()
                                   << " is missing (Debian: qt6-translations-l10n)";
        for (QString& текст : ждём) {
            const QString перевод = qt.translate("QPlatformTheme", текст.toUtf8().constData());
            // An empty answer means the file has no such text, and the English stays.
            if (!перевод.isEmpty()) текст = перевод;
        }
    }
    // Without this, a file lacking the text would leave English on both sides, and the comparison
    // would pass with nothing translated.
    if (язык == "ru") {
        EXPECT_EQ(ждём[1], QStringLiteral("Отмена"));
    }
    EXPECT_EQ(да, ждём[0]);
    EXPECT_EQ(отмена, ждём[1]);
}

// The letter after '&' in small letters, or nothing.
QChar Клавиша(const QString& текст) {
    // Stops one short of the end, so an '&' as the last character marks nothing and the next
    // character can be read without a check.
    for (qsizetype i = 0; i + 1 < текст.size(); ++i) {
        if (текст[i] != '&') continue;
        // A doubled '&' stands for the character itself, so both are stepped over: "A && &B" gives
        // b, not '&'.
        if (текст[i + 1] == '&') {
            ++i;
            continue;
        }
        return текст[i + 1].toLower();
    }
    return {};
}

// Access keys that two items share, within one menu or one window's controls.
QStringList Повторы(const QString& где, const QStringList& тексты) {
    std::map<QChar, QString> занято;
    QStringList повторы;
    for (const QString& т : тексты) {
        const QChar к = Клавиша(т);
        if (к.isNull()) continue;
        // `emplace` leaves the first owner of a letter in place, so a third item with that letter
        // is again paired with the first. "&Open" and "&Options" give one line, both under o.
        if (const auto [место, новая] = занято.emplace(к, т); !новая)
            повторы << где + ": " + место->second + " / " + т;
    }
    return повторы;
}

// The width the text itself needs inside a control of fixed size, or 0 for a control that
// the window's layout sizes.
QStringList НеПомещаются(const QString& имя, QWidget& окно) {
    // One line for each control whose text is cut, none if all fit. The window must be on the
    // screen when this is called.
    QStringList итог;
    for (auto* w : окно.findChildren<QWidget*>()) {
        // A control whose parent has a layout gets its size from the layout, and one on a hidden
        // page is not visible; neither is measured.
        if (!w->isVisible() || (w->parentWidget() && w->parentWidget()->layout())) continue;
        const auto сказать = [&](const QString& текст, int нужно, int есть) {
            итог << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                        .arg(имя, текст)
                        .arg(нужно)
                        .arg(есть);
        };
        if (auto* л = qobject_cast<QLabel*>(w); л && !л->text().isEmpty() && л->pixmap().isNull()) {
            // A wrapped label runs out of height, not width: the height its text takes at the
            // present width is compared with the height it has.
            if (л->wordWrap()) {
                const int нужно = л->heightForWidth(л->width());
                if (нужно > л->height()) сказать(л->text(), нужно, л->height());
            } else {
                const int нужно =
                    л->fontMetrics().horizontalAdvance(QString(л->text()).remove('&'));
                // Compared with the room inside the frame and margins, which may be less than the
                // label's width.
                if (нужно > л->contentsRect().width())
                    сказать(л->text(), нужно, л->contentsRect().width());
            }
        } else if (auto* р = qobject_cast<QRadioButton*>(w)) {
            // The hint counts the round mark as well as the text. This branch has to come before
            // that of the buttons, since a radio button is one too.
            if (р->sizeHint().width() > р->width())
                сказать(р->text(), р->sizeHint().width(), р->width());
        } else if (auto* к = qobject_cast<QAbstractButton*>(w); к && !к->text().isEmpty()) {
            // A push button's frame and a little room on either side of the text.
            const int нужно =
                к->fontMetrics().horizontalAdvance(QString(к->text()).remove('&')) + 8;
            // A text 60 px wide needs 68, so a button 67 px wide is reported.
            if (нужно > к->width()) сказать(к->text(), нужно, к->width());
        }
    }
    return итог;
}

TEST(АнглийскийПеревод, ТекстыПомещаютсяАКлавишиНеПовторяются) {
    Переводы переводы = Переводы::ДляЯзыка(QStringLiteral("en"), false);
    ASSERT_TRUE(переводы.ЕстьПеревод());
    переводы.Установить();
    // Faults from all the windows are collected and checked once at the end, so one run lists
    // every one found.
    QStringList изъяны;
    Окна().ДляКаждого([&](const QString& имя, QWidget& окно) {
        изъяны << НеПомещаются(имя, окно);
        // Labels and buttons go into one list because they share the window's access keys: a
        // letter on a label clashes with the same letter on a button.
        QStringList подписи;
        for (auto* л : окно.findChildren<QLabel*>())
            подписи << л->text();
        for (auto* к : окно.findChildren<QAbstractButton*>())
            подписи << к->text();
        изъяны << Повторы(имя, подписи);
        if (auto* главное = qobject_cast<QMainWindow*>(&окно)) {
            QStringList меню;
            for (auto* a : главное->menuBar()->actions())
                меню << a->text();
            изъяны << Повторы(имя + " menu bar", меню);
            // Each menu is checked as a list of its own, submenus apart, so a letter may occur
            // again one level down without being a fault.
            std::function<void(QMenu*)> проверить = [&](QMenu* м) {
                QStringList пункты;
                for (auto* a : м->actions()) {
                    пункты << a->text();
                    if (a->menu()) проверить(a->menu());
                }
                изъяны << Повторы(имя + " menu " + м->title(), пункты);
            };
            for (auto* a : главное->menuBar()->actions())
                if (a->menu()) проверить(a->menu());
        }
    });
    EXPECT_TRUE(изъяны.isEmpty()) << изъяны.join('\n').toStdString();
}

TEST(АнглийскийПеревод, ИменаМенюИИгры) {
    Переводы переводы = Переводы::ДляЯзыка(QStringLiteral("en"), false);
    переводы.Установить();
    ХранилищеНастроек настройки;
    Игра игра;
    Form1 форма(игра, {}, настройки, QImage(24, 22, QImage::Format_RGB32));
    const auto меню = форма.menuBar()->actions();
    // Asserted, since the two lines below index the list.
    ASSERT_EQ(меню.size(), 2);
    EXPECT_EQ(меню[0]->text(), QStringLiteral("&Game"));
    EXPECT_EQ(меню[1]->text(), QStringLiteral("&Help"));
    // The item is found by its name in the code, which stays Russian; only its text is translated.
    EXPECT_EQ(форма.Пункт(QStringLiteral("ОПрограмме"))->text(), QStringLiteral("&About Mirvak"));
    EXPECT_EQ(форма.windowTitle(), QStringLiteral("Mirvak"));
    about о;
    EXPECT_EQ(о.windowTitle(), QStringLiteral("About 'Mirvak'"));
    // The same texts without the translation: the source, untouched.
}

TEST(АнглийскийПеревод, ТекстыБезПриложенияДляКоманднойСтроки) {
    // Neither object is installed; each is asked directly, so two languages can be used side by
    // side.
    const Переводы en = Переводы::ДляЯзыка(QStringLiteral("en"), false);
    const Переводы ru = Переводы::ДляЯзыка(QStringLiteral("ru"), false);
    EXPECT_EQ(en.Перевести("КоманднаяСтрока", "Мирвак %1"), QStringLiteral("Mirvak %1"));
    EXPECT_EQ(ru.Перевести("КоманднаяСтрока", "Мирвак %1"), QStringLiteral("Мирвак %1"));
    // A text without a translation stays as written.
    EXPECT_EQ(en.Перевести("КоманднаяСтрока", "нет такого"), QStringLiteral("нет такого"));
    // The context, the pattern and its values are kept apart. The pattern is looked up with its %1
    // and %2 still in it, and the values go in afterwards, so the path and the error name come out
    // the same in both languages.
    const Сообщение ошибка{"Файлы", "не удалось записать %1: %2", {"/x/game.ini", "ENOSPC"}};
    EXPECT_EQ(en.Перевести(ошибка), QStringLiteral("could not write /x/game.ini: ENOSPC"));
    EXPECT_EQ(ru.Перевести(ошибка), QStringLiteral("не удалось записать /x/game.ini: ENOSPC"));
    EXPECT_TRUE(Переводы::Доступные().contains(QStringLiteral("en")));
    // The board of the day's line, and what its file says on standard error.
    const Сообщение день{"СтрокаСообщений",
                         "Поле дня %1, %2: номер %3, лучшее время дня %4 — ваше",
                         {"2027-01-04", "Beginner", "934763099", "9.4 s"}};
    // The values stand as given: the level and the time are already English here, and only the
    // words around them are translated.
    EXPECT_EQ(en.Перевести(день), QStringLiteral("Board of the day 2027-01-04, Beginner: number "
                                                 "934763099, the day's best time 9.4 s — yours"));
    const Сообщение старые{"Файлы",
                           "%1: чтобы файл не стал больше %2 КиБ, убраны самые старые дни (%3)",
                           {"/x/board-of-the-day.ini", "1024", "2"}};
    EXPECT_EQ(en.Перевести(старые),
              QStringLiteral("/x/board-of-the-day.ini: so that the file stays within 1024 KiB, "
                             "the oldest days were removed (2)"));
}

TEST(АнглийскийПеревод, ПоляБезУгадыванияВРекордах) {
    // Must be installed before the name is asked for: the function is static and is handed no
    // translation.
    Переводы переводы = Переводы::ДляЯзыка(QStringLiteral("en"), false);
    переводы.Установить();
    EXPECT_EQ(ОкноРекордов::НазваниеБезУгадывания({8, 8, 10}),
              QStringLiteral("8 × 8, 10 — no guessing"));
}

} // namespace
