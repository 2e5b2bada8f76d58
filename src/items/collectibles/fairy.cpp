// The little fairy, who flits about until she is caught, and then heals the hero.
#include "core/effects/effects.h"
#include "core/speech/messages.h"
#include "items/collectibles/collectible.h"
#include "items/power_ups/healing.h"
#include "sprites/core/effects.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

class Fairy final : public Collectible {
public:
    Fairy() : Collectible({.delay = 10, .linger = 50}) {}

    // The direction runs from the wall's centre to the fairy, so she is pushed out on the side she
    // is already on.
    void back_out_of(const block& wall) { move_out_of<block>(direction_between(wall.box().centre(), position()), 4); }

private:
    static constexpr TimerId turns = first_own_timer;
    static constexpr ParticleLook trail{
        .sprite = Sprite::s_flare, .size = {0.1, 0.3}, .life = {20, 30}, .alpha = {1, 0}};

    void set_up() override { wander(); }

    void wander() {
        const double speed = random().real(0.1, 1.1);
        velocity.aim(random().between(0, 359), speed);
        // Each turn starts the wait for the next, so she changes course every 5 to 25 frames until
        // she is caught.
        start(turns, random().between(5, 25));
    }

    void on_timer(TimerId timer) override {
        if (timer == turns) return wander();
        Collectible::on_timer(timer);
    }

    void on_step() override {
        // The sparkles and hearts go on in each step of the linger, which is 50 frames long.
        if (taken()) {
            emit_healing_sparkles(game());
            flash_hearts(game());
        } else {
            face_motion();
            emit(Layer::rear, trail, Region::around(position(), 5, 5));
            sleep_when_far_from_view();
        }
    }

    void reward() override {
        caught = true;
        // collect() has already halted her; a turn still waiting would set her moving again while
        // she lingers.
        cancel(turns);
        Firework(game(), position(), colour::white, colour::white);
        heal_fully(game());
        if (room() == Room::Level_1b) Message(game(), "Fairies restore health!");
    }

    void on_destroy() override {
        // She may also be destroyed uncaught, for instance when the room remembers her as taken,
        // and then there is no flashing of hers to stop.
        if (caught) stop_flashing_hearts(game());
    }

    bool caught = false;
};

namespace {
const auto definition = define<Fairy, Collectible>("Fairy").sprite(Sprite::Fairy).touches<block>(&Fairy::back_out_of);
}

}  // namespace acornaut
