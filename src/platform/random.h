#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "platform/geometry.h"

namespace acornaut {

/// A small generator that gives the same numbers everywhere, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to, but not including, `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }
    /// A whole number, both ends included.
    int between(int low, int high) { return floor_to_int(real(low, high + 1)); }
    bool one_in(int cases) { return between(1, cases) == 1; }
    int sign() { return one_in(2) ? 1 : -1; }
    Point inside(const Box& box) { return {real(box.left, box.right), real(box.top, box.bottom)}; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick_from(choices);
    }
    auto pick_from(const auto& choices) {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state_;
};

}  // namespace acornaut
