/*
 * Sorts the program's arguments into its own options, arguments kept for Qt, and errors.
 * РазобратьКоманднуюСтроку walks them once from left to right, filling one ПараметрыЗапуска, and
 * returns at the first error with that error's text set. Arguments for Qt are checked against the
 * tables of names below and gathered in прочие in their order, rewritten where Qt would not read
 * the form given. The usage and help texts at the end describe the same options, so a change to
 * the parser has to be carried over to them.
 */
#include "platform/command_line.h"

#include <charconv>
#include <string_view>

namespace {

// from_chars takes no leading blank and no sign for an unsigned type, so " 5", "+5" and "-1" are
// refused. где must reach the end, which refuses "12x", and a number above 18446744073709551615
// fails as out of range.
std::optional<std::uint64_t> Число(const std::string& текст) {
    std::uint64_t значение = 0;
    const auto* конец = текст.data() + текст.size();
    const auto [где, ошибка] = std::from_chars(текст.data(), конец, значение);
    if (текст.empty() || ошибка != std::errc() || где != конец) return std::nullopt;
    return значение;
}

// Qt's own options, which QApplication takes off the command line: those that take the next
// argument as their value, and those that stand alone. Qt also reads each with two dashes.
constexpr std::string_view ОпцииQtСоЗначением[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowicon",     "icon",
    "qwindowtitle",    "title",
    "display",         "name",
    "style",           "stylesheet",
    "session",         "qmljsdebugger",
    "dialogs",         "fontengine",
};
// Of those, the ones Qt also reads as "-name=value"; the others it reads only as two arguments,
// and would pass over "-platform=offscreen" without a word.
constexpr std::string_view ОпцииQtСРавно[] = {"style", "stylesheet", "qmljsdebugger"};
// These are compared with the whole name, including any "=value", so "-sync" passes and "-sync=1"
// is an unknown option.
constexpr std::string_view ОпцииQt[] = {"reverse", "widgetcount", "nograb",        "dograb",
                                        "sync",    "testability", "nocrashhandler"};

// The option's name without its one or two dashes; empty when it has none.
std::string_view Имя(std::string_view а) {
    // A lone "-" is too short, and "--" loses both dashes; both come out empty and end up as extra
    // arguments. Only two dashes at most are removed, so "---x" gives "-x", which matches no
    // table.
    if (а.size() < 2 || а[0] != '-') return {};
    а.remove_prefix(а[1] == '-' ? 2 : 1);
    return а;
}

// Keeps the template with its parts, so the message can be translated later, and the finished text
// as well. текстОшибки has to be set first, because ошибка is made from it.
void Ошибка(ПараметрыЗапуска& п, const char* шаблон, std::vector<std::string> части = {}) {
    п.текстОшибки = {КонтекстКоманднойСтроки, шаблон, std::move(части)};
    п.ошибка = п.текстОшибки.Текст();
}

} // namespace

