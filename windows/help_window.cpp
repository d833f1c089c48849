/*
 * Puts together the help page as one HTML string and shows it in a text browser with an OK button.
 * Fixed prose is mixed with what the program itself holds: shortcuts read from the parent window's
 * menus, the level table, the options table and the folder of the saved files. The constructor
 * collects the menu shortcuts first and hands them to the page builder, which then needs no
 * window. Plain text is translated first, escaped second and only then set between tags, and the
 * helpers that return text leave the escaping to whoever builds the HTML.
 */
#include "windows/help_window.h"

#include "core/game_state.h"
#include "core/levels.h"
#include "core/options.h"
#include "dialogs/classic_dialog.h"
#include "windows/records_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>

namespace {

// Looks a text up in the one context this window uses, and gives the source text back when there
// is no translation. The literals are marked with QT_TRANSLATE_NOOP where they stand, because the
// extraction tool can't see them through this wrapper; the context there must match the one here.
QString Т(const char* текст) {
    return QCoreApplication::translate("ОкноСправки", текст);
}

// Takes plain text and escapes both cells itself, so callers must not escape beforehand or the
// reader would see entities such as "&amp;". Both values go into one arg call, which fills the two
// places in a single pass; a "%2" inside the key's text would stay as it is.
QString Строка(const QString& клавиша, const QString& что) {
    return QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
        .arg(клавиша.toHtmlEscaped(), что.toHtmlEscaped());
}

} // namespace

// Lists shortcut and caption pairs in menu order, read from the live actions, so a shortcut
// changed in the menu shows here without an edit. A null widget, or one that is not a QMainWindow,
// gives an empty list.
std::vector<std::pair<QString, QString>> ОкноСправки::КлавишиМеню(const QWidget* окно) {
    std::vector<std::pair<QString, QString>> итог;
    const auto* главное = qobject_cast<const QMainWindow*>(окно);
    if (!главное || !главное->menuBar()) return итог;
    // A std::function rather than a plain auto lambda, because it has to call itself by name for
    // submenus. It captures locals by reference and must not outlive this call.
    std::function<void(const QList<QAction*>&)> обойти = [&](const QList<QAction*>& пункты) {
        for (QAction* a : пункты) {
            if (a->menu()) обойти(a->menu()->actions());
            // Checked after the descent into the submenu: an action that opens a menu usually has
            // no shortcut of its own, and skipping it earlier would lose the entries below it.
            if (a->isSeparator() || a->shortcuts().isEmpty()) continue;
            QStringList клавиши;
            for (const QKeySequence& к : a->shortcuts())
                клавиши << к.toString(QKeySequence::NativeText);
            QString текст = a->text();
            // Turns a caption such as "&Open…" into "Open": the mnemonic mark and the ellipsis
            // mean something only in a menu. The trim below drops a space left at either end.
            текст.remove(QLatin1Char('&')).replace(QStringLiteral("…"), QString());
            итог.emplace_back(клавиши.join(Т(QT_TRANSLATE_NOOP("ОкноСправки", " или "))),
                              текст.trimmed());
        }
    };
    обойти(главное->menuBar()->actions());
    return итог;
}

