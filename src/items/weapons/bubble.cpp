// The bubble gun's bubble: it drifts until it meets an enemy, and floats up with that. Popping it ends them both.
#include "core/hero/hero.h"
#include "items/weapons/prisoner.h"
#include "items/weapons/shot.h"
#include "sprites/items/shots.h"

namespace acornaut {

class Icecrystal;

// Grows beside the hero, then drifts as idle, then carries a prisoner. An enemy can be caught in
// either of the first two stages, and pop() may end any of them.
class Bubble final : public Shot {
public:
    // The hero can pop it only by stomping on it, and only once it holds an enemy.
    void touch_hero(Hero& player) {
        if (action != Action::captured || !player.stomps(*this)) return;
        player.bounce_off_head(*this);
        destroy();
    }

    void pop() { destroy(); }

private:
    enum class Action { start, idle, captured };
    enum Timer : TimerId { wobbles_back, runs_out };
    static constexpr double full_radius = 20, wobble_speed = 0.125;
    static constexpr int wobble_frames = 10;

    Quarry quarry() const override { return Quarry::prison; }

    // Anything that asks the bubble to give way pops it, and learns that it did.
    bool give_way() override {
        pop();
        return true;
    }

    void on_create() override {
        set_scale(0);
        start(runs_out, 200);
    }

    void on_step() override {
        if (action != Action::start) {
            radius += wobble;
            return;
        }
        set_scale(scale_x + 0.2);
        // Radius and scale finish together: five steps of 4 reach 20, and five of 0.2 reach 1.
        // Until then the bubble gets no speed.
        if (!approach(radius, full_radius, 4)) return;
        velocity.set_speed(2);
        float_as(Action::idle);
    }

    void on_end_step() override {
        // The distance grows with the radius, so the near edge stays 20 pixels from the hero while
        // the bubble swells.
        if (action == Action::start) hold_beside_hero(20 + radius, 10);
        if (action == Action::captured && !prisoner.held_by(*this)) pop();
    }

    void on_timer(TimerId timer) override {
        if (timer == runs_out) return pop();
        // The radius swings by 10 times 0.125, which is 1.25 pixels, out and back.
        wobble = -wobble;
        start(wobbles_back, wobble_frames);
    }

    void hit_enemy(enemy& victim) override {
        if (action == Action::captured || victim.freeze || victim.resists(Harm::bubble)) return;
        victim.before_capture(Harm::bubble);
        // Read before the capture, so that the last line of this method can set the bubble's
        // bottom one pixel above where the enemy stood.
        const double ground = victim.standing_place(Harm::bubble).y;
        velocity.set(victim.velocity.x() / 2, -0.1 - random().real(0, 0.3));
        prisoner.take(*this, victim);
        // Otherwise the bubble's own lifetime would run out and free the prisoner.
        cancel(runs_out);
        float_as(Action::captured);
        // From here on `radius` holds just the wobble, and `size` the real extent. A prisoner of
        // 30 by 20 gives a size of 18 and a scale of 1.8.
        radius = 0;
        size = 0.6 * std::max(prisoner.width(), prisoner.height());
        set_scale(size / 10);
        // Must follow set_scale(), as the box depends on the scale. With the ground at 100 and the
        // bottom at 92, the bubble moves down 7, to 99.
        y += ground - 1 - box().bottom;
    }

    void hit_block(block& wall) override { action == Action::start ? pop() : rebound_from(wall); }
    void hit_boss() override { pop(); }

    void hit_water() override {
        if (action == Action::idle) pop();
    }

    void on_destroy() override {
        effect(Layer::rear, Effect::firework, EffectSize::small, colour::cyan, position());
        play(Sound::sound_pop);
        // Released here, so that it happens however the bubble ends.
        prisoner.release(*this, prisoners_feet());
    }

    void on_draw(const Painter& painter) const override {
        // Drawn first, so that the half transparent disc lies over the prisoner.
        prisoner.draw(*this, painter, prisoners_feet());
        const double drawn_radius = action == Action::captured ? size + 2 * radius + 5 : radius;
        painter.disc(position(), drawn_radius, colour::white, colour::cyan, 0.5);
        painter.circle(position(), drawn_radius, colour::blue, 0.5);
    }

    Point prisoners_feet() const { return beside(0, prisoner.height() / 2.); }

    void float_as(Action next) {
        action = next;
        wobble = wobble_speed;
        start(wobbles_back, wobble_frames);
        play(Sound::sound_bubble);
    }

    Action action = Action::start;
    Prisoner prisoner;
    double radius = 0;
    double wobble = wobble_speed;
    double size = 0;  ///< The radius that its prisoner needs.
};

namespace {
const auto definition = define<Bubble, Shot>("Bubble")
                            .sprite(Sprite::Bubble)
                            .touches<Icecrystal>(&Bubble::pop)
                            .touches<Hero>(&Bubble::touch_hero);
}

}  // namespace acornaut