// The help and version options only set a flag and the walk goes on, so "--help foo" still ends in
// an error about foo. When --seed is repeated, the last one counts.
ПараметрыЗапуска РазобратьКоманднуюСтроку(const std::vector<std::string>& аргументы) {
    ПараметрыЗапуска п;
    for (std::size_t i = 0; i < аргументы.size(); ++i) {
        const std::string& а = аргументы[i];
        if (а == "--help" || а == "-h") {
            п.справка = true;
        } else if (а == "--version") {
            п.версия = true;
        } else if (а == "--seed" || а.rfind("--seed=", 0) == 0) {
            std::string значение;
            if (а == "--seed") {
                if (i + 1 >= аргументы.size()) {
                    Ошибка(п, MIRVAK_TR_NOOP("КоманднаяСтрока", "--seed: нужно число"));
                    return п;
                }
                // Stepping i here keeps the loop from reading the value again as an argument. The
                // next argument is taken whatever it looks like: "--seed --help" fails with
                // '--help' as the bad number.
                значение = аргументы[++i];
            } else {
                // 7 is the length of "--seed=", so "--seed=42" leaves "42". "--seed=" leaves an
                // empty string, which Число refuses.
                значение = а.substr(7);
            }
            п.семя = Число(значение);
            if (!п.семя) {
                Ошибка(п,
                       MIRVAK_TR_NOOP("КоманднаяСтрока", "--seed: нужно целое число от 0 до "
                                                         "18446744073709551615, а не '%1'"),
                       {значение});
                return п;
            }
        } else if (const std::string_view имя = Имя(а); !имя.empty()) {
            const auto равно = имя.find('=');
            // Without a "=" равно is npos, and substr then gives the whole name. The views point
            // into а, which stays in аргументы during the whole walk.
            const std::string_view голое = имя.substr(0, равно);
            bool сЗначением = false, своя = false;
            for (auto о : ОпцииQtСоЗначением)
                сЗначением = сЗначением || о == голое;
            for (auto о : ОпцииQt)
                своя = своя || (о == имя);
            if (сЗначением && равно == std::string_view::npos) {
                if (i + 1 >= аргументы.size()) {
                    Ошибка(п, MIRVAK_TR_NOOP("КоманднаяСтрока", "'%1': нужно значение"), {а});
                    return п;
                }
                п.прочие.push_back(а);
                // Option and value go on as a pair and i passes over the value. Otherwise
                // "offscreen" after "-platform" would be refused as an extra argument, and a value
                // such as "--help" would act as an option.
                п.прочие.push_back(аргументы[++i]);
            } else if (сЗначением) {
                const std::string_view значение = имя.substr(равно + 1);
                if (значение.empty()) {
                    Ошибка(п, MIRVAK_TR_NOOP("КоманднаяСтрока", "'%1': нужно значение"), {а});
                    return п;
                }
                bool читаетРавно = false;
                for (auto о : ОпцииQtСРавно)
                    читаетРавно = читаетРавно || о == голое;
                if (читаетРавно) {
                    п.прочие.push_back(а);
                } else {
                    // Splits the one argument into the two Qt reads: "-platform=offscreen" has 19
                    // characters, and less 9 for the value and 1 for "=" the first 9 remain,
                    // "-platform". The dashes stay as they were typed.
                    п.прочие.push_back(а.substr(0, а.size() - значение.size() - 1));
                    п.прочие.emplace_back(значение);
                }
            } else if (своя) {
                п.прочие.push_back(а);
            } else {
                // One dash for one of ours: a slip worth naming.
                if (а[1] != '-' && (голое == "seed" || голое == "help" || голое == "version"))
                    Ошибка(п,
                           MIRVAK_TR_NOOP("КоманднаяСтрока",
                                          "неизвестный параметр '%1' (может быть, '-%1'?)"),
                           {а});
                else
                    Ошибка(п, MIRVAK_TR_NOOP("КоманднаяСтрока", "неизвестный параметр '%1'"), {а});
                return п;
            }
        } else {
            // Reached by arguments without a dash, by "-" and "--" alone, and by an empty
            // argument.
            Ошибка(п, MIRVAK_TR_NOOP("КоманднаяСтрока", "лишний аргумент '%1'"), {а});
            return п;
        }
    }
    return п;
}

// Ends without a line break, unlike the help text, so whoever prints it has to add one.
const char* ТекстИспользования() {
    return MIRVAK_TR_NOOP("КоманднаяСтрока",
                          "Использование: mirvak [--seed N] [--help] [--version] [параметры Qt: "
                          "-platform ИМЯ, -style ИМЯ, ...]");
}

const char* ТекстСправки() {
    return MIRVAK_TR_NOOP(
        "КоманднаяСтрока",
        "Мирвак, игра в разминирование поля.\n"
        "\n"
        "  --seed N    раскладывать мины каждой новой игры по числу N, а не по времени\n"
        "              суток: в каждой игре то же поле, чтобы поупражняться или поделиться им\n"
        "  --help      показать эту справку и выйти\n"
        "  --version   показать версию и выйти\n"
        "\n"
        "Левая кнопка открывает клетку, правая кнопка ставит или снимает флажок, средняя\n"
        "кнопка (с параметром «Открытие вокруг числа») открывает клетки вокруг числа;\n"
        "пробел ставит флажки вокруг каждой клетки, где всё ясно.\n"
        "\n"
        "Клавиатура: стрелки двигают курсор по полю (первое нажатие ставит его в центр);\n"
        "Home, End, Page Up и Page Down ведут к первой и последней колонке и ряду; Enter\n"
        "открывает клетку под курсором, F ставит или снимает на ней флажок.\n"
        "F2 - новая игра, F3 - это поле снова, P или Pause - пауза, H - подсказка,\n"
        "M - без звука, F1 - как играть, Ctrl++ или Ctrl+= - крупнее, Ctrl+- - мельче,\n"
        "Ctrl+0 - обычный размер, Ctrl+Z - отменить ход (только в практике), Ctrl+Q - выход.\n");
}
