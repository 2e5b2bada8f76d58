// A flying pear that drops on the hero teeth first, lies where it lands for a while, and floats back up.
#include "sprites/enemies/fields/peer.h"

#include "enemies/creature.h"

namespace acornaut {

// Cycles through `fly`, `fall` and `up`: behave() starts the drop, touching a block or ledge ends
// it through lie_on(), and the `recovers` timer sends it up until behave() finds it back at its
// home height and flies it off. `action` stays `fall` while it lies, so dropping() also asks for
// gravity to tell the two apart. `recovers` has two uses: its end lifts a lying pear, while in
// flight it only holds back the next drop.
class Peer final : public Creature {
public:
    void land_on_block(block& floor) {
        if (!dropping()) return;
        lie_on(floor);
        move_to_contact<block>(heading::down, 10);
    }

    void land_on_ledge(owblock& floor) {
        // Catches it only from above: falling at 6 toward a ledge at 100, it lands while y is
        // under 107, and lower down the touch is ignored.
        if (dropping() && velocity.y() >= 0 && y < floor.y + velocity.y() + 1) lie_on(floor);
    }

private:
    enum class Action { fly, fall, up };
    /// Runs while it lies on the ground, and again after it is back up.
    static constexpr TimerId recovers = 0;
    static constexpr int lying_frame = 4;

    void set_up() override {
        coins = 2;
        pos = Pos::air;
        velocity.set_x(toward_hero());
    }

    void behave() override {
        if (action == Action::up && at_most(y, home.y)) fly_off();
        if (action == Action::fly && !running(recovers) && hero_is_below()) drop();
        face_motion();
        if (const double step = velocity.x(); step != 0 && (meets<block>(step) || meets<turnblock>(step))) {
            velocity.scale(-1, 1);
        }
        velocity.cap_fall(fall_cap);
        sleep_when_far_from_view();
    }

    void behave_after_moving() override {
        if (action != Action::fall || velocity.y() < 0) return;
        const platform* floor = meets<platform>(0, 10);
        // Goes along by as far as the platform has moved from its previous x.
        if (floor && y < floor->y + velocity.y() + 5) move_to({x + floor->x - floor->previous.x, floor->y});
    }

    void on_behaviour_timer(TimerId) override {
        if (action != Action::fall) return;
        action = Action::up;
        velocity.set_y(-1);
        frame_speed = 1;
    }

    void on_animation_end() override {
        if (action == Action::fall) hold_last_frame();
    }

    void touch_hero(Hero& player) override {
        if (!player.lands_on(*this, 2)) {
            player.hurt(20);
            return;
        }
        player.bounce_off_head(*this);
        on_stomped();
    }

    void on_captured() override {
        // While `up` it cannot drop, and a leftover `recovers` does nothing; the next drop has to
        // wait for home height and fly_off().
        action = Action::up;
        lie_shut();
    }

    Corpse corpse() const override { return {.sprite = Sprite::s_peer_die, .frame_speed = 0.5, .facing = facing()}; }

    /// It leads a running hero.
    bool hero_is_below() const {
        // For a hero at rest the reach is 10 to either side; at a speed of 4 it is 10 + 3 * 4 =
        // 22.
        return y < hero().y && std::abs(hero().x - x) < 10 + 3 * std::abs(hero().velocity.x());
    }

    bool dropping() const { return action == Action::fall && gravity > 0; }

    void drop() {
        action = Action::fall;
        velocity.set_x(0);
        gravity = 0.8;
        animate_from_start(Sprite::s_peer_bite, 0.5);
        play(Sound::sound_bite);
    }

    void lie_on(const Object& floor) {
        y = floor.y;
        halt();
        lie_shut();
        start(recovers, 50);
    }

    void lie_shut() {
        sprite = Sprite::s_peer_bitten;
        hold_frame(lying_frame);
    }

    void fly_off() {
        action = Action::fly;
        velocity.set(-toward_hero(), 0);
        sprite = Sprite::s_peer;
        start(recovers, 30);
    }

    Action action = Action::fly;
};

namespace {
const auto definition = define<Peer, Creature>("Peer")
                            .sprite(Sprite::s_peer)
                            .touches<block>(&Peer::land_on_block)
                            .touches<owblock>(&Peer::land_on_ledge);
}

}  // namespace acornaut
