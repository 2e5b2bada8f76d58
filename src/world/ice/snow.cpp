// The snowfall of the Silver Mountains.
#include "world/ice/snow.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/terrain/blocks.h"
#include "sprites/world/ice/snowflake.h"

namespace acornaut {

class snowflake final : public Actor {
    void on_create() override { set_drifting(*this); }

    void on_end_step() override {
        velocity.cap_fall(4);
        // It settles on the ground it meets, so none falls through the rock into a cave, and one born inside the
        // rock over a cave is gone before it is seen.
        if (at_point<block>({x, y}) != nullptr) destroy();
    }
    void on_outside_room() override { destroy(); }
};

void level_snow::on_timer(TimerId) {
    constexpr double blizzard_from = 400, wind = -5;
    const bool on_summit = room() == Room::Level_5d;
    const bool blizzard = on_summit && hero().x > blizzard_from;
    const double upwind = blizzard ? 300 : 0;

    auto& flake = create<snowflake>(view().at(upwind + looks().real(-100, 520), -50));
    if (blizzard) flake.velocity.set_x(looks().real(2 * wind, wind));
    if (racing) flake.velocity.set_x(wind);
    start(next_flake, on_summit ? 2 : 6);
}

namespace {
const auto flake_definition = define<snowflake, Actor>("snowflake").sprite(Sprite::snowflake).depth(-60);
const auto snow_definition = define<level_snow, Actor>("level_snow");
}  // namespace

}  // namespace acornaut
