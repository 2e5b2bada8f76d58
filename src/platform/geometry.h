// Pixels, with y growing downward. Angles are degrees, counterclockwise, 0 to the right.
#pragma once

#include <algorithm>

#include "platform/numbers.h"

namespace acornaut {

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    /// Takes any mix of whole and real numbers, which a plain aggregate would refuse as narrowing.
    constexpr Point(auto across, auto down) : x(across), y(down) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

/// Whole pixels, inclusive: a block at x covers x to x + 15.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;

    /// The pixels from one corner to the other, given in any order.
    static constexpr Box between(Point a, Point b) {
        return {whole(std::min(a.x, b.x)), whole(std::min(a.y, b.y)), whole(std::max(a.x, b.x)),
                whole(std::max(a.y, b.y))};
    }

    /// From the first pixel to the last, which is one less than their number.
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right + 1) / 2.0, (top + bottom + 1) / 2.0}; }
    constexpr Box grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    constexpr bool overlaps(const Box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr bool contains(Point point) const { return overlaps(between(point, point)); }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

namespace heading {
inline constexpr double right = 0, up = 90, left = 180, down = 270;
}

/// Exact at multiples of 90 degrees.
double sin_degrees(double angle);
double cos_degrees(double angle);

/// The step of a length in a direction.
Point polar(double direction, double length);
/// In [0, 360); 0 for the same point.
double direction_between(Point from, Point to);
double distance_between(Point a, Point b);
/// The gap between two boxes; 0 when they overlap.
double gap_between(const Box& a, const Box& b);
Point rotated(Point point, double angle);

/// A turn by an angle, whose cosine and sine are worked out once however many points it turns.
struct Turn {
    double cosine = 1, sine = 0;

    constexpr Turn() = default;
    explicit Turn(double angle) : cosine(cos_degrees(angle)), sine(sin_degrees(angle)) {}
    constexpr Point of(Point point) const {
        return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
    }
};

}  // namespace acornaut
