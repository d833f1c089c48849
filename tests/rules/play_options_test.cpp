/*
 * Checks two options on presses, moving mines away from the first left press and opening the
 * neighbours of a number whose flags match it, and then the keyboard cursor's way to the same
 * presses. Boards are given as pictures or laid from a seed, and the random draws are scripted
 * where a mine has to land on a known cell. After the presses the tests compare the picture and,
 * where it matters, the sounds, window events and drawing calls recorded on the way. Twin games
 * given the same input show where two handlers must agree: with the options off, and for the
 * cursor against the mouse.
 */
#include "core/random.h"
#include "rules/play_options.h"
#include "rules/rules.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Логический::Варианты;

constexpr Варианты Безопасно{.БезопасныйПервыйХод = true};
constexpr Варианты Вокруг{.ОткрытиеВокругЧисла = true};

void Нажать(ТестоваяИгра& т, const Варианты& в, int кнопка, int x, int y) {
    Логический::НажатиеСВариантами(т.игра, в, static_cast<std::int16_t>(кнопка), 0, ЦентрX(x),
                                   ЦентрY(y));
}

// Counts flagged mines (F) as well as bare ones (x). A lower-case f is a flag on a cell without a
// mine and is left out.
int Мин(const std::vector<std::string>& картинка) {
    int n = 0;
    for (const auto& ряд : картинка)
        n += static_cast<int>(std::count(ряд.begin(), ряд.end(), 'x') +
                              std::count(ряд.begin(), ряд.end(), 'F'));
    return n;
}

// The value of r that makes a new game's draw land on column (or row) k of n.
float На(int k, int n) {
    // Aims at the middle of the k-th of n equal parts, so float rounding cannot tip the draw into
    // a neighbour: for k = 6, n = 6 it gives 5.5 / 6, and times 6 that is 5.5, well inside the
    // last part.
    return (static_cast<float>(k) - 0.5f) / static_cast<float>(n);
}

// ---- The safe first press -------------------------------------------------------------------

TEST(БезопасныйПервыйХод, МиныБлокаУходятТудаКудаУкажетСлучай) {
    // The block of (2, 2) is columns 1 to 3 and rows 1 to 3, with mines at (2, 1), (1, 2) and (2,
    // 2). All three have to leave it, not just the one under the press.
    ТестоваяИгра т({
        ". x . . . .",
        "x x . . . .",
        ". . . . . .",
        ". . . . . .",
    });
    // The first draw lands inside the block and is drawn again; then (6, 4), (6, 3), (5, 4).
    т.случайные.значения = {На(1, 6), На(1, 4), На(6, 6), На(4, 4),
                            На(6, 6), На(3, 4), На(5, 6), На(4, 4)};
    Нажать(т, Безопасно, 1, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{
                                "o o o o o o",
                                "o o o o o o",
                                "o o o o o x",
                                "o o o o x x",
                            }))
        << "the press then opened the empty block and its region";
    // Every cell without a mine is open by now, yet the game goes on: opening alone does not win
    // with this option.
    EXPECT_EQ(т.игра.ИдётИгра, -1);
    EXPECT_EQ(т.игра.ЧислоМин, 3);
    EXPECT_EQ(т.звуки.звуки, (std::vector<std::string>{"ход"}));
}

TEST(БезопасныйПервыйХод, БезМестаВнеБлокаУходитТолькоМинаКлетки) {
    // Five mines in the block of (2, 2), one free cell outside it: only the pressed mine moves,
    // here to (3, 2) of the block.
    ТестоваяИгра т({
        "x x . x",
        "x x . .",
        "x . . x",
    });
    // Draws come in pairs, column then row. The first pair gives (2, 2), the pressed cell itself,
    // and has to be refused; the second gives the free cell (3, 2).
    т.случайные.значения = {На(2, 4), На(2, 3), На(3, 4), На(2, 3)};
    Нажать(т, Безопасно, 1, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{
                                "x x . x",
                                "x o x .",
                                "x . . x",
                            }));
    EXPECT_EQ(т.игра.ИдётИгра, -1);
    EXPECT_EQ(Мин(т.Картинка()), 7);
    // The moved mine stays a neighbour of the pressed cell: the four other mines of the block and
    // the one now at (3, 2) make 5.
    EXPECT_EQ(т.поверхность.Только("print"), (std::vector<std::string>{"print 5"}));
}

