// A harmless rabbit that is best left alone, and the leaping wolf that it turns into when it is not.
#include "sprites/enemies/woods/rabbit.h"

#include "enemies/creature.h"

namespace acornaut {

// The rabbit wanders until a stomp or a loss of life starts its transformation, and when those
// pictures end it creates a wolf in its place and vanishes. The wolf takes over its facing and its
// save id, and the wolf's death puts that id in the save. The wolf itself repeats one cycle: a
// timer starts a leap toward the hero, landing ends the leap, and land() starts the timer again.
class Wolf final : public Creature {
public:
    std::string rabbit_id;  ///< The save id of the rabbit that it was, if any.

private:
    static constexpr TimerId leaps = 0;
    static constexpr double leap_speed = 4, pose_speed = 0.4;
    enum Pose { standing, stretched = 2, landing };

    void set_up() override {
        life = 30;
        coins = 3;
        hold_frame(standing);
        start(leaps, 40);
    }

    void behave() override {
        if (landed(ground_step())) land();
        if (grounded()) velocity.stop();
        face_motion();
        if (leaping) {
            // Leaps differ in length, so the stretched picture is held until land() sets the next
            // one.
            frame = std::min<double>(frame, stretched);
            velocity.set_x(leap_speed * facing());
        } else if (frame - 0.5 > static_cast<int>(landing)) {
            // The landing picture starts at 3 and gains 0.4 a step, so 3.8 is the first value past
            // 3.5 and brings back the standing pose.
            hold_frame(standing);
        }
        velocity.cap_fall(fall_cap);
        sleep_when_far_from_view();
        // Must follow the leap speed set above, which would undo it. As that speed is set anew on
        // each step, a wolf that rises past the edge of a wall moves forward again.
        if (wall_ahead()) velocity.set_x(0);
    }

    void behave_after_moving() override { ride_and_bump(); }

    void on_behaviour_timer(TimerId) override {
        if (std::exchange(leaping, true)) return;
        frame_speed = pose_speed;
        velocity.set(leap_speed * sign(hero().x - x), random().real(-7, -4));
        play(Sound::sound_monster2);
    }

    void on_destroy() override {
        global().save.add(rabbit_id);
        Creature::on_destroy();
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_wolfdie, .frame_speed = 0.2, .facing = facing(), .speed = {velocity.x(), -3}};
    }

    void land() {
        leaping = false;
        frame = landing;
        frame_speed = pose_speed;
        start(leaps, random().real(1, 31));
    }

    bool leaping = false;
};

class Rabbit final : public Creature {
public:
    /// The wolf is wider than the rabbit was.
    void make_room() {
        if (action != Action::transform) return;
        // Looks just outside each side and pushes away from the blocked one. With blocks on both
        // sides, the right one decides.
        if (at_point<block>({box().right + 1, y - 1})) {
            move_out_of<block>(heading::left, 20);
        } else if (at_point<block>({box().left - 1, y - 1})) {
            move_out_of<block>(heading::right, 20);
        }
    }

private:
    enum class Action { idle, walk, transform };
    enum Timer : TimerId { changes_pace = 0, temper_snaps = 2 };

    /// More than any blow takes: being hurt only changes it.
    static constexpr int full_life = 600;

    void set_up() override {
        life = full_life;
        hold_frame(0);
        start(changes_pace, 40);
    }

    /// It neither blinks nor dies.
    void on_step() override {
        if (!freeze) {
            // The base step is not called, so this method does its own checks for freezing and
            // life.
            behave();
        } else if (!std::exchange(frozen, true)) {
            // Runs on the first frozen step only. It stops the picture and the timer, which is the
            // stall looked for below.
            hold_frame(0);
            cancel(temper_snaps);
        }
        const bool stalled = action == Action::transform && frame_speed == 0 && !running(temper_snaps);
        const bool released = life <= 0;
        // A change under way starts over only if ice stalled it and the life is used up. Otherwise
        // a loss of 10 is enough: at 591 nothing happens, at 590 the change begins.
        if (action == Action::transform ? stalled && released : life <= full_life - 10) {
            // Both flags are needed. With freeze alone, the next step would take it for fresh ice
            // and cancel the timer that begin_change() has just started.
            freeze = frozen = true;  // Keeps captors off.
            begin_change();
        }
    }

    void behave() override {
        turn_at_walls();
        turn_at_ledges();
        face_motion();
        sleep_when_far_from_view();
    }

    void on_timer(TimerId timer) override {
        if (timer == temper_snaps) {
            // Caught before the base class sees it: the pictures, held at speed 0 since
            // begin_change(), now start to move.
            frame_speed = 0.3;
        } else {
            Creature::on_timer(timer);
        }
    }

    void on_behaviour_timer(TimerId) override {
        if (action == Action::idle) {
            action = Action::walk;
            frame_speed = 0.5;
            velocity.set_x(random().sign());
            start(changes_pace, random().real(20, 60));
        } else if (action == Action::walk) {
            action = Action::idle;
            hold_frame(0);
            velocity.set_x(0);
            start(changes_pace, random().real(1, 41));
        }
    }

    void on_animation_end() override {
        if (action != Action::transform) return;
        Wolf& wolf = create<Wolf>(position());
        wolf.rabbit_id = save_id;
        wolf.face(facing());
        vanish();
    }

    void touch_hero(Hero& player) override {
        if (action == Action::transform || !player.stomps(*this)) return;
        player.bounce_off_head(*this);
        begin_change();
    }

    /// Ice takes even one that is changing, and the change must wait until it is out again.
    void before_capture(Harm) override { frozen = false; }

    void on_destroy() override {
        if (spawn) remember();
    }

    Corpse corpse() const override { return {}; }

    void begin_change() {
        action = Action::transform;
        velocity.set_x(0);
        play(Sound::sound_monster);
        // Speed 0 holds the first picture for a moment, until temper_snaps lets the change run.
        animate_from_start(Sprite::s_rabbit_transform, 0);
        start(temper_snaps, 10);
    }

    Action action = Action::idle;
};

namespace {
const auto wolf_definition = define<Wolf, Creature>("Wolf").sprite(Sprite::s_wolf);
const auto rabbit_definition =
    define<Rabbit, Creature>("Rabbit").sprite(Sprite::s_rabbit).touches<block>(&Rabbit::make_room);
}  // namespace

}  // namespace acornaut
