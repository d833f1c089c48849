#include "platform/command_line.h"

#include <charconv>

namespace {

std::optional<std::uint64_t> Число(const std::string& текст) {
    std::uint64_t значение = 0;
    const auto* конец = текст.data() + текст.size();
    const auto [где, ошибка] = std::from_chars(текст.data(), конец, значение);
    if (текст.empty() || ошибка != std::errc() || где != конец) return std::nullopt;
    return значение;
}

} // namespace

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
                    п.ошибка = "--seed needs a number";
                    return п;
                }
                значение = аргументы[++i];
            } else {
                значение = а.substr(7);
            }
            п.семя = Число(значение);
            if (!п.семя) {
                п.ошибка = "--seed needs a whole number from 0 to 18446744073709551615, not '" +
                           значение + "'";
                return п;
            }
        } else if (а.rfind("--", 0) == 0) {
            п.ошибка = "unknown option '" + а + "'";
            return п;
        } else {
            п.прочие.push_back(а);
        }
    }
    return п;
}

std::string ТекстСправки() {
    return "Usage: mirvak [--seed N] [--help] [--version]\n"
           "Мирвак, a mine-clearing game.\n"
           "\n"
           "  --seed N    lay the mines of every new game from seed N instead of the time of\n"
           "              day: the same board every game, to practise or share a board\n"
           "  --help      show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Left button opens a cell, right button sets or takes off a flag, Space flags the\n"
           "mines around every fully resolved cell, F2 starts a new game, Ctrl+Q quits.\n";
}