TEST(БезопасныйПервыйХод, ДоскаИзОднихМинНеМожетПомочь) {
    ТестоваяИгра т({"x x", "x x"});
    // All four cells hold mines, so drawing until a free cell turns up would never end. The lack
    // of room has to be noticed before the draw.
    Нажать(т, Безопасно, 1, 1, 2);
    EXPECT_EQ(т.игра.ИдётИгра, 0) << "nowhere to move the mine: the press loses";
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"x x", "x x"}));
}

TEST(БезопасныйПервыйХод, ФлагиОстаютсяНаМестах) {
    // A flagged mine in the block leaves its flag behind; the mine moved onto a flagged cell
    // makes it a flagged mine. The flag count and the counter stay.
    ТестоваяИгра т({
        "F . . . f",
        ". x . . .",
        ". . . . .",
    });
    // The block of (1, 2) is cut by the left edge to columns 1 and 2. Its mines at (1, 1) and (2,
    // 2) go to (5, 1), which carries a flag, and to (5, 3).
    т.случайные.значения = {На(5, 5), На(1, 3), На(5, 5), На(3, 3)};
    Нажать(т, Безопасно, 1, 1, 2);
    EXPECT_EQ(т.игра.Поле(5, 1), Код::ФлагНаМине);
    EXPECT_EQ(т.игра.Поле(5, 3), Код::Мина);
    EXPECT_EQ(т.игра.ЧислоФлагов, 2);
    // With both mines gone nothing is left around (1, 2), so its cascade opens this former mine
    // cell too.
    EXPECT_EQ(т.игра.Поле(2, 2), Код::Открыта);
    EXPECT_EQ(т.игра.Поле(1, 1), Код::Флаг) << "the press left the flag closed";
}

TEST(БезопасныйПервыйХод, ТолькоПервоеНажатиеИТолькоСПараметром) {
    {
        ТестоваяИгра т({". . . .", ". x . x"});
        Нажать(т, Безопасно, 1, 1, 1); // opens a number
        ASSERT_EQ(т.игра.Поле(1, 1), Код::Открыта);
        // (1, 1) is already open, so the guard is over and the mine under this press stays where
        // it is.
        Нажать(т, Безопасно, 1, 4, 2);
        EXPECT_EQ(т.игра.ИдётИгра, 0) << "the second press is no longer guarded";
    }
    {
        ТестоваяИгра т({". . . .", ". x . x"});
        Нажать(т, {}, 1, 2, 2);
        EXPECT_EQ(т.игра.ИдётИгра, 0) << "the option off: a mine is a mine";
    }
    {
        // A right press or a press on a flag is not the first left press.
        ТестоваяИгра т({". . . .", ". x . F"});
        // A guard that wrongly acted on the left press at (4, 2) would find this draw ready and
        // put the mine on (1, 2), outside that cell's block. The picture below shows (1, 2) still
        // empty.
        т.случайные.значения = {На(1, 4), На(1, 2)};
        Нажать(т, Безопасно, 2, 2, 2);
        EXPECT_EQ(т.игра.Поле(2, 2), Код::ФлагНаМине);
        Нажать(т, Безопасно, 1, 4, 2);
        EXPECT_EQ(т.игра.Поле(4, 2), Код::ФлагНаМине);
        EXPECT_EQ(т.Картинка(), (std::vector<std::string>{". . . .", ". F . F"}));
    }
}

TEST(БезопасныйПервыйХод, СЗаданнымСеменемДоскаВсегдаТаЖе) {
    // A real game of the expert size: no mine under the press, none in its block, the count kept.
    auto сыграть = [](std::uint64_t семя) {
        ТестоваяИгра т;
        ГенераторСлучайных случайные(семя);
        // The same generator lays the board and then draws the new places for the mines, so the
        // seed alone decides both.
        т.игра.случайные = &случайные;
        т.игра.Ширина = 30;
        т.игра.Высота = 16;
        т.игра.ЧислоМин = 99;
        Логический::НоваяИгра(т.игра);
        // A corner of mines, so the block has mines to move on every seed.
        for (int x = 1; x <= 2; ++x)
            for (int y = 1; y <= 2; ++y)
                т.игра.Поле(x, y) = Код::Мина;
        // The corner mines are written over whatever the new game laid there, so the board may now
        // hold more than 99. The count is therefore compared with this picture and not with
        // ЧислоМин.
        const auto до = т.Картинка();
        Нажать(т, Безопасно, 1, 1, 1);
        EXPECT_EQ(Мин(т.Картинка()), Мин(до));
        // At the corner the block is just these four cells, all of them mines before the press.
        // Once they are cleared, (1, 1) is empty and opens the other three.
        for (int x = 1; x <= 2; ++x)
            for (int y = 1; y <= 2; ++y)
                EXPECT_EQ(т.игра.Поле(x, y), Код::Открыта) << x << "," << y;
        EXPECT_EQ(т.игра.ИдётИгра, -1);
        // The generator is a local declared after т and is destroyed first, so the game is given
        // its own source back.
        т.игра.случайные = &т.случайные;
        return т.Картинка();
    };
    EXPECT_EQ(сыграть(7), сыграть(7));
    EXPECT_NE(сыграть(7), сыграть(8));
}

