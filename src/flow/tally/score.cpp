/*
 * Turns the counters in Globals into a score, and the score into a verdict, a colour and a prize
 * level. shares_of takes a copy of the counters as pairs of taken and offered, and score_of
 * averages those pairs. The remaining functions depend on the score alone. clear_statistics wipes
 * the counters, so the shares must be taken before it is called.
 */
#include "flow/tally/score.h"

#include <algorithm>
#include <cmath>

namespace acornaut {

Shares shares_of(const Globals& global) {
    // The totals are raised to at least 1 because score_of divides by them.
    return {{{"Fruit collected:", global.statfruit, std::max(global.totfruit, 1)},
             {"Enemies defeated:", global.statkills, std::max(global.totenemies, 1)},
             {"Coins collected:", global.statcoins, std::max(global.totcoins, 1)},
             {"Diamonds collected:", global.statbonus, 3},
             {"Star collected:", global.star, 1}}};
}

void clear_statistics(Globals& global) {
    global.statfruit = global.totfruit = 0;
    global.statkills = global.totenemies = 0;
    global.statcoins = global.totcoins = 0;
    global.statbonus = global.bonus = 0;
    global.star = false;
}

int score_of(const Shares& shares) {
    double sum = 0;
    for (const Share& share : shares) sum += static_cast<double>(share.taken) / share.offered;
    // Shares of 1, 1, 1, 0.5 and 0 add up to 3.5 and give 50,000 * 3.5 / 5 = 35,000.
    return whole(perfect_score * sum / shares.size());
}

std::string_view verdict_on(int score) {
    constexpr std::string_view verdicts[]{"HORRIBLE!!", "TERRIBLE!",    "DISAPPOINTING",  "NOT BAD",
                                          "MEDIOCRE",   "OKAY",         "GOOD",           "NICE JOB!",
                                          "AWESOME!",   "OUTRAGEOUS!!", "100% PERFECT!!!"};
    constexpr int points_per_verdict = 5'000;
    // The clamp keeps the index between 0 and 10, the ends of the list. 49,999 still gives 9, so
    // the last verdict takes a full 50,000.
    return verdicts[std::clamp(score, 0, perfect_score) / points_per_verdict];
}

Colour bar_colour(int score) {
    // Past a perfect score, which only a count above its total can give, the channels hold at their ends.
    const double filled = std::clamp(static_cast<double>(score) / perfect_score, 0., 1.);
    // At half, red and green are both 255, which is yellow. Below that red is over its limit and
    // held there; above it, green is.
    return Colour::rgb(510 * (1 - filled), 510 * filled, 0);
}

// 29,000 gives 2, 38,000 gives 3 and 47,000 gives 4. Low scores would fall below 1 without the
// clamp.
int roulette_level_for(int score) { return std::clamp(1 + whole((score - 20'000) / 9'000.), 1, 4); }

}  // namespace acornaut
