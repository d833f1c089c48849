// Twips and pixels, one rule for every window: 15 twips to a logical pixel, rounded to the
// nearest pixel (halves away from zero).
#pragma once

#include <cmath>

inline constexpr int ТвиповНаПиксель = 15;

inline int ВПиксели(double твипы) {
    return static_cast<int>(std::lround(твипы / ТвиповНаПиксель));
}

inline float ВТвипы(double пиксели) {
    return static_cast<float>(пиксели * ТвиповНаПиксель);
}
