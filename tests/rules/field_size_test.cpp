/*
 * Runs the field size rule over a table of old boards and requested ones, checking the stored
 * width, height and mine count and whether the surface was cleared. A request equal to the current
 * board leaves everything alone; any other is stored with its mines capped and clears the surface
 * once. A separate test covers a mine count too large for 16 bits.
 */
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the request, the board it meets, then the expected result; the last field
// tells whether a clear is expected.
struct СлучайРазмера {
    int ширина, высота, мины;            // the arguments
    int былаШирина, былаВысота, былоМин; // the board before
    int ширинаПосле, высотаПосле, минПосле;
    bool очищено;
};

class ПравилоРазмера : public ::testing::TestWithParam<СлучайРазмера> {};

TEST_P(ПравилоРазмера, СтавитРазмерИОграничиваетМины) {
    const auto& с = GetParam();
    ТестоваяИгра т;
    т.игра.Ширина = static_cast<std::int16_t>(с.былаШирина);
    т.игра.Высота = static_cast<std::int16_t>(с.былаВысота);
    т.игра.ЧислоМин = static_cast<std::int16_t>(с.былоМин);
    Главный::УстановитьРазмерПоля(т.игра, с.ширина, с.высота, с.мины);
    EXPECT_EQ(т.игра.Ширина, с.ширинаПосле);
    EXPECT_EQ(т.игра.Высота, с.высотаПосле);
    // The cap is half the new board's cells, rounded down: 8 × 8 gives 64 / 2 = 32, so 40 becomes
    // 32; 3 × 5 gives 7, and 1 × 1 leaves no mines.
    EXPECT_EQ(т.игра.ЧислоМин, с.минПосле);
    // The whole call list is compared, so a second clear or any other drawing fails too.
    EXPECT_EQ(т.поверхность.вызовы,
              с.очищено ? std::vector<std::string>{"clear"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Случаи, ПравилоРазмера,
                         ::testing::Values(
                             // The current size changes nothing and clears nothing.
                             СлучайРазмера{8, 8, 10, 8, 8, 10, 8, 8, 10, false},
                             СлучайРазмера{8, 8, 40, 8, 8, 10, 8, 8, 32, true},
                             СлучайРазмера{9, 9, 81, 8, 8, 10, 9, 9, 40,
                                           true}, // 81 halved, fraction dropped
                             СлучайРазмера{3, 5, 10, 8, 8, 10, 3, 5, 7, true},
                             СлучайРазмера{1, 1, 10, 8, 8, 10, 1, 1, 0, true},
                             // The cap counts the new board, not the old one.
                             СлучайРазмера{8, 8, 99, 30, 16, 99, 8, 8, 32, true},
                             СлучайРазмера{30, 16, 99, 8, 8, 10, 30, 16, 99, true},
                             СлучайРазмера{16, 16, 40, 30, 16, 99, 16, 16, 40, true},
                             // One value differing is enough to apply all three.
                             СлучайРазмера{8, 9, 10, 8, 8, 10, 8, 9, 10, true},
                             // Zero sizes pass the rule unchanged; the callers replace them.
                             СлучайРазмера{0, 8, 10, 8, 8, 10, 0, 8, 0, true}),
                         [](const auto& п) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores, so a negative value in a row would need another
                             // spelling here.
                             const auto& с = п.param;
                             return "w" + std::to_string(с.ширина) + "h" +
                                    std::to_string(с.высота) + "m" + std::to_string(с.мины) +
                                    "from" + std::to_string(с.былаШирина) + "x" +
                                    std::to_string(с.былаВысота) + "m" + std::to_string(с.былоМин);
                         });

// 40000 exceeds 32767, the largest 16-bit signed value. It must throw, not be cut down to the cap
// of 32 or wrap to a negative count.
TEST(ПравилоРазмера, ЧислоВне16БитОтвергается) {
    ТестоваяИгра т;
    т.игра.Ширина = 8;
    т.игра.Высота = 8;
    EXPECT_THROW(Главный::УстановитьРазмерПоля(т.игра, 8, 8, 40000), std::overflow_error);
}

} // namespace