// Written out by hand, unlike the menu's shortcuts, so a change in how the board answers keys or
// the mouse has to be repeated here. The order is the order of the rows on the page.
std::vector<std::pair<QString, QString>> ОкноСправки::КлавишиПоля() {
    return {
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Левая кнопка")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки", "открыть клетку"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Правая кнопка")),
         Т(QT_TRANSLATE_NOOP(
             "ОкноСправки",
             "поставить или снять флаг (с вопросительными знаками: флаг, «?», закрытая)"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Средняя кнопка")),
         Т(QT_TRANSLATE_NOOP(
             "ОкноСправки",
             "с «Открытием вокруг числа»: открыть клетки вокруг числа (и левая с правой "
             "вместе)"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Пробел")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки",
                             "флаги на минах вокруг каждой открытой клетки, вокруг которой "
                             "всё ясно"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Стрелки")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки",
                             "курсор клавиатуры (жёлтая рамка) на клетку в сторону; первое нажатие "
                             "показывает его"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Home / End")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки", "курсор в первый / последний столбец"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Page Up / Page Down")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки", "курсор в первый / последний ряд"))},
        {Т(QT_TRANSLATE_NOOP("ОкноСправки", "Enter")),
         Т(QT_TRANSLATE_NOOP("ОкноСправки", "открыть клетку под курсором, как левая кнопка"))},
        {QStringLiteral("F"),
         Т(QT_TRANSLATE_NOOP("ОкноСправки", "флаг под курсором, как правая кнопка"))},
    };
}

// Pairs each file name with its description. Names are kept as Latin-1 and are not translated;
// descriptions are only marked in the list and translated as each pair is added.
std::vector<std::pair<QString, QString>> ОкноСправки::Файлы() {
    std::vector<std::pair<QString, QString>> итог;
    for (const auto& [файл, что] : {
             // Each element must deduce to the same pair of const char*, or the braced list has no
             // common type to loop over. A QString in one of them would not compile.
             std::pair{"game.ini",
                       QT_TRANSLATE_NOOP("ОкноСправки", "пять настроек: звук, уровень, высота, "
                                                        "ширина, мины")},
             std::pair{"options.ini", QT_TRANSLATE_NOOP("ОкноСправки", "параметры, по строке "
                                                                       "«имя = 0» или «имя = 1»")},
             std::pair{"records.ini",
                       QT_TRANSLATE_NOOP("ОкноСправки", "лучшее время каждого поля")},
             std::pair{"statistics.ini",
                       QT_TRANSLATE_NOOP("ОкноСправки", "сыгранные и выигранные игры")},
             // The advisory locks of the two files that two games at once both change.
             std::pair{".records.ini.lock, .statistics.ini.lock",
                       QT_TRANSLATE_NOOP("ОкноСправки", "замки: пока одна игра меняет файл, "
                                                        "другая ждёт; они остаются")},
         })
        итог.emplace_back(QString::fromLatin1(файл), Т(что));
    return итог;
}

// Describes the levels in one sentence: the presets with their sizes, joined by commas, then the
// custom level with the largest width and height the dialog takes.
QString ОкноСправки::Уровни() {
    QStringList уровни;
    QString свой;
    for (const auto& у : ТаблицаУровней) {
        // Captions are translated in the "Form1" context, not this window's, so a lookup through Т
        // would miss them.
        QString имя = QCoreApplication::translate("Form1", у.подпись);
        имя.remove(QLatin1Char('&'));
        // The level that is not a preset has no size to list, so only its name is kept for the end
        // of the sentence. The table is expected to hold one such row: with two, the later name
        // would replace the earlier.
        if (!у.Предустановлен()) {
            свой = имя;
            continue;
        }
        // The size is worded by the records window's own function, so a board reads the same in
        // both places.
        уровни << QStringLiteral("%1 (%2)").arg(
            имя, ОкноРекордов::НазваниеРазмера(у.ширина, у.высота, у.мины));
    }
    return Т(QT_TRANSLATE_NOOP("ОкноСправки",
                               "Уровни в меню «Игра»: %1 и %2 — своё поле до %3 × %4."))
        .arg(уровни.join(QStringLiteral(", ")), свой, QString::number(НаибольшаяШиринаДиалога),
             QString::number(НаибольшаяВысотаДиалога));
}

// Builds the page from top to bottom in one string. Lists and tables are opened in one append and
// closed in a later one, so a section inserted between the two would land inside the list.
QString ОкноСправки::Страница(const QString& папка,
                              const std::vector<std::pair<QString, QString>>& клавишиМеню) {
    QString с;
    с += QStringLiteral("<h2>%1</h2>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Как играть")).toHtmlEscaped());
    // The adjacent literals form a single source text, which is also the key of its translation.
    // Changing even one letter makes the lookup miss, and the page shows this text until the
    // translation is updated to match.
    с += QStringLiteral("<p>%1</p>")
             .arg(Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "Откройте все клетки без мин. Число в открытой клетке говорит, сколько мин "
                        "в клетках вокруг неё; клетка без мин вокруг открывает всё пустое место "
                        "рядом. Откроете мину — игра проиграна. Флагом помечайте клетку, где, по-"
                        "вашему, мина: флагов столько же, сколько мин, счётчик слева показывает, "
                        "сколько осталось. Игра выиграна, когда все клетки без мин открыты, а все "
                        "мины под флагами; часы справа считают секунды с первого нажатия."))
                      .toHtmlEscaped());
    // The level sentence and the fixed text are escaped separately and passed in one arg call, so
    // a percent sign in either is not taken for a place to fill.
    с += QStringLiteral("<p>%1 %2</p>")
             .arg(Уровни().toHtmlEscaped(),
                  Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "Лучшее время каждого поля попадает в «Рекорды» вместе с номером поля, и "
                        "кнопка «Сыграть снова» там начинает это поле опять. Поле, выбранное по "
                        "номеру или сыгранное снова, и игры с --seed — практика, они не "
                        "записываются."))
                      .toHtmlEscaped());
    с += QStringLiteral("<p>%1</p>")
             .arg(Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "«Поле дня» играет поле текущего уровня (Новичок, Любитель или Специалист; "
                        "для своего поля — Новичок), номер которого выводится только из "
                        "сегодняшней даты по часам компьютера и уровня: в этот день у всех "
                        "игроков, на любом компьютере и в любой сборке, оно одно и то же. Номер "
                        "показан под полем, им можно поделиться, с лучшим временем этого поля "
                        "за день. "
                        "Поле дня не практика: его победа идёт в рекорды и статистику, как любая. "
                        "Победы и игры на полях без угадывания записываются отдельно: в "
                        "«Рекордах» у каждого такого поля своя запись в списке других полей, "
                        "«8 × 8, 10 — без угадывания»."))
                      .toHtmlEscaped());
    // The keys named here, such as Ctrl+Z, are part of the prose. If a shortcut changes, the table
    // below follows the menu but this paragraph does not.
    с += QStringLiteral("<p>%1</p>")
             .arg(Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "После победы строка под полем показывает время, 3BV (наименьшее число "
                        "нажатий левой кнопкой, которым открывается поле), 3BV в секунду, "
                        "нажатия и эффективность (3BV на нажатие); «Рекорды» хранят 3BV/с и "
                        "эффективность каждой победы, а под таблицей поля — лучшую 3BV/с и "
                        "среднюю эффективность. В практике Ctrl+Z отменяет "
                        "последний ход, сколько угодно раз, и проигрыш тоже; в засчитанной игре "
                        "отмены нет. Если изменить параметр во время игры, она становится "
                        "практикой. «Разбор партии» после конца игры показывает её ход за ходом "
                        "(← и →, Home и End) и говорит, что знал бы точный расчёт: безопасный "
                        "ход, вынужденная догадка и её риск, догадка, которой можно было "
                        "избежать, неверный флаг."))
                      .toHtmlEscaped());

    // One table takes both sources: the board's keys first, then the menu's. With no menu
    // shortcuts it still has the board's rows.
    с += QStringLiteral("<h3>%1</h3><table>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Клавиши и кнопки мыши")).toHtmlEscaped());
    for (const auto& [клавиша, что] : КлавишиПоля())
        с += Строка(клавиша, что);
    for (const auto& [клавиша, что] : клавишиМеню)
        с += Строка(клавиша, что);
    с += QStringLiteral("</table><p>%1</p>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Буквенные клавиши — это клавиши этих букв на "
                                                     "любой раскладке: на русской F — "
                                                     "это А, P — З, M — Ь."))
                      .toHtmlEscaped());

    с += QStringLiteral("<h3>%1</h3><p>%2</p><ul>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "С экранным диктором")).toHtmlEscaped(),
                  Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "С Orca игра ведётся клавишами: доска — таблица, курсор — её клетка. "
                        "Этот текст читается по строкам стрелками."))
                      .toHtmlEscaped());
    // The list holds marked source texts; each is translated and escaped as its item is written.
    // The keys are typed in by hand here as well.
    for (const char* что :
         {QT_TRANSLATE_NOOP("ОкноСправки",
                            "стрелки, Home, End, Page Up, Page Down: клетка («закрыта», «флаг», "
                            "«вопрос», число, «пусто»), затем её строка и столбец"),
          QT_TRANSLATE_NOOP("ОкноСправки",
                            "Enter: что открылось — число или «пусто» одной клетки, «Открыто "
                            "клеток: N» для области; на мине — проигрыш и клетка мины"),
          QT_TRANSLATE_NOOP("ОкноСправки", "F: «флаг», «вопрос» или «закрыта»"),
          QT_TRANSLATE_NOOP("ОкноСправки",
                            "H: курсор на клетку подсказки, её строка и столбец и слова подсказки"),
          QT_TRANSLATE_NOOP("ОкноСправки", "P: пауза и как продолжить (стрелки вверх и вниз "
                                           "читают её по строке); ещё раз P — продолжение"),
          QT_TRANSLATE_NOOP("ОкноСправки", "M: звук включён или выключен"),
          QT_TRANSLATE_NOOP("ОкноСправки", "F2: новая игра и её размер; победа — время игры"),
          QT_TRANSLATE_NOOP("ОкноСправки",
                            "после проигрыша: был ли ход вынужден, а если нет — безопасная клетка"),
          QT_TRANSLATE_NOOP("ОкноСправки",
                            "в окнах: стрелки вверх и вниз читают их текст по строке; Tab, Enter "
                            "и Escape действуют, как с кнопки, с которой начато чтение"),
          QT_TRANSLATE_NOOP("ОкноСправки",
                            "«Разбор партии»: ← и → — ход и его оценка, End — конец и итог")})
        с += QStringLiteral("<li>%1</li>").arg(Т(что).toHtmlEscaped());
    с += QStringLiteral("</ul>");

    с += QStringLiteral("<h3>%1</h3><p>%2</p><ul>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Параметры")).toHtmlEscaped(),
                  Т(QT_TRANSLATE_NOOP(
                        "ОкноСправки",
                        "В меню «Игра → Параметры»; все выключены, пока их не включить."))
                      .toHtmlEscaped());
    // A row added to the options table appears here by itself. Its caption is looked up in "Form1"
    // and its help in this window's context, so the two texts must be marked for translation under
    // different contexts.
    for (const auto& п : ТаблицаПараметров) {
        QString имя = QCoreApplication::translate("Form1", п.подпись);
        // Escaping would turn a mnemonic mark into a visible ampersand on the page, so it is taken
        // out first.
        имя.remove(QLatin1Char('&'));
        с += QStringLiteral("<li><b>%1</b>: %2</li>")
                 .arg(имя.toHtmlEscaped(), Т(п.справка).toHtmlEscaped());
    }
    с += QStringLiteral("</ul>");

    const QString где = QDir::toNativeSeparators(папка);
    // The folder is put into its sentence before escaping, so a path like "/tmp/a&b" becomes
    // "/tmp/a&amp;b" in the HTML and reads correctly. As the sentence is then one of two values in
    // a single arg call, a "%1" in the path is left alone.
    с += QStringLiteral("<h3>%1</h3><p>%2</p><ul>")
             .arg(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Где хранятся файлы")).toHtmlEscaped(),
                  Т(QT_TRANSLATE_NOOP("ОкноСправки", "В папке %1:")).arg(где).toHtmlEscaped());
    for (const auto& [файл, что] : Файлы())
        с += QStringLiteral("<li><b>%1</b> — %2</li>")
                 .arg(файл.toHtmlEscaped(), что.toHtmlEscaped());
    с += QStringLiteral("</ul>");
    return с;
}

