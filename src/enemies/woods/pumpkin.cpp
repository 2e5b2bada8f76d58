// A hopping lantern that no stomp can dent. Now and then it blows its lid and scatters burning seeds, and stands
// open until a lid falls on it. Its pictures face left.
#include "sprites/enemies/woods/pumpkin.h"

#include "enemies/creature.h"
#include "sprites/enemies/fields/eikel.h"

namespace acornaut {

// The pumpkin hops on one timer while a second, the fuse, runs down. On the first grounded step
// after that it swells, with a platform as its top, and the end of the swelling pictures blows the
// lid: four seeds fly out, a PumpkinTop goes up and the platform goes. It then stands open in the
// burst state until a falling lid reaches land_on(), which calls close() and starts both timers
// again. The lid need not be its own.
class PumpkinTop;
class Pumpkin_ball;

class Pumpkin final : public Creature {
public:
    void close() {
        if (freeze) return;
        action = Action::walk;
        destroy(thing);
        animate(Sprite::s_pumpkin, squash_speed);
        frame = 3;
        start(hops, rest_frames);
        start(fuse, random().real(100, 200));
    }

private:
    enum class Action { walk, burst };
    enum Timer : TimerId { hops = 0, fuse = 2 };

    static constexpr int rest_frames = 10;
    static constexpr double squash_speed = 0.6, swollen_height = 27;

    void set_up() override {
        save_id.clear();
        frame_speed = 0.5;
        // As the pictures face left, facing is the reverse of travel. With the hero to the right,
        // facing is -1 and hop() moves at +2, toward him.
        face(-toward_hero());
        hop();
        start(fuse, random().real(80, 160));
    }

    void on_room_start() override {}  // Neither counted nor remembered.

    /// The burning hero's touch pays for it. Whatever else ends it in the fire mode, blinking or not, its death pays.
    bool burnt() const override { return scorched(); }

    void behave() override {
        // Landing must not restart the hops once it has burst, or it would hop while open.
        if (landed(ground_step()) && action == Action::walk) {
            start(hops, rest_frames);
            frame_speed = squash_speed;
        }
        if (grounded()) velocity.stop();
        if (wall_ahead() || marker_ahead()) velocity.scale(-1, 1);
        // The fuse may run out in mid-hop, so the swelling waits for the ground.
        if (action == Action::walk && grounded() && !running(fuse)) swell();
        face(-velocity.x());
        velocity.cap_fall(fall_cap);
        if (action == Action::walk) sleep_when_far_from_view();
    }

    void behave_after_moving() override { ride_and_bump(); }

    void on_behaviour_timer(TimerId timer) override {
        // The fuse does nothing when it ends: behave() asks whether it is still running.
        if (timer == hops) hop();
    }

    void on_animation_end() override {
        // The hopping pictures end here too, so the sprite tells which ended. blow_lid() changes
        // the sprite, which keeps the lid from being blown twice.
        if (sprite == Sprite::s_pumpkin_burst) blow_lid();
        hold_frame(0);
    }

    void touch_hero(Hero& player) override {
        if (action != Action::walk) return;
        const int top = box().top;
        // The allowance grows with the fall, because a fast hero sinks deeper in one step. With
        // the top at 100 and a fall of 8, he bounces at any y below 114. Moving him to 99 puts him
        // clear of it first.
        if (player.velocity.y() >= 0 && !player.grounded() && player.y < top + player.velocity.y() + 6) {
            player.move_to({player.x, top - 1});
            player.bounce();
        } else {
            player.hurt();
        }
    }

    void on_captured() override { destroy(thing); }

    void on_destroy() override {
        destroy(thing);
        Creature::on_destroy();
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_eikel_die, .frame_speed = 0.5, .facing = facing(), .speed = {0, -2}};
    }

    bool marker_ahead() const {
        // At a standstill nothing counts as ahead, so a pumpkin resting beside a marker is not
        // turned.
        return velocity.x() != 0 && on_line<turnblock>({ahead(), box().top}, {ahead(), box().bottom});
    }

    void hop() { velocity.set(-2 * facing(), -3); }

    void swell() {
        action = Action::burst;
        cancel(hops);
        animate(Sprite::s_pumpkin_burst, 0.3);
        frame = 1;
        thing = create<owblock>(beside(-8, -swollen_height));
    }

    void blow_lid() {
        sprite = Sprite::s_pumpkin_bursted;
        play(Sound::sound_pop);
        // Two seeds go up to the right, at 50 to 80, and two to the left, at 100 to 130. None
        // flies straight up.
        for (const double lowest_angle : {50, 50, 100, 100}) {
            const double direction = random().real(lowest_angle, lowest_angle + 30);
            create(type_of<Pumpkin_ball>(), beside(0, -10)).velocity.aim(direction, random().real(5, 10));
        }
        Object& lid = create(type_of<PumpkinTop>(), beside(0, -swollen_height));
        lid.velocity.set_y(-12);
        lid.face(facing());
        destroy(thing);
    }

    Action action = Action::walk;
    Ref<owblock> thing;  ///< Its top, which can be stood on while it swells.
};

/// Falls through everything but a pumpkin, and closes whichever it meets.
class PumpkinTop final : public Actor {
public:
    void land_on(Pumpkin& pumpkin) {
        // The lid starts out touching its own pumpkin, and the short timer keeps it from closing
        // that at once. After that it must come down to within 6 of the top: with a top of 200, y
        // 190 is too high and 195 closes it.
        if (running(just_blown) || y + 6 < pumpkin.box().top) return;
        pumpkin.close();
        destroy();
    }

private:
    static constexpr TimerId just_blown = 0;

    void on_create() override {
        gravity = 0.5;
        start(just_blown, 5);
    }

    void on_step() override {
        velocity.cap_fall(8);
        // A lid that meets no pumpkin is lost below the room, and the one that blew it stays open.
        if (box().top > world().room_height()) destroy();
    }
};

namespace {
const auto pumpkin_definition = define<Pumpkin, Creature>("Pumpkin").sprite(Sprite::s_pumpkin);
const auto lid_definition =
    define<PumpkinTop, Actor>("PumpkinTop").sprite(Sprite::PumpkinTop).depth(9).touches<Pumpkin>(&PumpkinTop::land_on);
}  // namespace

}  // namespace acornaut
