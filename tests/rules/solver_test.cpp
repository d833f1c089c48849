#include "core/random.h"
#include "rules/solver.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Решатель::Вид;
using Решатель::Знание;

// A view as a picture, one string a row, cells apart by blanks: '.' closed, a digit an open cell
// with that count.
Вид ВидИз(const std::vector<std::string>& картинка, int мин) {
    Вид вид;
    вид.высота = static_cast<int>(картинка.size());
    вид.мин = мин;
    for (const auto& ряд : картинка) {
        std::vector<std::int8_t> клетки;
        for (char c : ряд)
            if (c == '.')
                клетки.push_back(-1);
            else if (c >= '0' && c <= '8')
                клетки.push_back(static_cast<std::int8_t>(c - '0'));
        вид.ширина = static_cast<int>(клетки.size());
        вид.число.insert(вид.число.end(), клетки.begin(), клетки.end());
    }
    return вид;
}

// The answer as a picture: 's' safe, 'm' mine, '?' neither, 'o' open.
std::vector<std::string> Знания(const Вид& вид, const Решатель::Итог& итог) {
    std::vector<std::string> ряды;
    for (int y = 1; y <= вид.высота; ++y) {
        std::string ряд;
        for (int x = 1; x <= вид.ширина; ++x) {
            if (x > 1) ряд += ' ';
            switch (итог.знание[static_cast<std::size_t>(вид.Индекс(x, y))]) {
            case Знание::Открыта:
                ряд += 'o';
                break;
            case Знание::Безопасна:
                ряд += 's';
                break;
            case Знание::Мина:
                ряд += 'm';
                break;
            case Знание::Неизвестна:
                ряд += '?';
                break;
            }
        }
        ряды.push_back(ряд);
    }
    return ряды;
}

// Every arrangement of the view's mines over its closed cells that agrees with every number,
// one by one: how many there are and how many put a mine in each cell. Only checks a number
// once all its cells are decided, so it shares no idea with the solver beyond the definition.
struct Перебор {
    long long всего = 0;
    std::vector<long long> сМиной;
};

Перебор Перебрать(const Вид& вид) {
    const int N = вид.ширина * вид.высота;
    std::vector<int> закрытые;
    for (int i = 0; i < N; ++i)
        if (вид.число[static_cast<std::size_t>(i)] < 0) закрытые.push_back(i);
    std::vector<int> мина(static_cast<std::size_t>(N), 0);
    // The last closed cell of each number's block: the number is checked when it is decided.
    std::vector<std::vector<int>> проверитьПосле(закрытые.size() + 1);
    std::vector<int> местоЗакрытой(static_cast<std::size_t>(N), -1);
    for (std::size_t k = 0; k < закрытые.size(); ++k)
        местоЗакрытой[static_cast<std::size_t>(закрытые[k])] = static_cast<int>(k);
    auto блок = [&](int i, auto&& f) {
        const int x = i % вид.ширина + 1, y = i / вид.ширина + 1;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 1 && nx <= вид.ширина && ny >= 1 && ny <= вид.высота)
                    f(вид.Индекс(nx, ny));
            }
    };
    for (int i = 0; i < N; ++i) {
        if (вид.число[static_cast<std::size_t>(i)] < 0) continue;
        int последняя = -1;
        блок(i, [&](int j) {
            последняя = std::max(последняя, местоЗакрытой[static_cast<std::size_t>(j)]);
        });
        проверитьПосле[static_cast<std::size_t>(последняя + 1)].push_back(i);
    }
    Перебор п;
    п.сМиной.assign(static_cast<std::size_t>(N), 0);
    auto верно = [&](std::size_t после) {
        for (int i : проверитьПосле[после]) {
            int n = 0;
            блок(i, [&](int j) { n += мина[static_cast<std::size_t>(j)]; });
            if (n != вид.число[static_cast<std::size_t>(i)]) return false;
        }
        return true;
    };
    if (!верно(0)) return п;
    auto шаг = [&](auto&& себя, std::size_t k, int осталось) -> void {
        if (осталось < 0 || осталось > static_cast<int>(закрытые.size() - k)) return;
        if (k == закрытые.size()) {
            ++п.всего;
            for (int i : закрытые)
                п.сМиной[static_cast<std::size_t>(i)] += мина[static_cast<std::size_t>(i)];
            return;
        }
        for (int x = 0; x <= 1; ++x) {
            мина[static_cast<std::size_t>(закрытые[k])] = x;
            if (верно(k + 1)) себя(себя, k + 1, осталось - x);
        }
        мина[static_cast<std::size_t>(закрытые[k])] = 0;
    };
    шаг(шаг, 0, вид.мин);
    return п;
}

