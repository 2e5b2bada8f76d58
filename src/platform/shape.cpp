/*
 * Reduces masks and probe lines to a bounding box and, where the box is not the exact shape, a
 * centre, half sizes and an axis. An overlap is settled by the boxes first; pixels are compared
 * only if one of the shapes does not fill its box.
 */
#include "platform/shape.h"

namespace acornaut {

Shape::Shape(const MaskShape& mask, Point origin, Point scale, double rotation) : box_(Box::between(origin, origin)) {
    if (mask.kind == MaskShape::Kind::none) return;

    const PixelArea& area = mask.area;
    Point middle{(area.left + area.width / 2.0) * scale.x, (area.top + area.height / 2.0) * scale.y};
    half_size_ = {std::abs(area.width * scale.x) / 2, std::abs(area.height * scale.y) / 2};
    axis_ = {1, 0};
    Point reach = half_size_;
    if (rotation != 0) {
        axis_ = polar(rotation, 1);
        middle = rotated(middle, rotation);
        // Half the extent of the turned rectangle along x and y. At 45 degrees, half sizes of 8
        // and 8 reach about 11.3 each way. An ellipse uses the same, roomier box.
        reach = {std::abs(axis_.x) * half_size_.x + std::abs(axis_.y) * half_size_.y,
                 std::abs(axis_.y) * half_size_.x + std::abs(axis_.x) * half_size_.y};
    }
    centre_ = origin + middle;

    // Right and bottom are the last pixels covered, hence the - 1: a centre of 108 and a reach of
    // 8 give 100 to 115, 16 pixels.
    const Box covered{whole(centre_.x - reach.x), whole(centre_.y - reach.y), whole(centre_.x + reach.x) - 1,
                      whole(centre_.y + reach.y) - 1};
    // An area of no pixels keeps Kind::nothing and the box at the origin.
    if (covered.right < covered.left || covered.bottom < covered.top) return;
    box_ = covered;
    const bool upright = axis_.x == 0 || axis_.y == 0;
    kind_ = mask.kind == MaskShape::Kind::ellipse ? Kind::ellipse : upright ? Kind::box : Kind::turned_rectangle;
}

Shape Shape::line(Point from, Point to) {
    Shape shape(Box::between(from, to));
    if (shape.box_.width() > 0 && shape.box_.height() > 0) {
        constexpr double half_a_diagonal = 0.71;  // So that a slanted line leaves no gaps between its pixels.
        shape.kind_ = Kind::turned_rectangle;
        // The half pixel is added because covers() tests the centres of pixels.
        shape.centre_ = (from + to) * 0.5 + Point{0.5, 0.5};
        shape.half_size_ = {distance_between(from, to) / 2 + half_a_diagonal, half_a_diagonal};
        shape.axis_ = polar(direction_between(from, to), 1);
    }
    return shape;
}

bool Shape::shares_a_pixel(const Shape& other) const {
    for (int y = std::max(box_.top, other.box_.top); y <= std::min(box_.bottom, other.box_.bottom); ++y) {
        for (int x = std::max(box_.left, other.box_.left); x <= std::min(box_.right, other.box_.right); ++x) {
            if (covers(x, y) && other.covers(x, y)) return true;
        }
    }
    return false;
}

// Only for pixels inside box_, as Kind::box agrees to any. The offset is measured along the axis
// and across it in half sizes, so the edge lies at 1.
bool Shape::covers(int x, int y) const {
    if (kind_ == Kind::box) return true;
    const Point offset = Point{x + 0.5, y + 0.5} - centre_;
    const double along = (offset.x * axis_.x + offset.y * axis_.y) / half_size_.x;
    const double across = (offset.y * axis_.x - offset.x * axis_.y) / half_size_.y;
    if (kind_ == Kind::ellipse) return along * along + across * across <= 1;
    return std::abs(along) <= 1 && std::abs(across) <= 1;
}

}  // namespace acornaut
