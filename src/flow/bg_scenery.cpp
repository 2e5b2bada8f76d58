/*
 * Places the background layers of the current room against the view. A table for each group of
 * rooms gives every slot its divisor and base, and layers_of() picks the table. on_end_step() then
 * either works out the positions afresh from the view or starts the layers drifting at speeds of
 * their own.
 */
#include "flow/bg_scenery.h"

namespace acornaut {
namespace {

/// A layer lies at `base`, plus a share of the room's height, plus the view's position over `divisor`.
/// The greater the divisor, the nearer it looks.
struct Parallax {
    int slot;
    Point divisor;  ///< With 0 for y, the layer's height is left alone.
    Point base;
    double height_share = 0;
};

constexpr Parallax far_sky{3, {1.2, 1.1}, {}, 1 / 300.};

constexpr Parallax outskirts[]{far_sky, {4, {1.3, 0}}, {5, {1.6, 0}, {500, 0}}, {6, {1.8, 0}, {400, 0}}};
constexpr Parallax streets[]{far_sky, {5, {1.6, 1.7}, {0, -850}, 1}, {6, {1.8, 1.8}, {0, -850}, 1}};
constexpr Parallax rooftops[]{
    {3, {1.2, 1.05}, {}, 1 / 300.},
    {5, {1.3, 1.1}, {0, -800}, 1},
    {6, {1.4, 1.2}, {0, -750}, 1},
    {7, {1.5, 1.3}, {450, -755}, 1},
};
constexpr Parallax summit[]{
    far_sky,
    {4, {1.2, 1.1}, {400, 0}, 1 / 300.},
    {5, {1.3, 1.15}, {}, 1 / 300.},
    {6, {1.5, 1.2}, {}, 20 / 300.},
    {7, {1.8, 1.3}, {}, 30 / 300.},
};
constexpr Parallax anywhere[]{
    far_sky,
    {4, {1.2, 1.1}, {}, 1 / 300.},
    {5, {1.5, 1.2}, {}, 20 / 300.},
    {6, {1.8, 1.3}, {}, 30 / 300.},
};

std::span<const Parallax> layers_of(Room room) {
    switch (room) {
        case Room::Level_5d: return summit;
        case Room::Level_6a: return outskirts;
        case Room::Level_6b:
        case Room::Level_6c: return streets;
        case Room::Level_6d: return rooftops;
        default: return anywhere;
    }
}

}  // namespace

void bg_scenery::on_end_step() {
    auto& slots = world().scenery.backgrounds;
    if (drive == Drive::with_camera) {
        for (const auto& [slot, divisor, base, height_share] : layers_of(room())) {
            Point& position = slots[slot].position;
            // At view x 600 a divisor of 1.2 puts the layer at 500, so it slips only 100 px across
            // the screen. x is divided without a check, so no table may give it 0.
            position.x = base.x + view().x / divisor.x;
            // With base -850, share 1, room height 1000 and view y 340 over 1.7, this gives -850 +
            // 1000 + 200 = 350.
            if (divisor.y != 0) position.y = base.y + height_share * world().room_height() + view().y / divisor.y;
        }
    } else if (drive == Drive::by_themselves && slots[far_sky.slot].speed.x == 0) {
        // The speeds are set once: slot 3 then has -1.2, and the test above fails from there on.
        for (const Parallax& layer : anywhere) slots[layer.slot].speed.x = -layer.divisor.x;
    }
}

namespace {
const auto definition = define<bg_scenery, Actor>("bg_scenery");
}

}  // namespace acornaut
