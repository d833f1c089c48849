// What the game says of itself outside its windows (the manual page, --help, the store's
// listing) names what the help window names: every key, option, file and level of the tables.
#include "core/levels.h"
#include "core/options.h"
#include "platform/command_line.h"
#include "tests/support/fixtures.h"
#include "windows/help_window.h"
#include "windows/language.h"
#include "windows/main_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

#ifdef MIRVAK_PAGES_DIR
// A page as the build wrote it from its template.
QString Страница(const char* имя) {
    QFile f(QStringLiteral(MIRVAK_PAGES_DIR "/") + QString::fromUtf8(имя));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << имя;
    return QString::fromUtf8(f.readAll());
}

QString Без(QString текст) {
    return текст.remove(QLatin1Char('&')).replace(QStringLiteral("…"), QString()).trimmed();
}

#endif

// A key of the help window may be several: "P or Pause", "Home / End".
QStringList Части(const QString& клавиша, const QString& или) {
    QStringList части;
    for (const QString& ч : клавиша.split(или))
        for (const QString& к : ч.split(QStringLiteral(" / ")))
            части << к.trimmed();
    return части;
}

#ifdef MIRVAK_PAGES_DIR
// A line of roff as it reads: a font macro's arguments (quoted or not) as one text, joined
// with spaces by .B and .I and without by the alternating ones (.BR, .IR, ...).
QString Текст(QString строка) {
    строка.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const auto макро = QRegularExpression(QStringLiteral("^\\.([BIR]{1,2}) (.*)$")).match(строка);
    if (!макро.hasMatch()) return строка;
    QStringList части;
    auto все = QRegularExpression(QStringLiteral("\"([^\"]*)\"|(\\S+)")).globalMatch(макро.captured(2));
    while (все.hasNext()) {
        const auto ч = все.next();
        части << (ч.capturedStart(1) >= 0 ? ч.captured(1) : ч.captured(2));
    }
    return части.join(макро.captured(1).size() == 1 ? QStringLiteral(" ") : QString());
}

// The manual page by its sections: each .TP entry's label (roff macros and quotes taken off)
// with the text below it.
struct Разделы {
    struct Пункт {
        QString метка, текст;
    };
    std::map<QString, std::vector<Пункт>> разделы;

    explicit Разделы(const QString& roff) {
        QString раздел;
        bool метка = false;
        for (QString строка : roff.split(QLatin1Char('\n'))) {
            if (строка.startsWith(QStringLiteral(".SH "))) {
                раздел = строка.mid(4).remove(QLatin1Char('"'));
                continue;
            }
            if (строка == QStringLiteral(".TP")) {
                метка = true;
                continue;
            }
            строка = Текст(строка);
            auto& пункты = разделы[раздел];
            if (метка) {
                пункты.push_back({строка.simplified(), {}});
                метка = false;
            } else if (!пункты.empty() && !строка.startsWith(QLatin1Char('.'))) {
                пункты.back().текст += строка + QLatin1Char(' ');
            }
        }
    }
    // The labels of a section's entries, each "a, b" entry as a and b.
    QStringList Метки(const QString& раздел) const {
        QStringList метки;
        for (const auto& п : разделы.at(раздел))
            for (const QString& м : п.метка.split(QStringLiteral(", ")))
                метки << м.trimmed();
        return метки;
    }
};

#endif

// The game in English, as the manual page and the listing are written; its menus built after.
struct ПоАнглийски {
    Переводы переводы = Переводы::ДляЯзыка(QStringLiteral("en"), false);
    Игра игра;
    std::unique_ptr<Form1> форма;
    ПоАнглийски() {
        переводы.Установить();
        ХранилищеНастроек хранилище;
        хранилище.загрузить = НовичокБезЗвука;
        форма = std::make_unique<Form1>(игра, МодальныеОкна{}, хранилище,
                                        QImage(24, 22, QImage::Format_RGB32));
    }
    std::vector<std::pair<QString, QString>> Клавиши() const {
        auto клавиши = ОкноСправки::КлавишиПоля();
        for (auto& к : ОкноСправки::КлавишиМеню(форма.get()))
            клавиши.push_back(к);
        return клавиши;
    }
};

