// Boards laid without guessing, a thousand of each level, each played through the board's mouse
// handler by a player who presses only the cells the solver proves safe: all won. The sanitizer
// build plays a share of them (MIRVAK_NO_GUESS_BOARDS), as it does of the random play.
#include "core/random.h"
#include "drawing/null_surface.h"
#include "rules/no_guess.h"
#include "rules/rules.h"
#include "tests/support/environment.h"

#include <gtest/gtest.h>

namespace {

struct Уровень {
    const char* имя;
    int W, H, M;
};

class ИграБезУгадывания : public testing::TestWithParam<Уровень> {};

TEST_P(ИграБезУгадывания, ТысячаДосокВыигрываетсяБезДогадок) {
    const auto у = GetParam();
    const auto досок =
        static_cast<std::uint64_t>(Тест::ЧислоИзОкружения("MIRVAK_NO_GUESS_BOARDS", 1000));
    for (std::uint64_t семя = 1; семя <= досок; ++семя) {
        НулеваяПоверхность поверхность;
        ГенераторСлучайных случайные(семя);
        Игра игра;
        игра.окно = &поверхность;
        игра.случайные = &случайные;
        игра.Ширина = static_cast<std::int16_t>(у.W);
        игра.Высота = static_cast<std::int16_t>(у.H);
        игра.ЧислоМин = static_cast<std::int16_t>(у.M);
        Логический::НоваяИгра(игра);
        // The first press anywhere, corners and edges included.
        ГенераторСлучайных куда(семя * 7919);
        const int x = 1 + static_cast<int>(куда.Следующее() * static_cast<float>(у.W));
        const int y = 1 + static_cast<int>(куда.Следующее() * static_cast<float>(у.H));
        ASSERT_TRUE(Логический::ЗаложитьБезУгадывания(игра, x, y))
            << у.имя << ", seed " << семя << ", first press " << x << ", " << y;
        ASSERT_TRUE(Логический::СыгратьБезУгадывания(игра, x, y))
            << у.имя << ", seed " << семя << ", first press " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Уровни, ИграБезУгадывания,
                         testing::Values(Уровень{"beginner", 8, 8, 10},
                                         Уровень{"intermediate", 16, 16, 40},
                                         Уровень{"expert", 30, 16, 99}),
                         [](const auto& параметр) { return std::string(параметр.param.имя); });

} // namespace
