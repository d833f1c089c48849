// Как играть: the rules, every key, the options and where the files live, in one scrolling page.
#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QPushButton;
class QTextBrowser;

class ОкноСправки final : public QDialog {
  public:
    // папка: the folder of game.ini and the files beside it. The keys of the menus are read
    // from the menu bar of the parent window, when it has one, so the page names every one.
    ОкноСправки(const QString& папка, QWidget* родитель = nullptr);
    static void Показать(const QString& папка, QWidget* родитель);

    // The page, as rich text: the menus' keys given as (key, what it does) pairs.
    static QString Страница(const QString& папка,
                            const std::vector<std::pair<QString, QString>>& клавишиМеню);
    // Every menu item of the window's menu bar that has a key: (the key, the item's text).
    static std::vector<std::pair<QString, QString>> КлавишиМеню(const QWidget* окно);
    // The buttons and keys of play on the board, which no menu item carries.
    static std::vector<std::pair<QString, QString>> КлавишиПоля();
    // The files beside game.ini: (their names, what they hold).
    static std::vector<std::pair<QString, QString>> Файлы();
    // The sentence of the levels, every preset of the level table with its board.
    static QString Уровни();

    QTextBrowser* Текст;
    QPushButton* OKButton;
};
