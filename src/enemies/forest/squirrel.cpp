// Runs along its branch to where the hero is about to be, and drops an acorn on him. Its pictures face left.
#include "sprites/enemies/forest/squirrel.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"

namespace acornaut {

// Repeats `stand`, `walk`, `toss`: the `sets_off` timer ends a stand and picks `wantedx`, run()
// heads there and starts the throw on arrival, and the end of the throwing animation leads back to
// stand_for(), which sets the timer again. The target stays fixed during a run, however the hero
// moves. Running out of branch also leads to stand_for(), without a throw.
class Thunder;

class Squirrel final : public Creature {
    enum class Action { stand, walk, toss };
    static constexpr TimerId sets_off = 0;
    static constexpr double running_speed = 5;
    static constexpr int release_frame = 2;

    void set_up() override {
        coins = 2;
        stand_for(random().between(20, 40));
    }

    void behave() override {
        face(x - (action == Action::walk ? wantedx : hero().x));
        if (action == Action::walk) run();
        // The frame stays at or past the release for several steps, so `thrown` lets go of one
        // acorn per toss; run() clears it.
        if (action == Action::toss && at_least(frame, release_frame) && !std::exchange(thrown, true)) drop_acorn();
        sleep_when_far_from_view();
    }

    void on_behaviour_timer(TimerId) override {
        action = Action::walk;
        animate(Sprite::s_squirrel_walk, 0.8);
        // A hero at 300 running at 4 gives 308, give or take 10.
        wantedx = hero().x + 2 * hero().velocity.x() + random().real(-10, 10);
    }

    void on_animation_end() override {
        if (action == Action::toss) stand_for(random().between(10, 30));
    }

    Corpse corpse() const override {
        Corpse remains = fleeing(Sprite::s_squirrel_die);
        remains.facing = -remains.facing;
        remains.frame_speed = 0.8;
        remains.speed.y = -5;
        return remains;
    }

    void leave_remains() override {
        const enemydie& body = leave_corpse(*this, position(), corpse());
        if (const weapon* shot = first<weapon>(); shot && shot->is<Thunder>()) Electrify(body, false, 60);
    }

    void stand_for(int frames) {
        action = Action::stand;
        animate(Sprite::s_squirrel, 0.2);
        velocity.stop();
        start(sets_off, frames);
    }

    void run() {
        // Feels for the branch 10 pixels ahead and 3 down; facing() is negated because the
        // pictures face left.
        if (!at_point<owblock>(beside(-10 * facing(), 3))) return stand_for(10);
        velocity.set_x(wantedx > x ? running_speed : -running_speed);
        // Within one step counts as there, or it could run to and fro across the point.
        if (std::abs(wantedx - x) > running_speed) return;
        action = Action::toss;
        thrown = false;
        animate_from_start(Sprite::s_squirrel_throw, 0.4);
        velocity.stop();
    }

    void drop_acorn() const {
        auto& acorn = create<eikel_bounce>(beside(0, 7));
        acorn.velocity.set_y(2);
        acorn.lethal = true;
        acorn.tint = colour::grey;
    }

    Action action = Action::stand;
    double wantedx = 0;
    bool thrown = false;
};

namespace {
const auto definition = define<Squirrel, Creature>("Squirrel").sprite(Sprite::s_squirrel);
}

}  // namespace acornaut
