// Reals that are stepped by fractions never land exactly: forty steps of 0.2 must not exceed 8.
// Compare such values with these, not with the bare operators.
#pragma once

#include <cmath>

namespace acornaut {

inline constexpr double tolerance = 1e-5;

constexpr bool above(double a, double b) { return a > b + tolerance; }
constexpr bool below(double a, double b) { return a < b - tolerance; }
constexpr bool at_least(double a, double b) { return !below(a, b); }
constexpr bool at_most(double a, double b) { return !above(a, b); }
constexpr bool about(double a, double b) { return at_least(a, b) && at_most(a, b); }

/// -1, 0 or 1.
constexpr int sign(double value) { return above(value, 0) - below(value, 0); }

constexpr int floor_to_int(double value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < truncated);
}

/// The nearest whole pixel. Halves go right and down, so that a box keeps its size wherever it stands.
constexpr int whole(double value) { return floor_to_int(value + 0.5 + tolerance); }

/// Moves a value toward a goal without passing it. True once it is there.
constexpr bool approach(double& value, double goal, double step) {
    const bool arrives = at_most(value > goal ? value - goal : goal - value, step);
    value = arrives ? goal : value + (goal > value ? step : -step);
    return arrives;
}

/// Into [0, period), also from below.
inline double wrap(double value, double period) {
    if (value < 0 || value >= period) value -= period * std::floor(value / period);
    return at_least(value, period) ? 0 : value;
}

}  // namespace acornaut
