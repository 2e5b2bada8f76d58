/*
 * Works out directions, steps and distances on a screen where y grows downward. The cosine is
 * taken from sin_degrees, so polar and Turn share its exact quarter turns.
 */
#include "platform/geometry.h"

#include <numbers>

namespace acornaut {
namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

double sin_degrees(double angle) {
    angle = wrap(angle, 360);
    // Pi has no exact double, so std::sin would return a tiny remainder at 180 and bend straight
    // paths slightly.
    if (angle == 0 || angle == 180) return 0;
    if (angle == 90) return 1;
    if (angle == 270) return -1;
    return std::sin(angle * radians_per_degree);
}

double cos_degrees(double angle) { return sin_degrees(angle + 90); }

Point polar(double direction, double length) {
    // The sine is negated because up is 90 degrees but a smaller y.
    return {length * cos_degrees(direction), -length * sin_degrees(direction)};
}

double direction_between(Point from, Point to) {
    const Point step = to - from;
    if (step.y == 0) return step.x < 0 ? heading::left : heading::right;
    if (step.x == 0) return step.y < 0 ? heading::up : heading::down;
    return wrap(std::atan2(-step.y, step.x) / radians_per_degree, 360);
}

double distance_between(Point a, Point b) {
    const Point step = b - a;
    return std::sqrt(step.x * step.x + step.y * step.y);
}

double gap_between(const Box& a, const Box& b) {
    // Along each axis at most one difference is positive: a box ending at 10 and one starting at
    // 13 are 3 apart.
    return distance_between(
        {}, {std::max({0, a.left - b.right, b.left - a.right}), std::max({0, a.top - b.bottom, b.top - a.bottom})});
}

Point rotated(Point point, double angle) { return Turn(angle).of(point); }

}  // namespace acornaut
