// The game's translation and Qt's own, for the desktop's language.
#pragma once

#include "platform/texts.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

class Переводы {
  public:
    // The language of QLocale::system().uiLanguages(); the game's translation is loaded at once,
    // without an application, so the --help text can use it.
    static Переводы ДляСистемы();
    // A given language ("en"; "ru" keeps the source texts). `изЛокали`: Qt's own texts follow.
    static Переводы ДляЯзыка(const QString& язык, bool изЛокали = true);
    // The languages that have a translation embedded in the program.
    static QStringList Доступные();

    // Loads Qt's own translation where it is installed and installs both in the application.
    void Установить();
    // A text of the game in this language, with or without an application.
    QString Перевести(const char* контекст, const char* текст) const;
    QString Перевести(const Сообщение& сообщение) const;
    const QString& Язык() const { return язык_; }
    bool ЕстьПеревод() const { return игры_ != nullptr; }

    Переводы(Переводы&&) noexcept;
    Переводы& operator=(Переводы&&) noexcept;
    ~Переводы();

  private:
    Переводы() = default;
    QString язык_;
    bool изЛокали_ = false;
    std::unique_ptr<QTranslator> игры_;
    std::unique_ptr<QTranslator> qt_;
};

// A text of the Qt-free code in the language of the installed translation.
QString Перевести(const Сообщение& сообщение);
// A board by its size, as the records' tabs name it: "8 × 8, 10 мин", in that language too.
QString НазваниеДоски(int ширина, int высота, int мины);
