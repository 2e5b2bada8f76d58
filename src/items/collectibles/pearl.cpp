// A pearl of the bonus stage. Once taken, it floats away as the number that it brought the count to.
#include "core/hero/hero.h"
#include "flow/services.h"
#include "items/collectibles/bell.h"
#include "sprites/core/effects.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

class score_bonus final : public Actor {
public:
    void collect() {
        // The hero may go on touching the pearl while it floats away. Without this return each
        // further touch would count it again and restart the timer.
        if (running(vanishes)) return;
        const ParticleLook spark{.sprite = Sprite::s_glow,
                                 .colour = tint,
                                 .size = {0.3, 0.8},
                                 .life = {10, 20},
                                 .direction = {0, 360},
                                 .speed = {1, 2},
                                 .gravity = 0.1f};
        emit(Layer::front, spark, position(), 80);
        // Negative gravity makes it rise for the 40 frames until the timer destroys it.
        gravity = -0.075;
        ring_bell(*this);
        start(vanishes, 40);
        bonus = count_bonus_pearl(game());
    }

private:
    static constexpr TimerId vanishes = 0;

    void on_create() override {
        frame_speed = 0.4;
        // Picked once and kept, so the sparks and the number share one colour.
        tint = looks().pick({colour::white, colour::yellow, colour::red, colour::lime, colour::magenta});
    }

    void on_timer(TimerId) override { destroy(); }

    void on_draw(const Painter& painter) const override {
        // The running timer doubles as the mark of a taken pearl: before it the orb is drawn,
        // after it the count, such as "7" for the seventh pearl.
        if (!running(vanishes)) return draw_self(painter);
        painter.text(std::to_string(bonus), position(), {.font = Font::font0, .colour = tint});
    }

    int bonus = 0;
};

namespace {
const auto definition =
    define<score_bonus, Actor>("score_bonus").sprite(Sprite::s_orb).depth(20).touches<Hero>(&score_bonus::collect);
}  // namespace

}  // namespace acornaut