// Compares the solver with the enumeration on one view; returns a description of the first
// difference, empty when they agree.
std::string Сравнить(const Вид& вид) {
    const auto итог = Решатель::Решить(вид);
    const auto п = Перебрать(вид);
    if (итог.согласован != (п.всего > 0)) return "consistency differs";
    if (!итог.согласован) return {};
    for (int i = 0; i < вид.ширина * вид.высота; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (вид.число[k] >= 0) {
            if (итог.знание[k] != Знание::Открыта) return "open cell " + std::to_string(i);
            continue;
        }
        const double шанс = static_cast<double>(п.сМиной[k]) / static_cast<double>(п.всего);
        const auto ждём = п.сМиной[k] == 0         ? Знание::Безопасна
                          : п.сМиной[k] == п.всего ? Знание::Мина
                                                   : Знание::Неизвестна;
        if (итог.знание[k] != ждём) return "knowledge of cell " + std::to_string(i);
        if (std::abs(итог.шанс[k] - шанс) > 1e-9)
            return "chance of cell " + std::to_string(i) + ": " + std::to_string(итог.шанс[k]) +
                   " instead of " + std::to_string(шанс);
    }
    return {};
}

// The view of a board of mines with the given cells open.
Вид ВидДоски(int W, int H, const std::vector<int>& мины, const std::vector<int>& открыты) {
    Вид вид;
    вид.ширина = W;
    вид.высота = H;
    вид.мин = std::accumulate(мины.begin(), мины.end(), 0);
    вид.число.assign(static_cast<std::size_t>(W * H), -1);
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y) {
            const int i = вид.Индекс(x, y);
            if (!открыты[static_cast<std::size_t>(i)]) continue;
            int n = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (x + dx >= 1 && x + dx <= W && y + dy >= 1 && y + dy <= H)
                        n += мины[static_cast<std::size_t>(вид.Индекс(x + dx, y + dy))];
            вид.число[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(n);
        }
    return вид;
}

int Случайное(ГенераторСлучайных& г, int n) {
    return std::min(n - 1, static_cast<int>(г.Следующее() * static_cast<float>(n)));
}