// ---- Opening around a number ----------------------------------------------------------------

TEST(ОткрытиеВокругЧисла, ФлагиСовпалиОткрываетсяБлокСКаскадом) {
    ТестоваяИгра т({
        ". . . . .",
        "F o . . .",
        ". . . . .",
        ". . . . x",
    });
    Нажать(т, Вокруг, 4, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{
                                "o o o o o",
                                "F o o o o",
                                "o o o o o",
                                "o o o o x",
                            }));
    EXPECT_EQ(т.игра.ИдётИгра, -1);
    // The block is taken column by column: (1, 1), (1, 3), (2, 1) and (2, 3) open as numbers, then
    // (3, 1) is empty and its cascade takes (3, 2) and (3, 3), which then make no sound. Row by
    // row the cascade would have opened (2, 3) earlier, leaving four sounds.
    EXPECT_EQ(т.звуки.звуки, std::vector<std::string>(5, "ход")) << "one per press that opened";
    EXPECT_EQ(т.форма.подписи[0], "001");
}

TEST(ОткрытиеВокругЧисла, НеверныйФлагПроигрывает) {
    ТестоваяИгра т({
        ". . . x .",
        "f o . . .",
        ". x . . x",
    });
    // Only the number of flags is compared with the number shown. The one flag, at (1, 2), covers
    // no mine but matches the 1, so the block is opened and the mine at (2, 3) with it.
    Нажать(т, Вокруг, 4, 2, 2);
    EXPECT_EQ(т.игра.ИдётИгра, 0);
    EXPECT_EQ(т.звуки.звуки.back(), "ошибка");
    EXPECT_EQ(т.игра.Поле(2, 3), Код::Мина) << "the mine is shown, not opened";
    EXPECT_EQ(т.форма.события.back(), "timer off");
    // Cells are 300 units wide and the board starts at (300, 600), so (5, 3) spans 1500 to 1800 by
    // 1200 to 1500. The olive square lies 10 units inside that on each side.
    EXPECT_EQ(т.поверхность.Только("fill").back(), "fill 1510 1210 1790 1490 008080")
        << "the mines in olive, the last in board order being (5, 3)";
}

TEST(ОткрытиеВокругЧисла, ФлагиНеСовпалиНичегоНеМеняется) {
    for (const auto& доска : {
             std::vector<std::string>{". x . .", ". o . .", ". . . x"}, // too few flags
             std::vector<std::string>{"f F . .", ". o . .", ". . . x"}, // too many
             std::vector<std::string>{"F . . .", ". . . .", ". . . x"}, // a closed cell
         }) {
        // In the first two boards (2, 2) shows 1, against no flag and then against two. In the
        // third the flag would match, but (2, 2) itself is still closed.
        ТестоваяИгра т(доска);
        Нажать(т, Вокруг, 4, 2, 2);
        EXPECT_EQ(т.Картинка(), доска);
        EXPECT_TRUE(т.звуки.звуки.empty());
        EXPECT_EQ(т.игра.ИдётИгра, -1);
    }
}

TEST(ОткрытиеВокругЧисла, БезПараметраСредняяКнопкаКакПрежде) {
    ТестоваяИгра т({"F . . .", ". o . .", ". . . x"});
    Нажать(т, {}, 4, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"F . . .", ". o . .", ". . . x"}));
    // The press changes nothing on the board, yet it starts the clock as any press on it does.
    EXPECT_EQ(т.форма.события, (std::vector<std::string>{"timer on"}));
}

