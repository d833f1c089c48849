// Prints the board a new game lays with --seed N, one row a line ('x' a mine, '.' none), so a
// test of the real program can play it to the end without the mouse.
// Usage: mirvak_seed_board SEED WIDTH HEIGHT MINES
#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/rules.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: mirvak_seed_board SEED WIDTH HEIGHT MINES\n");
        return 2;
    }
    Игра игра;
    НулеваяПоверхность поверхность;
    ГенераторСлучайных случайные(std::stoull(argv[1]));
    игра.окно = &поверхность;
    игра.случайные = &случайные;
    игра.Ширина = static_cast<std::int16_t>(std::atoi(argv[2]));
    игра.Высота = static_cast<std::int16_t>(std::atoi(argv[3]));
    игра.ЧислоМин = static_cast<std::int16_t>(std::atoi(argv[4]));
    Логический::НоваяИгра(игра);
    for (int y = 1; y <= игра.Высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= игра.Ширина; ++x)
            ряд += игра.Поле(x, y) == Код::Мина ? 'x' : '.';
        std::puts(ряд.c_str());
    }
    return 0;
}