#ifdef MIRVAK_PAGES_DIR
TEST(Документация, TheManualPageNamesEveryKeyOptionFileAndLevelOfTheHelpWindow) {
    ПоАнглийски en;
    const Разделы страница(Страница("mirvak.6"));
    const QString или = QCoreApplication::translate("ОкноСправки", " или ");

    const QStringList клавиши = страница.Метки(QStringLiteral("KEYS"));
    for (const auto& [клавиша, что] : en.Клавиши())
        for (const QString& часть : Части(клавиша, или))
            EXPECT_TRUE(клавиши.contains(часть))
                << "KEYS has no " << часть.toStdString() << " (" << что.toStdString() << ")";

    std::vector<QString> параметры, ожидаются;
    for (const auto& п : страница.разделы.at(QStringLiteral("GAME OPTIONS")))
        параметры.push_back(п.метка);
    for (const auto& п : ТаблицаПараметров)
        ожидаются.push_back(Без(QCoreApplication::translate("Form1", п.подпись)) +
                            QStringLiteral(" (") + QString::fromUtf8(п.имя.data(), п.имя.size()) +
                            QLatin1Char(')'));
    EXPECT_EQ(параметры, ожидаются) << "GAME OPTIONS: each row, in the table's order";
    // And options.ini's entry names every one.
    QString файлПараметров;
    for (const auto& п : страница.разделы.at(QStringLiteral("FILES")))
        if (п.метка == QStringLiteral("options.ini")) файлПараметров = п.текст;
    for (const auto& п : ТаблицаПараметров)
        EXPECT_TRUE(файлПараметров.contains(QString::fromUtf8(п.имя.data(), п.имя.size())))
            << п.имя;

    const QStringList файлы = страница.Метки(QStringLiteral("FILES"));
    for (const auto& [имена, что] : ОкноСправки::Файлы())
        for (const QString& имя : имена.split(QStringLiteral(", ")))
            EXPECT_TRUE(файлы.contains(имя)) << "FILES has no " << имя.toStdString();

    const auto& уровни = страница.разделы.at(QStringLiteral("LEVELS"));
    ASSERT_EQ(уровни.size(), ТаблицаУровней.size()) << "LEVELS: one entry for each row";
    for (std::size_t i = 0; i < уровни.size(); ++i) {
        const auto& у = ТаблицаУровней[i];
        EXPECT_EQ(уровни[i].метка, Без(QCoreApplication::translate("Form1", у.подпись)));
        const QString доска =
            у.Предустановлен()
                ? QStringLiteral("%1 × %2, %3 mines").arg(у.ширина).arg(у.высота).arg(у.мины)
                : QStringLiteral("up to %1 × %2")
                      .arg(НаибольшаяШиринаДиалога)
                      .arg(НаибольшаяВысотаДиалога);
        EXPECT_TRUE(уровни[i].текст.contains(доска))
            << уровни[i].метка.toStdString() << ": " << уровни[i].текст.toStdString();
    }
}

#endif

// --help, in both languages, names every key and button the help window does.
TEST(Документация, HelpOnTheCommandLineNamesEveryKeyOfTheHelpWindow) {
    for (const char* язык : {"ru", "en"}) {
        ПоАнглийски окно; // its menus, in English; the Russian ones differ only in the words
        Переводы переводы = Переводы::ДляЯзыка(QString::fromLatin1(язык), false);
        const QString справка =
            переводы.Перевести(КонтекстКоманднойСтроки, ТекстСправки()).simplified();
        for (auto [клавиша, что] : окно.Клавиши()) {
            if (QLatin1String(язык) == QLatin1String("ru"))
                // The help window's own words in the source language.
                for (const auto& [р, ч] : std::vector<std::pair<const char*, const char*>>{
                         {"Left button", "Левая кнопка"},
                         {"Right button", "Правая кнопка"},
                         {"Middle button", "Средняя кнопка"},
                         {"Space", "Пробел"},
                         {"Arrow keys", "Стрелки"}})
                    if (клавиша == QLatin1String(р)) клавиша = QString::fromUtf8(ч);
            for (const QString& часть : Части(клавиша, QStringLiteral(" or "))) {
                const QRegularExpression слово(QStringLiteral("(^|[^\\w+])%1($|[^\\w+])")
                                                   .arg(QRegularExpression::escape(часть)),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
                EXPECT_TRUE(справка.contains(слово))
                    << язык << ": --help has no " << часть.toStdString() << " ("
                    << что.toStdString() << ")";
            }
        }
    }
}

#ifdef MIRVAK_PAGES_DIR
// The store's listing names each preset with its board, in both languages, and no other.
TEST(Документация, TheListingNamesEveryPresetLevelWithItsBoard) {
    const QString xml = Страница("io.github.mirvak.Mirvak.metainfo.xml");
    ПоАнглийски en;
    for (const QString& язык : {QStringLiteral("en"), QStringLiteral("ru")}) {
        const QString признак = язык == QLatin1String("en")
                                    ? QStringLiteral("<li>")
                                    : QStringLiteral("<li xml:lang=\"ru\">");
        const QRegularExpression пункт(QRegularExpression::escape(признак) +
                                       QStringLiteral("([^<]*×[^<]*)</li>"));
        const auto найдено = пункт.match(xml);
        ASSERT_TRUE(найдено.hasMatch()) << язык.toStdString();
        const QString текст = найдено.captured(1).simplified();
        QStringList доски, ожидаются;
        auto все = QRegularExpression(QStringLiteral("(\\d+) × (\\d+)")).globalMatch(текст);
        while (все.hasNext())
            доски << все.next().captured(0);
        for (const auto& у : ТаблицаУровней) {
            if (!у.Предустановлен()) continue;
            ожидаются << QStringLiteral("%1 × %2").arg(у.ширина).arg(у.высота);
            const QString мины =
                QStringLiteral("%1 × %2, %3 ").arg(у.ширина).arg(у.высота).arg(у.мины);
            EXPECT_TRUE(текст.contains(мины)) << язык.toStdString() << ": " << мины.toStdString();
        }
        ожидаются
            << QStringLiteral("%1 × %2").arg(НаибольшаяШиринаДиалога).arg(НаибольшаяВысотаДиалога);
        EXPECT_EQ(доски, ожидаются) << язык.toStdString() << ": " << текст.toStdString();
    }
}

#endif

} // namespace
