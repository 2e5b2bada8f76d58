// A carved pole that is as solid as a wall and spits arrows from each of its three faces in turn.
#include "sprites/enemies/forest/totem.h"

#include "core/hero/hero.h"

namespace acornaut {

// Pairs a stationary shooter with the arrows it creates. Totem lays its solid column on a step
// when it has none, and its timer restarts itself for 40 steps at each shot, moving on to the next
// mouth. An Arrow does harm only in `fly`: a wall turns it `still`, a shield sends it into
// `rotate`, and in both it fades out and destroys itself.
class item_shield;

class Arrow final : public Actor {
public:
    void touch_hero(Hero& victim) {
        if (action == Action::fly) victim.hurt_unless_shielded();
    }

    void touch_shield() {
        if (action != Action::fly) return;
        action = Action::rotate;
        hold_frame(0);
        gravity = 0.5;
        // An arrow flying right at 8 springs back at -2, and upward at 5.
        velocity.set(velocity.x() * -0.25, -5);
    }

private:
    enum class Action { fly, still, rotate };
    static constexpr TimerId clears_pole = 0;
    static constexpr double flying_speed = 8;

    void on_create() override {
        frame_speed = 0.6;
        velocity.set_speed(flying_speed);
        start(clears_pole, 5);
    }

    void on_step() override {
        face_motion();
        // The arrow starts at the pole's own x, so while `clears_pole` runs, 5 steps or 40 pixels
        // at speed 8, it ignores blocks; otherwise it could stick in the column.
        if (action == Action::fly && !running(clears_pole) && touching<block>(velocity.x(), 0)) stick();
        if (action == Action::rotate) rotation += 40;
        if (action != Action::fly && approach(alpha, 0, 0.02)) destroy();
    }

    void on_outside_view() override { destroy(); }

    void stick() {
        action = Action::still;
        velocity.stop();
        // on_step() looked one step ahead, so up to `flying_speed` pixels of gap can be left to
        // close.
        move_to_contact<block>(velocity.direction(), flying_speed);
        hold_frame(0);
    }

    Action action = Action::fly;
};

class Totem final : public Actor {
    static constexpr TimerId shoots = 0;
    static constexpr double height = 80;
    static constexpr std::array mouth_heights{10, 36, 62};

    void on_create() override { start(shoots, 5); }

    void on_step() override {
        if (!column.is_set()) column = lay<block>(*this, beside(0, -height), 16 * facing(), height);
    }

    void on_timer(TimerId) override {
        auto& arrow = create<Arrow>(beside(0, -mouth_heights[mouth]));
        arrow.velocity.set_direction(facing() > 0 ? heading::right : heading::left);
        // Goes 0, 1, 2 and back to 0, for heights of 10, 36 and 62.
        mouth = (mouth + 1) % mouth_heights.size();
        if (gap_to(hero()) < 128) play(Sound::sound_swoosh);
        start(shoots, 40);
    }

    Ref<block> column;
    std::size_t mouth = 0;
};

namespace {
const auto totem_definition = define<Totem, Actor>("Totem").sprite(Sprite::Totem).depth(20);
const auto arrow_definition = define<Arrow, Actor>("Arrow")
                                  .sprite(Sprite::Arrow)
                                  .depth(21)
                                  .touches<item_shield>(&Arrow::touch_shield)
                                  .touches<Hero>(&Arrow::touch_hero);
}  // namespace

}  // namespace acornaut
