// What a world's statistics are worth.
#pragma once

#include <string_view>

#include "core/globals.h"
#include "platform/colour.h"

namespace acornaut {

inline constexpr int perfect_score = 50'000;

/// Fruit, enemies, coins, diamonds and the star, against what the world offered. A total of 0 counts as 1.
struct Share {
    std::string_view label;
    int taken, offered;
};
using Shares = std::array<Share, 5>;

Shares shares_of(const Globals& global);
void clear_statistics(Globals& global);

/// Each share is worth a fifth of a perfect score.
int score_of(const Shares& shares);
std::string_view verdict_on(int score);
/// The bar's colour at a score: red, over yellow at half, to green at a perfect score and beyond.
Colour bar_colour(int score);
/// 1 to 4: the better the score, the better the prizes.
int roulette_level_for(int score);

}  // namespace acornaut
