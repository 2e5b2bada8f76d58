// A harmless waddler. Whatever would hurt another enemy stuns it into something to carry, and it is never counted.
#include "sprites/enemies/snow/penguin.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"

namespace acornaut {

class Scale;
class pick_penguin;
class pick_penguin2;

class Penguin final : public Creature {
public:
    bool deactivate = true;  ///< False keeps it awake however far below the view it is.

private:
    enum Timer : TimerId { stops = 0, walks_on = 2 };

    /// Under the nozzle of the game's only ice machine.
    static constexpr Point frozen_delivery{488, 544};

    /// Also when it wakes from being carried, as a new penguin where it woke.
    void set_up() override {
        take_save_id();
        deactivate = true;
        coins = 0;
        start(walks_on, 1);
        start(stops, random().real(10, 170));
    }

    void on_room_start() override {
        if (!remembered()) return;
        create(type_of<pick_penguin2>(), frozen_delivery);
        destroy();
    }

    void on_behaviour_timer(TimerId timer) override {
        if (timer == stops) quack();
        if (timer == walks_on) waddle();
    }

    void waddle() {
        animate(Sprite::s_penguin, 0.3);
        const int way = random().sign();
        // In the title's parade it only ever waddles on, so that it crosses the screen like everything else there.
        velocity.set_x((room() == Room::Menu ? 1 : way) * 0.25);
    }

    void quack() {
        animate(Sprite::s_penguin2, looks().real(0.05, 0.15));
        frame = 1;
        face(looks().sign());
        velocity.set_x(0);
        if (!far_from_view(100)) play(Sound::sound_duck, looks().pick({1., 1.1, 1.2, 1.3}));
        start(walks_on, random().real(40, 120));
        start(stops, random().real(100, 400));
    }

    void on_animation_end() override {
        if (sprite == Sprite::s_penguin2) hold_frame(0);
    }

    void behave() override {
        ground_step();
        turn_at_walls();
        if (!touching<Scale>(0, 3)) turn_at_ledges();
        face_motion();
        velocity.cap_fall(fall_cap);
        const Point watched{x, deactivate ? y : std::min(y, view().bottom())};
        if (view().far_from(watched, 100, 100)) sleep();
    }

    void behave_after_moving() override { ride_and_bump(); }

    void touch_hero(Hero& player) override {
        if (player.stomps(*this)) {
            player.bounce_off_head(*this);
            give_way();
        } else if (player.special == Special::fire) {
            burn(player);
        }
    }

    void burn(Hero&) override {
        if (give_way()) play(Sound::sound_burn);
    }

    Quarry quarry() const override { return Quarry::stunnable; }

    bool give_way() override {
        if (gone()) return false;
        velocity.set_y(-2);
        become(type_of<pick_penguin>());
        return true;
    }

    void on_outside_room() override {
        move_to(home + Point{0, -10});
        Firework_small(game(), beside(0, -10), colour::white, colour::blue);
    }

    // It leaves nothing behind. Being remembered would bring it back frozen, and that is for the ice machine to decide.
    void on_destroy() override {}
    void vanish_as_killed() override { vanish(); }
    Corpse corpse() const override { return {}; }
};

namespace {
const auto definition =
    define<Penguin, Creature>("Penguin").sprite(Sprite::s_penguin).setting("deactivate", &Penguin::deactivate);
}

}  // namespace acornaut
