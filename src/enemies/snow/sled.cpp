// The sled run: once in a room, a walrus flies over the hero and showers him with exploding presents.
#include "sprites/enemies/snow/sled.h"

#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/shapes.h"

namespace acornaut {

// A hidden Santa_caller zone waits for the hero's touch, counts down, creates a Santasled to its
// left and removes itself. The sled flies right at a steady speed, creating presents at its own
// position on one timer while a second timer ends the flight. Presents are tossed upward, fall
// under gravity and explode on a block, an enemy, an unshielded hero or a fuse lit by the shield.
// The caller records itself when touched, so on a later room start it finds the record and goes.
class item_shield;

class Santa_present final : public Actor {
public:
    void explode() {
        Explode2(game(), position());
        destroy();
    }

    void touch_hero() {
        if (!exists<item_shield>()) explode();
    }

    void glance_off_shield() {
        // Positive y is downward, so only a falling present is turned. Once turned it is rising,
        // and further contact with the shield does nothing. A velocity of (1.5, 6) becomes (1,
        // -4).
        if (velocity.y() <= 0) return;
        velocity.scale(1 / 1.5, -1 / 1.5);
        start(fuse, 5);
    }

private:
    static constexpr TimerId fuse = 0;

    void on_create() override {
        hold_frame(looks().between(0, last_frame()));
        spin_speed = looks().pick({10, 15, 20, 30});
        // Upward at first, at 2 to 5. With gravity 0.25, a toss at 5 rises for about 20 steps
        // before it falls.
        velocity.set_y(-random().between(2, 5));
        velocity.set_x(0.5 * random().between(0, 4));
        gravity = 0.25;
    }

    void on_step() override {
        spin = wrap(spin + spin_speed, 360);
        // Probes as far below as the present is about to fall, so a fast one goes off at the block
        // and not inside it.
        if (at_point<block>(beside(0, velocity.y()))) explode();
    }

    void on_timer(TimerId) override { explode(); }

    void on_outside_room() override {
        // Only the bottom edge counts: a present tossed above the room must live to fall back in.
        if (y > world().room_height()) destroy();
    }

    void on_draw(const Painter& painter) const override {
        painter.sprite(sprite, frame, position(), {.rotation = spin});
    }

    double spin = 0, spin_speed = 0;
};

class Santasled final : public Actor {
    enum Timer : TimerId { drops_present, flight_ends };

    static constexpr ParticleLook trail{.sprite = Sprite::shape_sphere,
                                        .colour = mix(colour::red, colour::yellow),
                                        .size = {0.1, 0.5},
                                        .life = {20, 40},
                                        .alpha = {1, 0},
                                        .direction = {160, 200},
                                        .speed = {1, 2}};

    void on_create() override {
        velocity.set_x(10);
        frame_speed = 0.5;
        start(drops_present, 10);
        // Presents drop at 10, 17, 24 and so on to 73, ten in all, before the flight ends at 80.
        start(flight_ends, 80);
        play(Sound::sound_airattack, 0.8);
    }

    void on_step() override { emit(Layer::rear, trail, Region::around(beside(-30, 0), 0, 5)); }

    void on_timer(TimerId timer) override {
        if (timer == flight_ends) return destroy();
        create<Santa_present>(position());
        start(drops_present, 7);
    }
};

/// The unseen zone that calls the sled.
class Santa_caller final : public Actor {
public:
    double offset = 0;  ///< The sled flies so much higher.

    void call() {
        // The exchange lets only the first touch through. Otherwise a hero standing in the zone
        // would keep setting the countdown back to 20.
        if (std::exchange(active, 1)) return;
        remember();
        start(sled_comes, 20);
    }

private:
    static constexpr TimerId sled_comes = 0;

    void on_create() override { take_save_id(); }

    void on_room_start() override {
        if (remembered()) destroy();
    }

    void on_timer(TimerId) override {
        // Measured from the zone's bottom edge, so its height does not matter: a bottom of 400 and
        // an offset of 50 put the sled at y 250.
        create<Santasled>({x - 320, box().bottom - 100 - offset});
        destroy();
    }
};

namespace {

const auto present_definition = define<Santa_present, Actor>("Santa_present")
                                    .sprite(Sprite::Santa_present)
                                    .depth(-9)
                                    .touches<enemy>(&Santa_present::explode)
                                    .touches<item_shield>(&Santa_present::glance_off_shield)
                                    .touches<Hero>(&Santa_present::touch_hero);
const auto sled_definition = define<Santasled, Actor>("Santasled").sprite(Sprite::Santasled).depth(-10);
const auto caller_definition = define<Santa_caller, Actor>("Santa_caller")
                                   .sprite(Sprite::Santa_caller)
                                   .visible(false)
                                   .touches<Hero>(&Santa_caller::call)
                                   .setting("offset", &Santa_caller::offset);

}  // namespace
}  // namespace acornaut
