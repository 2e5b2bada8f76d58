// A ball of gum, and the puddle that it melts into, which glues an enemy to the spot. Only rooms place it.
#include "core/effects/remains.h"
#include "items/weapons/shot.h"
#include "sprites/items/shots.h"

namespace acornaut {
namespace {

// Ball and puddle share this test, so an enemy that is already frozen or resists gum is left alone
// by both.
bool sticks_to(const enemy& victim) { return !victim.freeze && !victim.resists(Harm::gum); }

}  // namespace

class Gumdrop final : public Body {
public:
    /// One that was faster than `least_speed` slides on a little.
    void glue(enemy& prey, double least_speed) {
        // Only the direction of the old speed survives: at -3 with a least speed of 0.5 the slide
        // is -1, at 0.3 it is 0. It must be read before the velocity is overwritten.
        const double slide = std::abs(prey.velocity.x()) > least_speed ? sign(prey.velocity.x()) : 0;
        prey.capture();
        prey.velocity.set(slide, 0);
        prey.friction = 0.05;
        victim = prey;
        // A puddle with a victim no longer dries up. It then lasts until the victim is gone, which
        // on_end_step() notices.
        cancel(dries_up);
    }

    void touch_enemy(enemy& prey) {
        // The reference is never cleared, so a puddle holds one enemy in its whole life.
        if (!victim.is_set() && sticks_to(prey)) glue(prey, 0);
    }

private:
    static constexpr TimerId dries_up = 0;

    void on_create() override {
        hold_frame(looks().between(0, last_frame()));
        // It rises from 0.2 to full height in 16 steps of 0.05, while the ball shrinks at the same
        // rate.
        scale_y = 0.2;
        start(dries_up, 200);
        play(Sound::sound_lizard);
    }

    void on_step() override {
        ground_step();
        velocity.cap_fall(12);
        approach(scale_y, 1, 0.05);
        blink_toward_end_of(*this, dries_up);
    }

    void on_end_step() override {
        // The victim takes the puddle's height but keeps its own x, so that it can still slide. A
        // reference that is set but finds nothing means that the victim is gone, whereas one never
        // set means that the puddle is still waiting.
        if (enemy* held = find(victim)) {
            held->move_to({held->x, y});
        } else if (victim.is_set()) {
            destroy();
        }
    }

    void on_timer(TimerId) override { destroy(); }
    void on_outside_room() override { destroy(); }
    void on_destroy() override {
        leave_corpse(*this, position(), {.sprite = sprite, .frame = frame, .frame_speed = 0});
    }
    void on_draw(const Painter& painter) const override { draw_on_whole_pixel(*this, painter, style()); }

    Ref<enemy> victim;
};

class Gumball final : public Shot {
    void on_create() override { gravity = 0.5; }

    void on_step() override {
        const int way = sign(velocity.x());
        // It looks one pixel beyond the coming move, so at a speed of 4 it tests 5 ahead and turns
        // back before it runs into the wall.
        if (way != 0 && touching<block>(velocity.x() + way, 0)) velocity.scale(-1, 1);
        if (!melting()) return;
        scale_y -= 0.05;
        // Only the ball ends here. The puddle is an object of its own and stays.
        if (below(scale_y, 0.2)) destroy();
    }

    void on_end_step() override {
        if (const Gumdrop* puddle = find(drop)) move_to(puddle->position());
    }

    void hit_enemy(enemy& victim) override {
        if (melting() || !sticks_to(victim)) return;
        // The enemy is put on its standing place first, because the puddle is created at its
        // position.
        victim.move_to(victim.standing_place(Harm::gum));
        melt_at(victim.position()).glue(victim, 0.5);
    }

    void hit_block(block&) override {
        if (melting()) return;
        // Backing up leaves the velocity as it was, so the next test can still tell a landing from
        // a bump against a ceiling.
        back_up_to_block();
        if (velocity.y() > 0) {
            melt_at({x, whole(y)});
        } else {
            velocity.set_y(0);
        }
    }

    void land_on_ledge(owblock& floor) override {
        if (!melting()) melt_at({x, floor.y});
    }

    void on_draw(const Painter& painter) const override { draw_on_whole_pixel(*this, painter, style()); }

    bool melting() const { return drop.is_set(); }

    // Setting the reference is what makes melting() true. From then on the ball ignores enemies,
    // blocks and ledges, which is why it makes no second puddle.
    Gumdrop& melt_at(Point place) {
        halt();
        auto& puddle = create<Gumdrop>(place);
        drop = puddle;
        return puddle;
    }

    Ref<Gumdrop> drop;
};

namespace {
const auto puddle_definition =
    define<Gumdrop, Body>("Gumdrop").sprite(Sprite::Gumdrop).depth(9).touches<enemy>(&Gumdrop::touch_enemy);
const auto ball_definition = define<Gumball, Shot>("Gumball").sprite(Sprite::Gumball);
}  // namespace

}  // namespace acornaut
