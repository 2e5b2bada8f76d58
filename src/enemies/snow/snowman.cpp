// A snowman who stands his ground and lobs bouncing bombs at a hero who comes near.
#include "sprites/enemies/snow/snowman.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"
#include "sprites/core/effects.h"

namespace acornaut {

// The snowman waits until the hero is in range, winds up while facing him, creates a Bomb_small
// near the end of the throwing pictures, and rests on the last one until a timer makes him idle
// again. From then on the bomb runs by itself: on_step() handles walls, spin and swelling, and
// on_end_step() decides between another bounce and lying still. Stillness or an unshielded hero's
// touch lights the fuse. The explosion sits in on_destroy(), so whatever destroys the bomb sets it
// off.
class firedebris;
class item_shield;

/// Bounces until it lies still or touches the hero, then swells and goes off.
class Bomb_small final : public Body {
public:
    void touch_hero() {
        if (!exists<item_shield>()) light();
    }

    void glance_off_shield() {
        // on_step() sets the same flag on landing, so the shield turns a bomb once at most, and
        // only before it has touched the ground.
        if (std::exchange(bounced, true)) return;
        bounce_off<item_shield>();
        velocity.scale(1 / 1.5, 1 / 1.5);
        play(Sound::sound_bumpsmall);
    }

private:
    static constexpr Footing footing{.water_gravity = 0.1, .platform_first = true};
    static constexpr TimerId fuse = 3;

    void on_create() override { pos = Pos::air; }

    void on_step() override {
        track_water();
        ground_step(footing);
        bounced |= grounded();
        if (wall_ahead()) {
            velocity.scale(-0.5, 1);
            play(Sound::sound_bumpsmall);
        }
        // Turns against the direction of travel: moving at (3, 4), speed 5, takes 50 off the spin.
        // With no sideways speed the sign is 0 and it does not turn.
        spin -= 10 * whole(velocity.speed()) * sign(velocity.x());
        if (running(fuse)) set_scale(scale_y + 0.1);
        velocity.cap_fall(12);
        if (view().far_from(position(), 32, 100)) destroy();
    }

    void on_end_step() override {
        ride_and_bump(footing);
        if (!grounded()) return;
        // Either speed is enough for another hop. On land a fall of 6 sends it up at 4, in water
        // at 2, and the floor of 1 lifts even a bomb that merely slides. It rests only when both
        // speeds are below 1.
        if (bouncev >= 1 || std::abs(velocity.x()) >= 1) {
            const double damping = water ? 3 : 1.5;
            velocity.set(velocity.x() / damping, -std::max(bouncev / damping, 1.));
        } else {
            velocity.stop();
            light();
        }
    }

    void light() {
        // A bomb at rest asks for this on each step. Without the check the fuse would start over
        // each time and never burn down.
        if (running(fuse)) return;
        tint = colour::red;
        start(fuse, 5);
    }

    void on_timer(TimerId) override { destroy(); }
    void on_destroy() override { Explode2(game(), position()); }

    void on_draw(const Painter& painter) const override {
        Style look = style();
        look.rotation = spin;
        painter.sprite(sprite, frame, beside(0, -3), look);
    }

    bool bounced = false;
    double spin = 0;
};

class Snowman final : public Creature {
    enum class Action { idle, winding_up, following_through, thrown };

    // Tested on each axis by itself, so the zone is a square: a hero 127 across and 127 up is in
    // range, though about 180 away.
    static constexpr double range = 128;
    static constexpr TimerId rested = 2;

    void set_up() override { stand(); }
    void on_behaviour_timer(TimerId) override { stand(); }

    void stand() {
        action = Action::idle;
        animate_from_start(Sprite::s_snowman, 0.3);
    }

    void behave() override {
        if (action == Action::idle && std::abs(hero().x - x) < range && std::abs(hero().y - y) < range) {
            action = Action::winding_up;
            animate_from_start(Sprite::s_snowman_throw, 0.4);
            play(Sound::sound_swoosh, 1.4);
        }
        // He follows the hero only until the bomb leaves his hand, then keeps his direction.
        if (action == Action::idle || action == Action::winding_up) face(toward_hero());
        if (action == Action::winding_up && at_least(frame, last_frame() - 1)) {
            // The state moves on before the throw, so the next step, with the frame still high
            // enough, throws no second bomb.
            action = Action::following_through;
            throw_bomb();
        }
        sleep_when_far_from_view();
    }

    /// Flat throws are lofted a little, and the steeper a throw the harder it is.
    void throw_bomb() {
        double direction = direction_between(beside(0, -30), hero().position());
        // 90 is straight up. Facing right, 20 becomes 30 to 40, and facing left, 160 becomes 140
        // to 150. The wrap brings 355 + 15 round to 10.
        if (direction <= 70 || direction >= 110) direction = wrap(direction + facing() * random().real(10, 20), 360);
        // At a distance of 100, a throw straight up gets 4 + 7.5 = 11.5 and one at 30 gets 4 + 5 =
        // 9. For downward directions the second term can reach zero or less, hence the minimum of
        // 2.
        const double speed = gap_to(hero()) / 25 + (180 - std::abs(heading::up - direction)) / 24;
        create<Bomb_small>(beside(15 * facing(), -30)).velocity.aim(direction, std::max(speed, 2.));
    }

    void on_animation_end() override {
        if (action != Action::following_through) return;
        action = Action::thrown;
        hold_last_frame();
        start(rested, 30);
    }

    Corpse corpse() const override { return {.sprite = Sprite::s_snowman_die, .facing = facing()}; }

    void leave_remains() override {
        const Box body = Box::between(beside(-10, -40), beside(10, 0));
        // The debris type is only declared here, so it is created through type_of and then given
        // the ice picture.
        for (int i = 0; i < 10; ++i) create(type_of<firedebris>(), looks().inside(body)).sprite = Sprite::s_icepixel;
        leave_corpse(*this, beside(0, -25), corpse());
    }

    Action action = Action::idle;
};

namespace {

const auto bomb_definition = define<Bomb_small, Body>("Bomb_small")
                                 .sprite(Sprite::Bomb_small)
                                 .depth(5)
                                 .touches<item_shield>(&Bomb_small::glance_off_shield)
                                 .touches<Hero>(&Bomb_small::touch_hero);
const auto snowman_definition = define<Snowman, Creature>("Snowman").sprite(Sprite::s_snowman);

}  // namespace
}  // namespace acornaut
