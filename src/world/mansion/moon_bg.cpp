// Moves the moons that hang behind the haunted woods, a little slower than the ground.
#include "core/actor.h"

namespace acornaut {
namespace {

struct Moon {
    Room room;
    int slot;
    double across;  ///< As a share of the room's width.
    double y;
};

constexpr Moon moons[]{
    {Room::Level_4a, 3, 0.2, 100},   {Room::Level_4a, 4, 0.6, 100},  {Room::Level_4b, 3, 0.2, 100},
    {Room::Level_4b, 4, 0.68, 700},  {Room::Level_4b, 5, 0.12, 650}, {Room::Level_4c, 3, 0.7, 150},
    {Room::Level_4g, 3, 0.535, 100},
};

}  // namespace

/// The controller is older than any other object, so the camera has moved by the time this runs.
class Moon_bg final : public Actor {
    void on_end_step() override {
        auto& slots = world().scenery.backgrounds;
        const Point lag{view().x / 3.9, view().y / 10};
        for (const Moon& moon : moons) {
            if (moon.room == room())
                slots[moon.slot].position = Point{moon.across * world().room_width(), moon.y} + lag;
        }
        if (room() == Room::Level_4a || room() == Room::Level_4b) slots[0].position.y = lag.y;
    }
};

namespace {
const auto definition = define<Moon_bg, Actor>("Moon_bg");
}

}  // namespace acornaut
