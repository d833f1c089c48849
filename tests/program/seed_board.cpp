// Prints the board a new game lays with --seed N, one row a line ('x' a mine, '.' none), then
// the plan a keyboard player follows to win it: every mine flagged first, then one line "x y"
// for each cell still closed when its turn comes, row by row, the last one the winning
// press. The plan comes from the game's own rules, so the real program must end the same way.
// Usage: mirvak_seed_board SEED WIDTH HEIGHT MINES
#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/cursor.h"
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
    auto нажать = [&](int кнопка, int x, int y) {
        const auto т = Логический::ЦентрКлетки(игра, x, y);
        Логический::НажатиеМыши(игра, static_cast<std::int16_t>(кнопка), 0, т.X, т.Y);
    };
    for (int y = 1; y <= игра.Высота; ++y)
        for (int x = 1; x <= игра.Ширина; ++x)
            if (игра.Поле(x, y) == Код::Мина) нажать(2, x, y);
    for (int y = 1; y <= игра.Высота && игра.ИдётИгра == -1; ++y)
        for (int x = 1; x <= игра.Ширина && игра.ИдётИгра == -1; ++x)
            if (игра.Поле(x, y) == Код::Закрыта) {
                std::printf("%d %d\n", x, y);
                нажать(1, x, y);
            }
    return игра.ИдётИгра == 0 ? 0 : 1;
}
