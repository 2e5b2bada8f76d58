/*
 * Runs the count as a state machine whose numeric order matters: states before `idle` go to
 * `host_trials`, the rest to `help_fight`. On the roof a weight's trip leads from
 * `sent_for_weight` through `fetching`, `lifting` and `carrying` to `has_dropped`, after which he
 * withdraws to `idle`. Touching the weight starts the lift, and `on_use` asks for the drop. Two
 * timers share `on_timer`: `bobs` keeps him hovering, and `state_ends` closes the timed states.
 */
#include "world/mansion/dracula.h"

#include "core/hero/hero.h"
#include "core/speech/dialog.h"
#include "sprites/bosses/witch.h"
#include "sprites/world/mansion/dracula.h"
#include "world/bob.h"
#include "world/mansion/household.h"
#include "world/rides/weight.h"

namespace acornaut {
namespace {

constexpr int bob_period = 5, fetch_frames = 50;

}  // namespace

void Dracula::on_create() {
    take_save_id();
    face(-1);
    frame_speed = 0.4;
}

void Dracula::on_timer(TimerId timer) {
    if (timer == bobs) {
        bob(*this, bobs, bob_period);
    } else if (index == State::has_dropped) {
        withdraw();
    } else {
        end_trial_state();
    }
}

void Dracula::on_step() { index < State::idle ? host_trials() : help_fight(); }

void Dracula::on_use() {
    if (index == State::carrying) index = State::asked_to_drop;
}

void Dracula::on_draw(const Painter& painter) const {
    if (index == State::hauling_stone) {
        painter.sprite(sprite, frame, position(), {.tint = colour::black, .scale = {0.5, 0.5}});
        painter.sprite(Sprite::s_witchstone, 0, beside(2, 2), {.tint = colour::black, .scale = {0.5, -0.5}});
        return;
    }
    draw_self(painter);
    if (index == State::leaving_hall) painter.veil(colour::black, darkness);
    if (index == State::lights_out) painter.veil(colour::black);
}

// Without frames the timer is left alone, so a `state_ends` that is still running would fire in
// the new state.
void Dracula::enter(State state, int frames) {
    index = state;
    if (frames > 0) start(state_ends, frames);
}

void Dracula::spread_wings() { animate(Sprite::s_dracula2, 0.5); }

void Dracula::hover() {
    velocity.set_y(1);
    start(bobs, bob_period);
}

// The bobbing has to end here, or its timer would go on firing during the straight flight.
void Dracula::fly_off(double speed_x, double speed_y) {
    cancel(bobs);
    velocity.set(speed_x, speed_y);
}

void Dracula::fly_in(State errand, Point at) {
    index = errand;
    visible = true;
    move_to(at);
    spread_wings();
}

void Dracula::withdraw() {
    index = State::idle;
    visible = false;
    fly_off(0, 0);
}

void Dracula::help_fight() {
    if (index == State::sent_for_weight) head_for_weight();
    if (index == State::asked_to_drop) drop_weight();
    // y grows downward, so he climbs until he is less than 10 below the top of the view, and
    // hovers from there.
    if (index == State::lifting && y < view().y + 10) {
        hover();
        index = State::carrying;
    }
    const bool has_weight = index == State::lifting || index == State::carrying;
    // Within 16 of the hero he keeps whatever speed he has, so he sweeps over him and turns back
    // only beyond 16 on the other side.
    if (has_weight && std::abs(hero().x - x) > 16) velocity.set_x(2 * toward_hero());
    if (index > State::sent_for_weight) face(velocity.x() > 0 ? 1 : -1);
}

void Dracula::head_for_weight() {
    const Weight* weight = first<Weight>();
    if (!weight) return withdraw();
    const Point grip = weight->beside(0, -23);
    // The speed follows from the distance, so that the flight takes 50 frames: a grip 200 away
    // gives 4 a frame.
    head_for(grip, distance_between(position(), grip) / fetch_frames);
    index = State::fetching;
}

void Dracula::lift_weight(Weight& weight) {
    // He takes hold only while fetching, so further contacts with this or another weight change
    // nothing.
    if (index != State::fetching) return;
    index = State::lifting;
    velocity.set(0, -1);
    frame_speed = 0.7;
    // Only the one he came for: another may still be falling from the witch's spell.
    weight.blocked = true;
    weight.halt();
    weight.depth = depths::count - 1;
    say(*this, {{.text = "Press UP or DOWN and I drop it on her!", .speaker = type_of<Dracula>(), .automatic = 60}},
        Hold::unlock);
}

void Dracula::drop_weight() {
    fly_off(velocity.x(), -2);
    for (Weight& weight : each<Weight>()) {
        if (!weight.blocked) continue;
        weight.blocked = false;
        weight.die = true;
        weight.velocity.set_y(2);
    }
    play(Sound::sound_fall);
    enter(State::has_dropped, 40);
}

namespace {
const auto definition = define<Dracula, Actor>("Dracula")
                            .sprite(Sprite::Dracula)
                            .depth(depths::count)
                            .touches<Weight>(&Dracula::lift_weight)
                            .setting("index", [](Dracula& self, std::string_view text) {
                                self.index = Dracula::State{setting_as<int>(text)};
                            });
}

}  // namespace acornaut
