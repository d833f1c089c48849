#include "windows/language.h"

#include "platform/language.h"
#include "platform/plural.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <clocale>

namespace {

const QString Ресурсы = QStringLiteral(":/i18n");

} // namespace

Переводы::Переводы(Переводы&&) noexcept = default;
Переводы& Переводы::operator=(Переводы&&) noexcept = default;
Переводы::~Переводы() = default;

QStringList Переводы::Доступные() {
    // Matched by hand: a name filter is a wildcard that Qt compiles to a regular expression,
    // and that alone cost the start 0.8 MiB of memory.
    const QString начало = QStringLiteral("mirvak_"), конец = QStringLiteral(".qm");
    QStringList языки;
    for (const QString& имя : QDir(Ресурсы).entryList(QDir::Files))
        if (имя.size() > начало.size() + конец.size() && имя.startsWith(начало) &&
            имя.endsWith(конец))
            языки << имя.mid(начало.size(), имя.size() - начало.size() - конец.size());
    return языки;
}

Переводы Переводы::ДляСистемы() {
    std::vector<std::string> языки, переводы;
    for (const QString& тег : QLocale::system().uiLanguages())
        языки.push_back(тег.toStdString());
    for (const QString& язык : Доступные())
        переводы.push_back(язык.toStdString());
    const auto выбор = Язык::Выбрать(языки, переводы);
    return ДляЯзыка(QString::fromStdString(выбор.язык), выбор.изЛокали);
}

Переводы Переводы::ДляЯзыка(const QString& язык, bool изЛокали) {
    Переводы п;
    п.язык_ = язык;
    п.изЛокали_ = изЛокали;
    // Russian is the source: nothing to load, nothing to spend at start-up.
    if (язык == QLatin1String(Язык::Исходный.data(), Язык::Исходный.size())) return п;
    auto переводчик = std::make_unique<QTranslator>();
    if (переводчик->load(QStringLiteral("mirvak_") + язык, Ресурсы))
        п.игры_ = std::move(переводчик);
    return п;
}

namespace {

std::string ПереводДляКода(const char* контекст, const char* шаблон) {
    return QCoreApplication::translate(контекст, шаблон).toStdString();
}

// The system's own reasons (strerror, std::error_code) in the game's language too: the C
// library follows LC_MESSAGES, which Qt took from the locale, not the game's choice. English
// is the C library's own; another language keeps a locale of it where the machine has one.
void ЯзыкБиблиотекиC(const QString& язык) {
#ifndef _WIN32
    const QByteArray нынешний = std::setlocale(LC_MESSAGES, nullptr);
    if (язык == QLatin1String("en")) {
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "C");
        return;
    }
    if (нынешний.startsWith(язык.toLatin1())) return;
    const QByteArray имя = язык.toLatin1() + '_' + язык.toUpper().toLatin1();
    for (const QByteArray& л : {имя + ".UTF-8", имя + ".utf8"})
        if (std::setlocale(LC_MESSAGES, л.constData())) return;
#else
    (void)язык;
#endif
}

} // namespace

void Переводы::Установить() {
    ЯзыкБиблиотекиC(язык_);
    УстановитьЯзыкЧисел(игры_ ? язык_.toStdString() : std::string("ru"));
    // The Qt-free code's lines of standard error follow the translation too.
    УстановитьПереводчик(игры_ ? &ПереводДляКода : nullptr);
    // Qt's own texts (the standard buttons) speak the game's language, where that language
    // came from the desktop and Qt's translation of it is installed: Debian's, or the one
    // deployed beside the program on Windows.
    if (изЛокали_ && !qt_) {
        auto qt = std::make_unique<QTranslator>();
        const QString имя = QStringLiteral("qtbase_") + язык_;
        if (qt->load(имя,
                     QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
            qt->load(имя, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt_ = std::move(qt);
    }
    if (qt_) QCoreApplication::installTranslator(qt_.get());
    if (игры_) QCoreApplication::installTranslator(игры_.get());
}

QString Переводы::Перевести(const Сообщение& сообщение) const {
    return QString::fromStdString(
        Подставить(Перевести(сообщение.контекст, сообщение.шаблон).toStdString(), сообщение.части));
}

QString Перевести(const Сообщение& сообщение) {
    return QString::fromStdString(
        Подставить(QCoreApplication::translate(сообщение.контекст, сообщение.шаблон).toStdString(),
                   сообщение.части));
}

QString НазваниеДоски(int ширина, int высота, int мины) {
    return QCoreApplication::translate(
               "ОкноРекордов", ПоЧислу(мины, QT_TRANSLATE_NOOP("ОкноРекордов", "%1 × %2, %3 мина"),
                                       QT_TRANSLATE_NOOP("ОкноРекордов", "%1 × %2, %3 мины"),
                                       QT_TRANSLATE_NOOP("ОкноРекордов", "%1 × %2, %3 мин")))
        .arg(ширина)
        .arg(высота)
        .arg(мины);
}

QString Переводы::Перевести(const char* контекст, const char* текст) const {
    if (игры_) {
        const QString перевод = игры_->translate(контекст, текст);
        if (!перевод.isEmpty()) return перевод;
    }
    return QString::fromUtf8(текст);
}
