// Prints the keys (as xdotool names them) that choose an item of the game's own menus by its
// caption, for the program tests' scripts: a new item or a moved one changes no script.
//   mirvak_menu_keys MENU ITEM [SUBITEM]     mirvak_menu_keys Игра Любитель
//   mirvak_menu_keys --list                  every item, its captions joined by tabs
// prints "alt+Cyrillic_i Cyrillic_el": the menu's access key with Alt, then each item's own. An
// item without an access key of its own (or with one it shares) is reached by the arrow keys
// from the menu's first item, the shorter way round, then Return. Captions are compared without
// their '&', the spaces around them and a closing "…"; they are the texts of the language LANG
// names, as the game's.
#include "rules/rules.h"
#include "windows/language.h"
#include "windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>
#include <string_view>

namespace {

QString Подпись(QString текст) {
    текст.remove(QLatin1Char('&'));
    текст = текст.trimmed();
    if (текст.endsWith(QChar(0x2026))) текст.chop(1);
    return текст;
}

// The access key's letter (lower case), or nothing.
QChar БукваДоступа(const QString& текст) {
    const qsizetype и = текст.indexOf(QLatin1Char('&'));
    if (и < 0 || и + 1 >= текст.size()) return {};
    return текст.at(и + 1).toLower();
}

// xdotool's name of a letter's key: Latin letters and digits are their own, Cyrillic ones have
// the X keysym names.
QString ИмяКлавиши(QChar буква) {
    static const char* const кириллица[] = {
        "Cyrillic_a",  "Cyrillic_be",     "Cyrillic_ve",   "Cyrillic_ghe",  "Cyrillic_de",
        "Cyrillic_ie", "Cyrillic_zhe",    "Cyrillic_ze",   "Cyrillic_i",    "Cyrillic_shorti",
        "Cyrillic_ka", "Cyrillic_el",     "Cyrillic_em",   "Cyrillic_en",   "Cyrillic_o",
        "Cyrillic_pe", "Cyrillic_er",     "Cyrillic_es",   "Cyrillic_te",   "Cyrillic_u",
        "Cyrillic_ef", "Cyrillic_ha",     "Cyrillic_tse",  "Cyrillic_che",  "Cyrillic_sha",
        "Cyrillic_shcha", "Cyrillic_hardsign", "Cyrillic_yeru", "Cyrillic_softsign",
        "Cyrillic_e",  "Cyrillic_yu",     "Cyrillic_ya"};
    const char16_t к = буква.unicode();
    if (к >= u'а' && к <= u'я') return QString::fromLatin1(кириллица[к - u'а']);
    if (к == u'ё') return QStringLiteral("Cyrillic_io");
    return QString(буква);
}

QList<QAction*> Пункты(const QList<QAction*>& все) {
    QList<QAction*> пункты;
    for (QAction* a : все)
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) пункты.append(a);
    return пункты;
}

// The keys for the item of that caption among пункты (the open menu's), or an empty list.
// Sets найден to the item.
QStringList КлавишиПункта(const QList<QAction*>& пункты, const QString& подпись, QAction*& найден) {
    for (qsizetype i = 0; i < пункты.size(); ++i) {
        if (Подпись(пункты[i]->text()) != подпись) continue;
        найден = пункты[i];
        const QChar буква = БукваДоступа(пункты[i]->text());
        int тех = 0;
        for (QAction* a : пункты)
            if (!буква.isNull() && БукваДоступа(a->text()) == буква) ++тех;
        if (тех == 1) return {ИмяКлавиши(буква)};
        // The first item is the current one as the menu opens; Up from it goes round to the last.
        QStringList клавиши;
        const qsizetype вниз = i, вверх = (пункты.size() - i) % пункты.size();
        for (qsizetype n = 0; n < qMin(вниз, вверх); ++n)
            клавиши << (вниз <= вверх ? QStringLiteral("Down") : QStringLiteral("Up"));
        // A submenu opens by Right; an item is chosen by Return.
        клавиши << (пункты[i]->menu() ? QStringLiteral("Right") : QStringLiteral("Return"));
        return клавиши;
    }
    return {};
}

}  // namespace

// Every item of every menu with an access key, one a line, its captions joined by tabs
// ("Игра\tПараметры\tБез угадывания"): what a monkey can choose by caption.
void Перечислить(QMenu* меню, const QString& путь) {
    for (QAction* a : Пункты(меню->actions())) {
        const QString здесь = путь + QLatin1Char('\t') + Подпись(a->text());
        if (a->menu())
            Перечислить(a->menu(), здесь);
        else
            std::printf("%s\n", здесь.toUtf8().constData());
    }
}

int main(int argc, char** argv) {
    const bool список = argc == 2 && std::string_view(argv[1]) == "--list";
    if (argc < 3 && !список) {
        std::fprintf(stderr, "usage: %s MENU ITEM [SUBITEM] | --list\n", argv[0]);
        return 2;
    }
    // The window is never shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication приложение(argc, argv);
    Переводы переводы = Переводы::ДляСистемы();
    переводы.Установить();
    Игра игра;
    Form1 окно(игра, МодальныеОкна{}, ХранилищеНастроек{}, QImage(24, 22, QImage::Format_RGB32));

    if (список) {
        for (QAction* a : окно.menuBar()->actions())
            if (a->menu() && !БукваДоступа(a->text()).isNull())
                Перечислить(a->menu(), Подпись(a->text()));
        return 0;
    }
    const QString меню = Подпись(QString::fromLocal8Bit(argv[1]));
    QStringList клавиши;
    QMenu* открыто = nullptr;
    for (QAction* a : окно.menuBar()->actions())
        if (a->menu() && Подпись(a->text()) == меню) {
            const QChar буква = БукваДоступа(a->text());
            if (буква.isNull()) break;
            клавиши << QStringLiteral("alt+") + ИмяКлавиши(буква);
            открыто = a->menu();
        }
    if (!открыто) {
        std::fprintf(stderr, "%s: no menu %s with an access key\n", argv[0], argv[1]);
        return 1;
    }
    for (int n = 2; n < argc; ++n) {
        if (!открыто) {
            std::fprintf(stderr, "%s: %s is not a menu\n", argv[0], argv[n - 1]);
            return 1;
        }
        QAction* найден = nullptr;
        const QStringList ещё =
            КлавишиПункта(Пункты(открыто->actions()), Подпись(QString::fromLocal8Bit(argv[n])), найден);
        if (ещё.isEmpty()) {
            std::fprintf(stderr, "%s: no item %s in %s\n", argv[0], argv[n], argv[n - 1]);
            return 1;
        }
        клавиши << ещё;
        открыто = найден->menu();
    }
    std::printf("%s\n", клавиши.join(QLatin1Char(' ')).toUtf8().constData());
    return 0;
}
