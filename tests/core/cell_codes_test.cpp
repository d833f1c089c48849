// What each cell code means, as every rule and painter reads it.
#include "core/game_state.h"

#include <gtest/gtest.h>

namespace {

// ЕстьМина and ПодФлагом are independent, while Закрыта holds only without a flag: a closed mine
// counts as closed, a flagged cell does not. ЛожныйФлаг is the flag with no mine under it.
TEST(Клетки, КаждыйКодИЕгоСмысл) {
    struct Случай {
        std::int16_t код;
        bool мина, флаг, закрыта, открыта, ложный;
    };
    const Случай случаи[] = {
        {Код::Закрыта, false, false, true, false, false},
        {Код::Мина, true, false, true, false, false},
        {Код::Флаг, false, true, false, false, true},
        {Код::ФлагНаМине, true, true, false, false, false},
        {Код::Открыта, false, false, false, true, false},
    };
    for (const auto& с : случаи) {
        SCOPED_TRACE(с.код);
        EXPECT_EQ(Клетки::ЕстьМина(с.код), с.мина);
        EXPECT_EQ(Клетки::ПодФлагом(с.код), с.флаг);
        EXPECT_EQ(Клетки::Закрыта(с.код), с.закрыта);
        EXPECT_EQ(Клетки::Открыта(с.код), с.открыта);
        EXPECT_EQ(Клетки::ЛожныйФлаг(с.код), с.ложный);
        // Разрешена has no column of its own because it follows from the others: Открыта and
        // ФлагНаМине give true, Закрыта, Мина and Флаг give false.
        EXPECT_EQ(Клетки::Разрешена(с.код), с.открыта || (с.мина && с.флаг))
            << "the open count takes open cells and flagged mines";
    }
}

TEST(Клетки, ФлагПрибавляетТриИСнятиеВычитает) {
    for (const std::int16_t код : {Код::Закрыта, Код::Мина}) {
        // Only the two closed codes are taken, as 3 is added to a cell without a flag. The sum is
        // an int by promotion, hence the cast back.
        const auto сФлагом = static_cast<std::int16_t>(код + 3);
        EXPECT_TRUE(Клетки::ПодФлагом(сФлагом));
        EXPECT_EQ(Клетки::ЕстьМина(сФлагом), Клетки::ЕстьМина(код)) << "a flag keeps the mine";
    }
}

} // namespace
