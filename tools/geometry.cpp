// Prints the board's geometry in pixels of the drawing area for the program tests' scripts, so
// they click and measure with the game's own numbers:
//   mirvak_geometry centre X Y   the centre of cell (X, Y)
//   mirvak_geometry corner X Y   the top-left pixel of cell (X, Y)
//   mirvak_geometry area W H     the drawing area of a W × H board (width and height)
//   mirvak_geometry options      the names of options.ini, one a line, in the table's order
#include "core/geometry.h"
#include "core/options.h"
#include "core/twips.h"
#include "rules/rules.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "options") {
        for (const auto& п : ТаблицаПараметров)
            std::printf("%.*s\n", static_cast<int>(п.имя.size()), п.имя.data());
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s centre X Y | corner X Y | area W H | options\n", argv[0]);
        return 2;
    }
    const std::string_view что = argv[1];
    const int a = std::atoi(argv[2]), b = std::atoi(argv[3]);
    if (что == "centre") {
        const auto ц = Геометрия::Центр(a, b);
        std::printf("%d %d\n", ВПиксели(ц.x), ВПиксели(ц.y));
        return 0;
    }
    if (что == "corner") {
        const auto у = Геометрия::Угол(a, b);
        std::printf("%d %d\n", ВПиксели(у.x), ВПиксели(у.y));
        return 0;
    }
    if (что == "area" && a >= 1 && a <= НаибольшаяШирина && b >= 1 && b <= НаибольшаяВысота) {
        Игра игра;
        игра.Ширина = static_cast<std::int16_t>(a);
        игра.Высота = static_cast<std::int16_t>(b);
        игра.РазмерКлетки = Геометрия::Клетка;
        const Раскладка р = Логический::РаскладкаОкна(игра);
        std::printf("%d %d\n", ВПиксели(р.внешняяШирина - Геометрия::РамкаПоШирине),
                    ВПиксели(р.внешняяВысота - Геометрия::РамкаПоВысоте));
        return 0;
    }
    std::fprintf(stderr, "%s: cannot answer %s %s %s\n", argv[0], argv[1], argv[2], argv[3]);
    return 2;
}
