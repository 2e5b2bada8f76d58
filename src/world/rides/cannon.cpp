// A cannon with a plunger on its back. The hero stands on that until it clicks, and the ball clears the way to the
// right.
#include "sprites/world/cannon.h"

#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

class Cannonball final : public Actor {
public:
    void on_outside_room() override { destroy(); }

    void burst() {
        Explode_cannon(game(), position());
        destroy();
    }
};

class Cannon final : public Actor {
public:
    void on_create() override {
        frame_speed = 0;
        thing = create<platform>(beside(-8, -plate_height));
    }

    // A press runs from `normal` through `down`, `load` and `shoot`, and the end of the animation
    // brings it back. If the hero leaves the ground before the click, `up` returns to `normal`
    // without a shot.
    void on_step() override {
        switch (action) {
            case Action::normal:
                if (hero().grounded() && meets(hero())) move_plate(Action::down, 1);
                break;
            case Action::down: sink(); break;
            case Action::up: spring_back(); break;
            case Action::load:
                // The click stops the plate but not the animation, which runs on at 0.75 a frame
                // until it reaches 13. The test of the fuse matters because the frame stays at 13:
                // without it each step would light the fuse afresh and it would never burn down.
                if (frame < loaded_frame || running(fuse)) break;
                hold_frame(loaded_frame);
                start(fuse, 3);
                break;
            case Action::shoot: break;
        }
    }

    // One fuse serves twice. After 3 frames it ends `load` with `recoil`, which enters `shoot` and
    // lights it for 5 more, and then it fires.
    void on_timer(TimerId) override { action == Action::load ? recoil() : fire(); }
    void on_animation_end() override { rest(); }

private:
    enum class Action { normal, down, up, load, shoot };

    static constexpr TimerId fuse = 0;
    static constexpr double plate_height = 40, plate_travel = 7, loaded_frame = 13;

    platform& plate() const { return *find(thing); }
    double plate_sunk() const { return plate().y - plate().home.y; }

    // `way` is 1 for down and -1 for up. It signs both speeds, so the plunger's picture runs
    // backward as the plate rises.
    void move_plate(Action next, int way) {
        action = next;
        frame_speed = 0.75 * way;
        plate().velocity.set_y(way);
    }

    void sink() {
        if (!hero().grounded()) {
            // The plate sinks one pixel a frame, so he has about seven frames in which to call it
            // off.
            move_plate(Action::up, -1);
        } else if (at_least(plate_sunk(), plate_travel)) {
            play(Sound::sound_click);
            plate().halt();
            action = Action::load;
        }
    }

    void spring_back() {
        if (at_most(plate_sunk(), 0)) rest();
    }

    void recoil() {
        action = Action::shoot;
        frame_speed = 0.5;
        if (hero().platformed) hero().bounce(-6);
        plate().move_to({plate().x, plate().home.y + 3});
        start(fuse, 5);
    }

    void fire() const {
        play(Sound::sound_explosion2);
        create<Cannonball>(beside(20, -20)).velocity.set_x(15);
        effect(Layer::front, Effect::smoke, EffectSize::large, colour::light_grey, beside(24, -20));
        effect(Layer::front, Effect::smoke, EffectSize::small, colour::white, beside(24, -20));
    }

    // Moving the plate home exactly takes out any overshoot, and the 3 pixels that `recoil` left
    // it down, so the next press is measured from 0.
    void rest() {
        action = Action::normal;
        hold_frame(0);
        plate().halt();
        plate().move_to(plate().home);
    }

    Action action = Action::normal;
    Ref<platform> thing;  ///< The plate on the plunger.
};

namespace {
const auto definition = define<Cannon, Actor>("Cannon").sprite(Sprite::Cannon).depth(30);
const auto ball_definition = define<Cannonball, Actor>("Cannonball")
                                 .sprite(Sprite::s_cannonball)
                                 .depth(31)
                                 .touches<enemy>(&Cannonball::burst)
                                 .touches<block>(&Cannonball::burst);
}  // namespace

}  // namespace acornaut
