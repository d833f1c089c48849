// The hint's ring: the player tells its kind by its colour, on a closed cell that may also hold
// the keyboard cursor.
#include "drawing/contrast.h"
#include "drawing/hint_ring.h"
#include "drawing/modern_look.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

using namespace Графический;

TEST(КольцоПодсказки, ItsColoursDifferFromEachOtherTheCursorsAndAClosedCells) {
    // Where the ring is drawn: a closed cell of either look, flagged or not, under the cursor.
    const Цвет под[] = {ТёмноСиний,
                        Красный,
                        Чёрный,
                        Современный::Закрытая,
                        Современный::Блик,
                        Современный::Тень,
                        Современный::Сетка,
                        КурсорСнаружи,
                        КурсорВнутри};
    const Цвет кольца[] = {КольцоБезопасной, КольцоДогадки, КольцоМины};
    for (std::size_t i = 0; i < std::size(кольца); ++i) {
        for (const Цвет ц : под)
            EXPECT_NE(кольца[i], ц) << "ring " << i;
        for (std::size_t j = i + 1; j < std::size(кольца); ++j)
            EXPECT_NE(кольца[i], кольца[j]) << "rings " << i << " and " << j;
    }
}

} // namespace