// The page is composed once, here, so an open window keeps the shortcuts, language and folder it
// started with.
ОкноСправки::ОкноСправки(const QString& папка, QWidget* родитель)
    : QDialog(родитель, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Как играть")));
    auto* раскладка = new QVBoxLayout(this);
    Текст = new QTextBrowser(this);
    Текст->setObjectName(QStringLiteral("Справка"));
    // Activating a link would otherwise make the browser load its target in place of the help
    // page.
    Текст->setOpenLinks(false);
    // A caret the arrows move: a screen reader reads the line it comes to.
    Текст->setTextInteractionFlags(Текст->textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // The parent also serves as the source of the menu shortcuts: without a QMainWindow as parent
    // the page has only the board's keys.
    Текст->setHtml(Страница(папка, КлавишиМеню(родитель)));
    Текст->setAccessibleName(Т(QT_TRANSLATE_NOOP("ОкноСправки", "Как играть")));
    раскладка->addWidget(Текст);
    auto* кнопки = new QDialogButtonBox(this);
    OKButton =
        кнопки->addButton(Т(QT_TRANSLATE_NOOP("ОкноСправки", "OK")), QDialogButtonBox::AcceptRole);
    OKButton->setDefault(true);
    раскладка->addWidget(кнопки);
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    // Only a starting size: the window can be resized, and the layout fits the page to it.
    resize(560, 480);
    // The page takes the arrows and Page Up / Page Down; Tab reaches OK, Escape and Enter close.
    Текст->setFocus(Qt::OtherFocusReason);
}

void ОкноСправки::Показать(const QString& папка, QWidget* родитель) {
    ПоказатьМодально<ОкноСправки>(папка, родитель);
}
