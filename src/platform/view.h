#pragma once

#include "platform/geometry.h"
#include "platform/ref.h"

namespace acornaut {

/// The part of the room that the player sees.
struct View {
    static constexpr int width = 320, height = 240;
    static constexpr double at_once = -1;

    double x = 0, y = 0;  ///< Its top left corner.

    /// The view can follow something by itself, after the end step and within the room.
    Subject follows;
    Point margin{140, 120};  ///< Kept between what it follows and its edges.
    Point top_speed{at_once, at_once};

    Point shake;  ///< Displaces the picture, not the view.

    Point corner() const { return {x, y}; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    /// The place in the room that is seen so far from the top left corner.
    Point at(double across, double down) const { return {x + across, y + down}; }
    Box box() const { return Box::between(corner(), at(width - 1, height - 1)); }
    /// Whether a point lies more than the margins beyond the edges.
    bool far_from(Point point, double across, double down) const {
        return point.x < x - across || point.x > right() + across || point.y < y - down || point.y > bottom() + down;
    }
    void keep_inside(int room_width, int room_height) {
        x = std::max(0., std::min<double>(x, room_width - width));
        y = std::max(0., std::min<double>(y, room_height - height));
    }
};

}  // namespace acornaut
