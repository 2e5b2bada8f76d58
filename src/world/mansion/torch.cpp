/*
 * Burns the wall torches and moves the wisp that leads the hero to the butler. Both emit their
 * flames through `flicker`, which restarts its own timer, so a single start keeps a fire going.
 * The wisp gives no flames until `wake`, then keeps ahead of the hero up to the last stretch,
 * glides to the butler's candle by itself and, after a pause, tells the butler to start.
 */
#include "world/mansion/torch.h"

#include "core/hero/hero.h"
#include "sprites/core/effects.h"
#include "sprites/world/mansion/butler.h"
#include "world/bob.h"
#include "world/mansion/butler.h"
#include "world/mansion/household.h"

namespace acornaut {
namespace {

enum Timer : TimerId { flickers, butler_appears, bobs };

constexpr int flicker_period = 2, bob_period = 15;
constexpr double last_stretch_x = 810;
constexpr Point butlers_candle{836, 306};

constexpr ParticleLook flame(Colour colour, Spread size, Spread life = {15, 25}) {
    return {.sprite = Sprite::s_glow,
            .colour = colour,
            .size = size,
            .growth = -0.1,
            .life = life,
            .alpha = 0.3,
            .direction = heading::up,
            .gravity = 0.1,
            .gravity_direction = heading::up};
}

using Fire = std::array<ParticleLook, 2>;
constexpr Fire wall_fire{flame(colour::red, {4, 6}), flame(colour::yellow, {2, 4})};
constexpr Fire candle_fire{flame(colour::red, {2, 3}, {10, 15}), flame(colour::yellow, {1, 2}, {10, 15})};
constexpr Fire ghost_fire{flame(colour::blue, {4, 6}), flame(colour::cyan, {2, 4})};

void flicker(Actor& torch, const Fire& fire) {
    for (const ParticleLook& look : fire) torch.emit(Layer::rear, look, Region::around(torch.position(), 5, 5));
    torch.start(flickers, flicker_period);
}

}  // namespace

void Torch::on_create() {
    alpha = 0.4;
    // Without the first start the timer never runs, so torches in this room have their glow but no
    // flames.
    const bool is_electric = room() == Room::Level_6e;
    if (!is_electric) start(flickers, 3);
}

// A torch starts no timer but `flickers`, so the id need not be checked.
void Torch::on_timer(TimerId) { flicker(*this, carried ? candle_fire : wall_fire); }

void Torch::on_step() {
    phase = (phase + 5) % 360;
    if (!carried) sleep_when_far_from_view();
}

void Torch::on_draw(const Painter& painter) const {
    // `phase` repeats every 72 steps and is doubled here, so the glow swells between 19 and 21
    // once every 36 steps.
    painter.glow(position(), 20 + sin_degrees(2 * phase), colour::yellow, alpha);
}

void Torch_move::wake() {
    action = Action::active;
    start(flickers, 1);
}

void Torch_move::on_create() {
    velocity.set_y(-0.5);
    start(bobs, bob_period);
}

void Torch_move::on_timer(TimerId timer) {
    if (timer == flickers) flicker(*this, ghost_fire);
    if (timer == bobs) bob(*this, bobs, bob_period);
    if (timer == butler_appears) {
        for (Butler& butler : each<Butler>()) butler.action = Butler::Action::start;
    }
}

void Torch_move::on_step() {
    // Tested before `lead_hero`, so that from here on the hero no longer affects the wisp's speed.
    if (action == Action::active && x > last_stretch_x) {
        action = Action::move;
        // The bobbing would disturb the straight course to the candle.
        cancel(bobs);
        head_for(butlers_candle, 1);
    } else if (action == Action::active) {
        lead_hero();
    } else if (action == Action::move && at_least(x, butlers_candle.x)) {
        action = Action::done;
        halt();
        // `move` has become `done`, so this pause is started only once.
        start(butler_appears, 40);
    }
}

// A hero within 32 makes it dart off at almost 3. Once he is left behind it slows by 0.1 a step,
// and so stops after some 43 more. If he turns left with the wisp over 16 ahead, it comes back at
// about 1, and this overrules the dart.
void Torch_move::lead_hero() {
    double speed = velocity.x();
    if (gap_to(hero()) < 32) speed = 3;
    if (x > hero().x + 16 && hero().facing() < 0) speed = -1;
    approach(speed, 0, 0.1);
    velocity.set_x(speed);
    sleep_when_far_from_view();
}

namespace {
const auto torch_definition = define<Torch, Actor>("Torch").sprite(Sprite::Torch).depth(depths::torchlight);
const auto wisp_definition = define<Torch_move, Actor>("Torch_move").sprite(Sprite::Torch_move).depth(-5);
}  // namespace

}  // namespace acornaut
