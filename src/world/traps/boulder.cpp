// A boulder that appears when a switch is tripped, and rolls over hero and enemy alike until it runs out of speed.
#include "core/contracts/enemy.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/world/traps.h"

namespace acornaut {

class Rollingstone final : public Body {
public:
    void touch_block(block& solid) {
        // Tells a wall or a ceiling from a floor: the boulder's underside is more than a cell
        // below the block's top. It is then pushed down clear of the block and brought back up
        // against it.
        if (y + radius > solid.y + TerrainCell::size) {
            move_out_of<block>(heading::down, 12);
            move_to_contact<block>(heading::up, 4);
            velocity.set_y(0);
        } else if (!grounded() && velocity.y() > 0) {
            y = solid.y - radius;
            // Each landing halves the speed: a fall of 8 bounces up at 4. Below 1 it stays down,
            // which ends the bouncing.
            velocity.set_y(velocity.y() < 1 ? 0 : -0.5 * velocity.y());
            pos = Pos::ground;
            play(looks().pick<SoundId>({Sound::sound_thud1, Sound::sound_thud2}));
        }
    }

    void crush(enemy& victim) {
        // It overlaps an enemy for many steps while rolling over it; one already hit is not
        // wounded again.
        if (!victim.hit) victim.wound(20);
    }

    void touch_hero(Hero& victim) {
        if (active != waiting) victim.hurt();
    }

private:
    // The switch sets `tripped`, which lasts for one step: the boulder appears, gets its push and
    // is `rolling` from then on.
    enum Stage { waiting, tripped, rolling };  ///< The values of `active`.
    static constexpr double radius = 21;

    void on_create() override {
        friction = 0.02;
        visible = false;
    }

    void on_step() override {
        if (active == waiting) return;
        // Has to run before the push below. A boulder placed in mid-air may be given 3.5 here, and
        // the 5 must have the last word.
        feel_for_ground();
        if (active == tripped) {
            active = rolling;
            velocity.set_x(5 * facing());
            visible = true;
        }
        if (room() == Room::Level_5d && y >= 512) {
            Firework(game(), position(), colour::white, colour::white);
            return destroy();
        }
        // Friction alone would let it creep on; under 0.5 it stops.
        if (std::abs(velocity.x()) < 0.5) velocity.set_x(0);
        // Turns with its speed: 15 degrees a step at 5, and the other way when it rolls back.
        angle -= 3 * whole(velocity.x());
        turn_at_walls();
        velocity.cap_fall(12);
    }

    void feel_for_ground() {
        if (!meets<block>(0, 1)) {
            // Reached on the first step without ground below, be it past a ledge or after a
            // bounce, since landing marks it as grounded even when it rebounds.
            if (grounded()) velocity.set_x(3.5 * facing());
            pos = Pos::air;
        }
        gravity = grounded() ? 0 : 0.5;
    }

    void on_outside_room() override { destroy(); }

    void on_draw(const Painter& painter) const override {
        painter.sprite(sprite, 0, {whole(x), whole(y)}, {.tint = tint, .rotation = angle});
    }

    double angle = 0;
};

namespace {
const auto definition = define<Rollingstone, Body>("Rollingstone")
                            .sprite(Sprite::Rollingstone)
                            .depth(8)
                            .touches<block>(&Rollingstone::touch_block)
                            .touches<enemy>(&Rollingstone::crush)
                            .touches<Hero>(&Rollingstone::touch_hero);
}

}  // namespace acornaut
