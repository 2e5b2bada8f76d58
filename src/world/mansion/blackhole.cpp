/*
 * Darkens the view except for a pool of light that breathes as it follows the candle or the hero.
 * The timer flips index every 20 steps, and on_step widens or narrows the pool by it. The pool is
 * moved in on_end_step, so that it catches up with movement made during the step.
 */
#include "world/mansion/blackhole.h"

#include "core/hero/hero.h"
#include "world/mansion/butler.h"
#include "world/mansion/household.h"

namespace acornaut {
namespace {

constexpr TimerId breath_turns = 0;
constexpr int breath = 20;
constexpr double radius = 96, soft_edge = 48;
/// Just short of black, so that the way on can be made out.
constexpr double gloom = 0.86;
/// The great hall is lit: the dark lifts between these two places.
constexpr double stairs_x = 250, hall_x = 500;

}  // namespace

void Blackhole::on_create() { start(breath_turns, breath); }

void Blackhole::on_timer(TimerId) {
    index = -index;
    start(breath_turns, breath);
}

void Blackhole::on_step() {
    // Twenty steps add 0.5 to the scale round the candle, or 0.8 round the hero, and the next
    // twenty take it away again.
    set_scale(scale_x + index * (action == Action::round_hero ? 0.04 : 0.025));
    if (action == Action::round_hero) return;
    // Full dark up to x = 250, half at 375, none from 500 on.
    if (room() == Room::Level_4e) alpha = std::clamp((hall_x - hero().x) / (hall_x - stairs_x), 0., 1.);
    if (room() == Room::Level_4d) toofar = far_from_view(0);
}

void Blackhole::on_end_step() {
    if (action == Action::round_hero) {
        if (!hero().dead()) move_to(hero().beside(0, -10));
    } else if (const Butler* butler = first<Butler>()) {
        move_to(butler->candle());
    }
}

void Blackhole::on_draw(const Painter& painter) const {
    if (toofar) return painter.veil(colour::black);
    painter.darkness(position(), radius * scale_x, soft_edge * scale_x, gloom * alpha);
}

namespace {
const auto definition = define<Blackhole, Actor>("Blackhole")
                            .depth(depths::darkness)
                            .setting("action", [](Blackhole& self, std::string_view text) {
                                self.action = Blackhole::Action{setting_as<int>(text)};
                            });
}

}  // namespace acornaut