TEST(ОткрытиеВокругЧисла, УКраёвИВУглахБлокОбрезан) {
    // Every cell outside the block is a mine, so each block cell opens as a number and no
    // cascade blurs what was opened. The first block cell in block order carries the flag.
    constexpr int W = 5, H = 4;
    struct Случай {
        int x, y;
    };
    // The four corners, then the top, bottom, left and right edges, then an inner cell, with 3, 5
    // and 8 neighbours. One neighbour is the flagged mine, so 2, 4 or 7 cells are to be opened.
    for (const auto& с : {Случай{1, 1}, Случай{5, 1}, Случай{1, 4}, Случай{5, 4}, Случай{3, 1},
                          Случай{3, 4}, Случай{1, 2}, Случай{5, 3}, Случай{3, 2}}) {
        std::vector<std::string> до, после;
        bool флаг = false;
        for (int y = 1; y <= H; ++y) {
            std::string ряд, ряд2;
            for (int x = 1; x <= W; ++x) {
                const bool вБлоке = std::abs(x - с.x) <= 1 && std::abs(y - с.y) <= 1;
                char c = 'x', c2 = 'x';
                if (x == с.x && y == с.y) {
                    // The mines outside the block do not touch this cell, so its number is 1, from
                    // the flagged mine alone, and the single flag matches it.
                    c = c2 = 'o';
                } else if (вБлоке && !флаг && x <= с.x) {
                    // the leftmost column of the block comes first; its top cell first
                    c = c2 = 'F';
                    // The loop runs row by row, while the block is taken by columns. For the
                    // corner (1, 1) the test on x passes over (2, 1), so the flag lands on (1, 2),
                    // the first neighbour in block order.
                    флаг = true;
                } else if (вБлоке) {
                    c = '.';
                    c2 = 'o';
                }
                ряд += (x > 1 ? " " : "") + std::string(1, c);
                ряд2 += (x > 1 ? " " : "") + std::string(1, c2);
            }
            до.push_back(ряд);
            после.push_back(ряд2);
        }
        ТестоваяИгра т(до);
        Нажать(т, Вокруг, 4, с.x, с.y);
        EXPECT_EQ(т.Картинка(), после) << с.x << "," << с.y;
        EXPECT_EQ(т.игра.ИдётИгра, -1) << с.x << "," << с.y;
    }
}

TEST(ОткрытиеВокругЧисла, ЛеваяКнопкаНаЧислеНеОткрываетВокруг) {
    ТестоваяИгра т({"F . . .", ". o . .", ". . . x"});
    // The option is on and the one flag matches the 1, so the button alone decides that nothing
    // opens.
    Нажать(т, Вокруг, 1, 2, 2);
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{"F . . .", ". o . .", ". . . x"}));
}

// ---- Both options off: the handler is the mouse handler -------------------------------------

TEST(Варианты, ВыключенныеНеМеняютНиОдногоНажатия) {
    // Seeded random play on two copies of a game, one through each handler.
    for (std::uint64_t семя = 1; семя <= 20; ++семя) {
        ГенераторСлучайных доска(семя), ходы(семя * 977);
        ТестоваяИгра а, б;
        for (auto* т : {&а, &б}) {
            т->игра.случайные = &доска;
            т->игра.Ширина = 9;
            т->игра.Высота = 6;
            т->игра.ЧислоМин = 10;
            // Both games draw from one generator, so it is seeded again before each: without that
            // the second board would continue the sequence and differ from the first.
            доска.ЗасеятьЧислом(семя);
            Логический::НоваяИгра(т->игра);
            // From here each copy has its own source, so a draw made by one handler could not
            // shift what the other one gets.
            т->игра.случайные = &т->случайные;
        }
        for (int ход = 0; ход < 40 && а.игра.ИдётИгра == -1; ++ход) {
            // Relies on a draw below 1, which keeps the index within 0 to 2: 0.5 gives 1.5, cut to
            // 1, which is button 2.
            const int кнопка = std::array{1, 2, 4}[static_cast<std::size_t>(ходы.Следующее() * 3)];
            // With cells of 300 units the 9 by 6 board covers 300 to 3000 across and 600 to 2400
            // down. The ranges reach past it on every side, so presses beside the board are
            // compared too.
            const float X = ходы.Следующее() * 3300, Y = ходы.Следующее() * 2700;
            Логический::НажатиеМыши(а.игра, static_cast<std::int16_t>(кнопка), 0, X, Y);
            Логический::НажатиеСВариантами(б.игра, {}, static_cast<std::int16_t>(кнопка), 0, X, Y);
            // Fatal on purpose: once the boards differ, later moves are no longer the same play.
            ASSERT_EQ(а.Картинка(), б.Картинка()) << "seed " << семя << ", move " << ход;
        }
        EXPECT_EQ(а.поверхность.вызовы, б.поверхность.вызовы) << "seed " << семя;
        EXPECT_EQ(а.форма.события, б.форма.события) << "seed " << семя;
        EXPECT_EQ(а.звуки.звуки, б.звуки.звуки) << "seed " << семя;
    }
}

