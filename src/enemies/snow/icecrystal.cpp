// A floating crystal that creeps up on the hero, but only while he moves. It is too sharp to stomp.
#include "sprites/enemies/snow/icecrystal.h"

#include "enemies/creature.h"

namespace acornaut {

class Icecrystal final : public Creature {
    static constexpr TimerId grins = 2;

    void set_up() override {
        coins = 2;
        frame_speed = 0;
        start(grins, looks().real(50, 100));
    }

    void behave() override {
        // Keeping to its course, it does not hover for good where a wall meets the floor between it and the hero.
        if (std::abs(hero().velocity.x()) > 0.5) step_around<block>(hero().position(), 1, keeping_course);
        const int way = sign(x - previous.x);
        spin = wrap(spin - 10 * way, 360);
        face(way);
        sleep_when_far_from_view();
    }

    void on_behaviour_timer(TimerId) override {
        frame_speed = 0.3;
        start(grins, looks().real(50, 100));
    }

    void on_animation_end() override { hold_frame(0); }

    void touch_hero(Hero& player) override { player.hurt(); }

    Point standing_place(Harm harm) const override { return beside(0, harm == Harm::ice ? 10 : 0); }

    Corpse corpse() const override { return {}; }

    void leave_remains() override {
        scatter_chips(*this, Box::between(position(), position()), {.count = 6});
        auto& core = create<eikel_bounce>(position());
        core.sprite = Sprite::s_icecrystal1;
        core.face(facing());
        core.velocity.set(looks().real(-2, 2), looks().real(-4, 0));
    }

    void on_draw(const Painter& painter) const override {
        painter.sprite(Sprite::s_icecrystal2, 0, position(), {.scale = {facing(), 1}, .rotation = spin});
        draw_self(painter);
    }

    double spin = 0;  ///< Of the spikes behind its face.
};

namespace {
const auto definition = define<Icecrystal, Creature>("Icecrystal").sprite(Sprite::s_icecrystal1);
}

}  // namespace acornaut