long long Сочетаний(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// ---- Against the enumeration ----------------------------------------------------------------

// Thousands of random boards up to 5 × 5, each opened cell by cell in a random order of its
// cells without a mine: every position agrees with the enumeration.
TEST(Решатель, КаждаяПозицияСлучайныхМалыхДосокСовпадаетСПеребором) {
    const std::uint64_t семя = 20261224;
    ГенераторСлучайных г(семя);
    int позиций = 0;
    for (int доска = 0; доска < 3000; ++доска) {
        const int W = 1 + Случайное(г, 5), H = 1 + Случайное(г, 5), N = W * H;
        // Dense boards too, as far as the enumeration of the empty view stays quick.
        int M = Случайное(г, N + 1);
        while (Сочетаний(N, M) > 60000)
            --M;
        std::vector<int> мины(static_cast<std::size_t>(N), 0);
        for (int k = 0; k < M;) {
            const int i = Случайное(г, N);
            if (!мины[static_cast<std::size_t>(i)]) мины[static_cast<std::size_t>(i)] = 1, ++k;
        }
        std::vector<int> порядок;
        for (int i = 0; i < N; ++i)
            if (!мины[static_cast<std::size_t>(i)]) порядок.push_back(i);
        for (std::size_t k = порядок.size(); k > 1; --k)
            std::swap(порядок[k - 1],
                      порядок[static_cast<std::size_t>(Случайное(г, static_cast<int>(k)))]);
        std::vector<int> открыты(static_cast<std::size_t>(N), 0);
        for (std::size_t k = 0; k <= порядок.size(); ++k) {
            const auto вид = ВидДоски(W, H, мины, открыты);
            const auto разница = Сравнить(вид);
            ASSERT_EQ(разница, "") << "seed " << семя << ", board " << доска << " (" << W << " × "
                                   << H << ", " << M << " mines), after " << k << " opened";
            ++позиций;
            if (k < порядок.size()) открыты[static_cast<std::size_t>(порядок[k])] = 1;
        }
    }
    EXPECT_GT(позиций, 15000);
}

// ---- What only the total decides ------------------------------------------------------------

TEST(Решатель, ОбщееЧислоМинРешаетЗаСвободныеКлетки) {
    // The 1 takes exactly one of its two neighbours: the cell apart from it holds the rest.
    const std::vector<std::string> картинка = {". 1 . .", ". . . ."};
    struct Случай {
        int мин;
        std::vector<std::string> ждём;
    };
    const Случай случаи[] = {
        {1, {"? o ? s", "? ? ? s"}}, // the one mine is among the 1's neighbours
        {3, {"? o ? m", "? ? ? m"}}, // two besides the 1's one: every cell it does not see
    };
    for (const auto& с : случаи) {
        const auto вид = ВидИз(картинка, с.мин);
        EXPECT_EQ(Знания(вид, Решатель::Решить(вид)), с.ждём) << с.мин << " mines";
        EXPECT_EQ(Сравнить(вид), "") << с.мин << " mines";
    }
}

TEST(Решатель, ОбщееЧислоМинВыбираетМеждуРасстановкамиОднойГруппы) {
    // Either the middle cell alone or both ends: one mine or two, and no cell apart.
    const std::vector<std::string> картинка = {". 1 . 1 ."};
    EXPECT_EQ(Знания(ВидИз(картинка, 1), Решатель::Решить(ВидИз(картинка, 1))),
              (std::vector<std::string>{"s o m o s"}));
    EXPECT_EQ(Знания(ВидИз(картинка, 2), Решатель::Решить(ВидИз(картинка, 2))),
              (std::vector<std::string>{"m o s o m"}));
}

TEST(Решатель, ДвеГруппыВстречаютсяТолькоЧерезОбщееЧисло) {
    // Two groups of the kind above, one mine or two each, and between them a cell no number
    // sees.
    const std::vector<std::string> картинка = {". 1 . 1 . . . 1 . 1 ."};
    struct Случай {
        int мин;
        std::vector<std::string> ждём;
    };
    const Случай случаи[] = {
        {2, {"s o m o s s s o m o s"}}, // one each, none left for the free cell
        {3, {"? o ? o ? ? ? o ? o ?"}},
        {5, {"m o s o m m m o s o m"}}, // two each and the free cell
    };
    for (const auto& с : случаи) {
        const auto вид = ВидИз(картинка, с.мин);
        EXPECT_EQ(Знания(вид, Решатель::Решить(вид)), с.ждём) << с.мин << " mines";
        EXPECT_EQ(Сравнить(вид), "") << с.мин << " mines";
    }
    // Three mines: (1, 1) with the free cell mined, (2, 1) or (1, 2), one way each.
    const auto итог = Решатель::Решить(ВидИз(картинка, 3));
    EXPECT_NEAR(итог.шанс[2], 2.0 / 3.0, 1e-12) << "the middle of the left group";
    EXPECT_NEAR(итог.шанс[0], 1.0 / 3.0, 1e-12) << "an end of the left group";
    EXPECT_NEAR(итог.шанс[5], 1.0 / 3.0, 1e-12) << "the free cell";
}

// ---- Large boards ---------------------------------------------------------------------------

// On the largest boards the counts pass any integer type: the chances stay finite, each within
// 0..1, and add up to the number of mines (each arrangement holds exactly that many).
TEST(Решатель, БольшиеДоскиБезПереполнения) {
    struct Случай {
        int W, H, M, открыть;
    };
    const Случай случаи[] = {{30, 16, 99, 150}, {106, 103, 5459, 400}, {106, 103, 2000, 800}};
    for (const auto& с : случаи) {
        ГенераторСлучайных г(static_cast<std::uint64_t>(с.W * 1000 + с.M));
        const int N = с.W * с.H;
        std::vector<int> мины(static_cast<std::size_t>(N), 0),
            открыты(static_cast<std::size_t>(N), 0);
        for (int k = 0; k < с.M;) {
            const int i = Случайное(г, N);
            if (!мины[static_cast<std::size_t>(i)]) мины[static_cast<std::size_t>(i)] = 1, ++k;
        }
        for (int k = 0; k < с.открыть; ++k) {
            const int i = Случайное(г, N);
            if (!мины[static_cast<std::size_t>(i)]) открыты[static_cast<std::size_t>(i)] = 1;
        }
        const auto вид = ВидДоски(с.W, с.H, мины, открыты);
        const auto итог = Решатель::Решить(вид);
        ASSERT_TRUE(итог.согласован) << с.W << " × " << с.H;
        double сумма = 0;
        for (int i = 0; i < N; ++i) {
            const double p = итог.шанс[static_cast<std::size_t>(i)];
            ASSERT_TRUE(std::isfinite(p) && p >= 0 && p <= 1)
                << с.W << " × " << с.H << " cell " << i;
            сумма += p;
            const auto знание = итог.знание[static_cast<std::size_t>(i)];
            if (мины[static_cast<std::size_t>(i)]) {
                ASSERT_NE(знание, Знание::Безопасна) << "cell " << i;
            } else if (!открыты[static_cast<std::size_t>(i)]) {
                ASSERT_NE(знание, Знание::Мина) << "cell " << i;
            }
        }
        EXPECT_NEAR(сумма, с.M, 1e-6 * с.M) << с.W << " × " << с.H;
    }
}

// Opened in scattered spots all over, a board ties its closed cells into one mesh that no
// exact count finishes in time: the solver says so within its bound, and claims nothing.
TEST(Решатель, СетьБезКонцаПризнаётсяНеПосчитанной) {
    ГенераторСлучайных г(3000);
    const int W = 106, H = 103, N = W * H;
    std::vector<int> мины(static_cast<std::size_t>(N), 0), открыты(static_cast<std::size_t>(N), 0);
    for (int k = 0; k < 2000;) {
        const int i = Случайное(г, N);
        if (!мины[static_cast<std::size_t>(i)]) мины[static_cast<std::size_t>(i)] = 1, ++k;
    }
    for (int k = 0; k < 3000; ++k) {
        const int i = Случайное(г, N);
        if (!мины[static_cast<std::size_t>(i)]) открыты[static_cast<std::size_t>(i)] = 1;
    }
    const auto итог = Решатель::Решить(ВидДоски(W, H, мины, открыты));
    EXPECT_FALSE(итог.полный);
    EXPECT_LE(итог.работа, Решатель::ПределРаботы);
    for (int i = 0; i < N; ++i) {
        const auto знание = итог.знание[static_cast<std::size_t>(i)];
        ASSERT_TRUE(знание == Знание::Открыта || знание == Знание::Неизвестна) << i;
    }
}

// Every step counts against the bound, the combination of the groups through the total too: a
// bound one below the work a count took gives up, having spent no more than it.
TEST(Решатель, ПределСчитаетКаждыйШаг) {
    struct Случай {
        int W, H, M, открыть;
        std::uint64_t семя;
    };
    // Many small groups scattered over a large board: combining them outweighs counting them.
    const Случай случаи[] = {{106, 103, 2000, 800, 106'000 + 2000}, {30, 16, 99, 150, 30'099}};
    for (const auto& с : случаи) {
        ГенераторСлучайных г(с.семя);
        const int N = с.W * с.H;
        std::vector<int> мины(static_cast<std::size_t>(N), 0),
            открыты(static_cast<std::size_t>(N), 0);
        for (int k = 0; k < с.M;) {
            const int i = Случайное(г, N);
            if (!мины[static_cast<std::size_t>(i)]) мины[static_cast<std::size_t>(i)] = 1, ++k;
        }
        for (int k = 0; k < с.открыть; ++k) {
            const int i = Случайное(г, N);
            if (!мины[static_cast<std::size_t>(i)]) открыты[static_cast<std::size_t>(i)] = 1;
        }
        const auto вид = ВидДоски(с.W, с.H, мины, открыты);
        const auto весь = Решатель::Решить(вид);
        ASSERT_TRUE(весь.полный) << с.W << " × " << с.H;
        const auto меньше = Решатель::Решить(вид, весь.работа - 1);
        EXPECT_FALSE(меньше.полный) << с.W << " × " << с.H;
        EXPECT_LT(меньше.работа, весь.работа) << с.W << " × " << с.H;
    }
}

// The numbers alone, without the total, as the generator asks between its cheaper rules.
TEST(Решатель, СвязиБезОбщегоЧисла) {
    using С = Решатель::Связь;
    struct Случай {
        const char* что;
        std::vector<С> связи;
        std::vector<Знание> ждём; // by ascending cell
        int меньше, больше;
        bool согласован;
    };
    const auto s = Знание::Безопасна, m = Знание::Мина, u = Знание::Неизвестна;
    const Случай случаи[] = {
        // 1-2-1 along a wall over cells 10..14: the ends of the 2 are the mines.
        {"1-2-1",
         {{{10, 11}, 1}, {{10, 11, 12}, 1}, {{11, 12, 13}, 2}, {{12, 13, 14}, 1}, {{13, 14}, 1}},
         {s, m, s, m, s},
         2,
         2,
         true},
        {"one of two", {{{5, 9}, 1}}, {u, u}, 1, 1, true},
        // Two groups apart: their fewest and most mines add up.
        {"two groups", {{{1, 2}, 1}, {{7, 8, 9}, 2}, {{8, 9}, 1}}, {u, u, m, u, u}, 3, 3, true},
        {"a number wanting more than it sees", {{{1, 2}, 3}}, {}, 0, 0, false},
        {"two numbers that disagree", {{{1, 2}, 2}, {{1, 2}, 1}}, {u, u}, 0, 0, false},
    };
    for (const auto& с : случаи) {
        const auto итог = Решатель::РешитьСвязи(с.связи);
        EXPECT_EQ(итог.согласован, с.согласован) << с.что;
        if (!с.согласован) continue;
        EXPECT_TRUE(итог.полный) << с.что;
        EXPECT_EQ(итог.знание, с.ждём) << с.что;
        EXPECT_EQ(итог.меньше, с.меньше) << с.что;
        EXPECT_EQ(итог.больше, с.больше) << с.что;
    }
}

// ---- The view of a game ---------------------------------------------------------------------

TEST(Решатель, ВидИгрыПоказываетОткрытыеСЧисламиАФлагиКакЗакрытые) {
    ТестоваяИгра т({
        "o o o x .",
        "o o o F .",
        "o o o . f",
    });
    const auto вид = Решатель::ВидИгры(т.игра);
    EXPECT_EQ(вид.ширина, 5);
    EXPECT_EQ(вид.высота, 3);
    EXPECT_EQ(вид.мин, 2);
    EXPECT_EQ(вид.число,
              (std::vector<std::int8_t>{0, 0, 2, -1, -1, 0, 0, 2, -1, -1, 0, 0, 1, -1, -1}));
    // The flag on a cell without a mine is not believed: the total says the two mines are beside
    // the numbers, so every cell the numbers do not see is safe, the flagged one too.
    EXPECT_EQ(Знания(вид, Решатель::Решить(вид)),
              (std::vector<std::string>{"o o o m s", "o o o m s", "o o o s s"}));
}

TEST(Решатель, НесогласныйВидПризнаётся) {
    for (const auto& [картинка, мин] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{". 3 ."}, 2},   // a number larger than its closed cells
             {{". 1 . 1"}, 0}, // more mines shown than there are
             {{". 0 ."}, 1},   // the one mine has nowhere to go
         }) {
        const auto вид = ВидИз(картинка, мин);
        EXPECT_FALSE(Решатель::Решить(вид).согласован) << картинка[0];
        EXPECT_EQ(Сравнить(вид), "") << картинка[0];
    }
}

} // namespace
