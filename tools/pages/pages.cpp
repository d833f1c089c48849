// Writes the manual page and the store listing from their templates, filling in what the
// game's own tables say, in the words of its translations (so a new level or option needs no
// edit of either page):
//   mirvak_pages TEMPLATE OUT
// The template's marks:
//   @LEVELS@        (roff) a .TP entry for each preset level: its English name and board
//   @CUSTOM@        the English name of the level of one's own size
//   @LARGEST@       the largest board of one's own, "30 × 24"
//   @GAME_OPTIONS@  (roff) a .TP entry for each option: "Caption (name)" and its help sentence
//   @OPTION_NAMES@  (roff) the names of options.ini, "a, b and c,", one a line
//   @LEVELS_EN@, @LEVELS_RU@  (XML text) "Beginner (8 × 8, 10 mines), … and Expert (…)"
// A mark the program does not know, or a template it cannot read, is an error (status 1).
#include "core/game_state.h"
#include "core/levels.h"
#include "core/options.h"
#include "windows/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <map>

namespace {

// A line of text as roff reads it: a backslash is itself, a line that starts like a request
// is not one.
QString Roff(QString текст) {
    текст.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    if (текст.startsWith(QLatin1Char('.')) || текст.startsWith(QLatin1Char('\'')))
        текст.prepend(QStringLiteral("\\&"));
    return текст;
}

QString Xml(const QString& текст) {
    return текст.toHtmlEscaped();
}

QString Подпись(const char* подпись) {
    return QCoreApplication::translate("Form1", подпись).remove(QLatin1Char('&'));
}

QString Имя(std::string_view имя) {
    return QString::fromUtf8(имя.data(), qsizetype(имя.size()));
}

// "a, b and c" with the language's own "and".
QString Перечень(const QStringList& части, const QString& и) {
    if (части.size() < 2) return части.join(QString());
    return части.mid(0, части.size() - 1).join(QStringLiteral(", ")) + и + части.back();
}

QString СписокУровней(const QString& и) {
    QStringList уровни;
    for (const auto& у : ТаблицаУровней)
        if (у.Предустановлен())
            уровни << QStringLiteral("%1 (%2)").arg(Подпись(у.подпись),
                                                    НазваниеДоски(у.ширина, у.высота, у.мины));
    return Перечень(уровни, и);
}

// What the English pages say, with the English translation installed.
void ПоАнглийски(std::map<QString, QString>& метки) {
    QString уровни, параметры, имена;
    for (const auto& у : ТаблицаУровней) {
        if (!у.Предустановлен()) {
            метки[QStringLiteral("CUSTOM")] = Подпись(у.подпись);
            continue;
        }
        уровни +=
            QStringLiteral(".TP\n.B %1\n%2.\n")
                .arg(Roff(Подпись(у.подпись)), Roff(НазваниеДоски(у.ширина, у.высота, у.мины)));
    }
    for (std::size_t i = 0; i < ТаблицаПараметров.size(); ++i) {
        const auto& п = ТаблицаПараметров[i];
        параметры += QStringLiteral(".TP\n.BR \"%1 \" ( %2 )\n%3\n")
                         .arg(Подпись(п.подпись), Имя(п.имя),
                              Roff(QCoreApplication::translate("ОкноСправки", п.справка)));
        const bool последний = i + 1 == ТаблицаПараметров.size();
        const bool предпоследний = i + 2 == ТаблицаПараметров.size();
        имена += (предпоследний ? QStringLiteral(".B %1\nand\n") : QStringLiteral(".BR %1 ,\n"))
                     .arg(Имя(п.имя));
        if (последний) имена.chop(1);
    }
    уровни.chop(1);
    параметры.chop(1);
    метки[QStringLiteral("LEVELS")] = уровни;
    метки[QStringLiteral("GAME_OPTIONS")] = параметры;
    метки[QStringLiteral("OPTION_NAMES")] = имена;
    метки[QStringLiteral("LEVELS_EN")] = Xml(СписокУровней(QStringLiteral(" and ")));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication приложение(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUT\n", argv[0]);
        return 2;
    }
    QFile вход(QString::fromLocal8Bit(argv[1]));
    if (!вход.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QString текст = QString::fromUtf8(вход.readAll());

    std::map<QString, QString> метки;
    метки[QStringLiteral("LARGEST")] =
        QStringLiteral("%1 × %2").arg(НаибольшаяШиринаДиалога).arg(НаибольшаяВысотаДиалога);
    {
        auto en = Переводы::ДляЯзыка(QStringLiteral("en"), false);
        if (!en.ЕстьПеревод()) {
            std::fprintf(stderr, "%s: the program holds no English translation\n", argv[0]);
            return 1;
        }
        en.Установить();
        ПоАнглийски(метки);
    }
    {
        auto ru = Переводы::ДляЯзыка(QStringLiteral("ru"), false);
        ru.Установить();
        метки[QStringLiteral("LEVELS_RU")] = Xml(СписокУровней(QStringLiteral(" и ")));
    }

    QString итог;
    qsizetype с = 0;
    auto все = QRegularExpression(QStringLiteral("@([A-Z_]+)@")).globalMatch(текст);
    while (все.hasNext()) {
        const auto м = все.next();
        const auto метка = метки.find(м.captured(1));
        if (метка == метки.end()) {
            std::fprintf(stderr, "%s: %s: no mark @%s@\n", argv[0], argv[1],
                         м.captured(1).toUtf8().constData());
            return 1;
        }
        итог += текст.mid(с, м.capturedStart() - с) + метка->second;
        с = м.capturedEnd();
    }
    итог += текст.mid(с);

    QFile выход(QString::fromLocal8Bit(argv[2]));
    if (!выход.open(QIODevice::WriteOnly | QIODevice::Truncate) || выход.write(итог.toUtf8()) < 0 ||
        !выход.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
