#include "rules/pause.h"

#include <algorithm>
#include <utility>

namespace Логический {

bool Пауза::Начать(Игра& игра, bool часыИдут, Мс сейчас) {
    if (идёт_ || игра.ИдётИгра != -1) return false;
    идёт_ = true;
    прошло_.reset();
    if (часыИдут) {
        // A late tick can leave more than a second since the last one: it is then due at once.
        прошло_ = std::clamp<Мс>(сейчас - началоСекунды_, 0, Секунда - 1);
        игра.форма->Часы(false);
    }
    return true;
}

std::optional<Пауза::Мс> Пауза::Закончить(Мс сейчас) {
    if (!идёт_) return std::nullopt;
    идёт_ = false;
    if (!прошло_) return std::nullopt;
    const Мс прошло = *std::exchange(прошло_, std::nullopt);
    // A second pause before the next tick finds the same phase, not the first pause's length.
    началоСекунды_ = сейчас - прошло;
    return Секунда - прошло;
}

} // namespace Логический
