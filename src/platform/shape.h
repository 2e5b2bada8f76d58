// The pixels that a mask or a probe covers.
#pragma once

#include "platform/assets.h"
#include "platform/geometry.h"

namespace acornaut {

class Shape {
public:
    explicit Shape(const Box& box) : box_(box), kind_(Kind::box) {}
    /// A mask as an object wears it. Without a mask, or at scale 0, it covers nothing, and its box is the origin.
    Shape(const MaskShape& mask, Point origin, Point scale, double rotation);
    static Shape line(Point from, Point to);

    const Box& box() const { return box_; }

    bool overlaps(const Shape& other) const {
        if (!box_.overlaps(other.box_) || kind_ == Kind::nothing || other.kind_ == Kind::nothing) return false;
        return (kind_ == Kind::box && other.kind_ == Kind::box) || shares_a_pixel(other);
    }

private:
    enum class Kind : std::uint8_t { nothing, box, turned_rectangle, ellipse };

    bool shares_a_pixel(const Shape& other) const;
    bool covers(int x, int y) const;

    Box box_;
    Kind kind_ = Kind::nothing;
    Point centre_, half_size_, axis_;
};

}  // namespace acornaut