// ---- The keyboard's Enter and flag key ------------------------------------------------------

TEST(КлавишиКурсора, EnterИФлагКакНажатияВЦентреКлетки) {
    const std::vector<std::string> доска = {". . . x .", ". . . . .", "x . . . ."};
    struct Случай {
        int x, y;
        bool флаг;
    };
    // Left presses on an empty cell, on a mine and in an empty corner, then flags on a cell
    // without a mine and on a mine, so losing by key is compared as well.
    for (const auto& с : {Случай{1, 1, false}, Случай{4, 1, false}, Случай{5, 3, false},
                          Случай{2, 3, true}, Случай{4, 1, true}}) {
        ТестоваяИгра мышь(доска), клавиши(доска);
        Логический::НажатиеМыши(мышь.игра, с.флаг ? 2 : 1, 0, ЦентрX(с.x), ЦентрY(с.y));
        const Логический::Курсор курсор{true, с.x, с.y};
        if (с.флаг)
            Логический::ФлагПодКурсором(клавиши.игра, {}, курсор);
        else
            Логический::ОткрытьПодКурсором(клавиши.игра, {}, курсор);
        EXPECT_EQ(клавиши.Картинка(), мышь.Картинка()) << с.x << "," << с.y;
        // Comparing the calls and not only the picture also holds the keys to the same drawing in
        // the same order.
        EXPECT_EQ(клавиши.поверхность.вызовы, мышь.поверхность.вызовы);
        EXPECT_EQ(клавиши.форма.события, мышь.форма.события);
        EXPECT_EQ(клавиши.звуки.звуки, мышь.звуки.звуки);
    }
}

TEST(КлавишиКурсора, СкрытыйКурсорНичегоНеДелает) {
    ТестоваяИгра т({". . x", ". . ."});
    // A default cursor is hidden, whatever its coordinates. The keys have to check that before
    // they pass anything on to the press handler.
    Логический::ОткрытьПодКурсором(т.игра, {}, {});
    Логический::ФлагПодКурсором(т.игра, {}, {});
    EXPECT_TRUE(т.форма.события.empty()) << "not even the clock";
    EXPECT_EQ(т.Картинка(), (std::vector<std::string>{". . x", ". . ."}));
}

// Enter is a left press in all things: the first one of a game is guarded as a click would be.
TEST(КлавишиКурсора, ПервыйEnterТожеБезопасен) {
    const std::vector<std::string> доска = {". x . . . .", "x x . . . .", ". . . . . .",
                                            ". . . . . ."};
    ТестоваяИгра мышь(доска), клавиши(доска);
    // Each game uses up its own copy of the draws. Both need the full list: a refused draw inside
    // the block, then one cell for each of the three mines.
    for (auto* т : {&мышь, &клавиши})
        т->случайные.значения = {На(1, 6), На(1, 4), На(6, 6), На(4, 4),
                                 На(6, 6), На(3, 4), На(5, 6), На(4, 4)};
    Нажать(мышь, Безопасно, 1, 2, 2);
    Логический::ОткрытьПодКурсором(клавиши.игра, Безопасно, {true, 2, 2});
    EXPECT_EQ(клавиши.игра.ИдётИгра, -1) << "the first Enter on a mine lost the game";
    EXPECT_EQ(клавиши.Картинка(), мышь.Картинка());
    EXPECT_EQ(клавиши.звуки.звуки, (std::vector<std::string>{"ход"}));
}

TEST(КлавишиКурсора, EnterНаЧислеОткрываетВокругСПараметром) {
    const std::vector<std::string> доска = {"F . . .", ". o . .", ". . . x"};
    ТестоваяИгра без(доска), с(доска);
    Логический::ОткрытьПодКурсором(без.игра, {}, {true, 2, 2});
    EXPECT_EQ(без.Картинка(), доска);
    // The same position stays shut under button 1 of the mouse even with this option. On an open
    // number Enter therefore does what button 4 does.
    Логический::ОткрытьПодКурсором(с.игра, Вокруг, {true, 2, 2});
    EXPECT_EQ(с.Картинка(), (std::vector<std::string>{"F o o o", "o o o o", "o o o x"}));
}

} // namespace
