// Perches until the hero comes near, then hovers over him and dives, again and again. Its pictures face left.
#include "sprites/enemies/woods/raven.h"

#include "enemies/woods/flyer.h"
#include "world/mansion/torch.h"

namespace acornaut {

// The raven waits on its perch until it is hurt or the hero comes near, takes off, and then goes
// round through hovering, diving and retreating, never back to waiting. behave() makes the changes
// that depend on place or speed, and the timers start and end the dive. Gravity serves as a
// steering force: it bends the take-off downward, speeds the dive along its own line, and is
// switched off for hovering and retreat.
class Raven final : public Flyer {
    enum class Action { wait, fly, attack, retreat };
    enum Timer : TimerId { preens = 0, dives = 2, dive_ends = 4 };
    enum Pose { rising, diving, hovering, taking_off };

    static constexpr int full_life = 20;
    static constexpr double flapping = 0.6, top_speed = 12, hover_height = 80;

    void set_up() override {
        life = full_life;
        coins = 3;
        sit_still();
    }

    void behave() override {
        if (action == Action::wait && disturbed()) take_off();
        if (action == Action::fly) face(-toward_hero());
        if (action != Action::wait && touching<block>(velocity.x(), velocity.y())) meet_wall();
        // With the hero at y 300, the retreat ends once the raven is above 220.
        if (action == Action::retreat && y < hero().y - hover_height) finish_retreat();
        // Ends the take-off: from -4, a gravity of 0.2 needs about 30 steps to bring it to a fall
        // of 2. Hovering sets both to 0, so this does not repeat.
        if (action == Action::fly && velocity.y() > 2) hover();
        if (velocity.speed() > top_speed) velocity.set_speed(top_speed);
        sleep_when_far_from_view(200);
    }

    void on_behaviour_timer(TimerId timer) override {
        if (timer == preens) frame_speed = 0.5;
        if (timer == dives) dive();
        if (timer == dive_ends) retreat();
    }

    void on_animation_end() override {
        if (action == Action::wait) sit_still();
        // In flight, gravity is above 0 only during the take-off, so the rising picture is held
        // there while the hovering wings keep beating.
        if (action == Action::fly && gravity > 0) hold_frame(rising);
    }

    /// Even one that was beaten before the last save wakes the wisp, or the way into the mansion would stay shut.
    void on_destroy() override {
        for (Torch_move& wisp : each<Torch_move>()) wisp.wake();
        Creature::on_destroy();
    }

    Corpse corpse() const override { return {.sprite = Sprite::s_raven_die, .frame_speed = 0.4, .facing = facing()}; }

    // Any lost life wakes it, however far away the hero is.
    bool disturbed() const { return life < full_life || (std::abs(hero().x - x) < 64 && std::abs(hero().y - y) < 140); }
    bool in_blizzard() const { return room() == Room::Level_5d; }

    void sit_still() {
        hold_frame(0);
        start(preens, random().real(40, 120));
    }

    void take_off() {
        action = Action::fly;
        play(Sound::sound_swoosh);
        play(Sound::sound_raven, 1.2);
        cancel(preens);
        animate(Sprite::s_raven_fly, flapping);
        frame = taking_off;
        velocity.set(in_blizzard() ? -1 : 0, -4);
        // Relies on the starting gravity direction, which dive() changes. That holds because the
        // raven takes off only once.
        gravity = 0.2;
    }

    void hover() {
        action = Action::fly;
        velocity.set_y(0);
        gravity = 0;
        frame = hovering;
        frame_speed = flapping;
        start(dives, random().real(40, 80));
    }

    void dive() {
        action = Action::attack;
        play(Sound::sound_raven);
        head_for(hero().position(), 6);
        gravity = 0.1;
        // Read after head_for() has set the course, so the pull follows the dive. It aims at where
        // the hero was and does not curve after him, going from 6 to about 8 in 20 steps.
        gravity_direction = velocity.direction();
        hold_frame(diving);
        start(dive_ends, 20);
    }

    void retreat() {
        action = Action::retreat;
        frame_speed = flapping;
        gravity = 0;
        velocity.set(velocity.x() / 5, -3);
    }

    void finish_retreat() {
        // Within 32 of the hero it drifts away from him: at x 110 with the hero at 100, it moves
        // right at 1. Farther off, or exactly above him, it hangs still.
        const double sidestep = std::abs(x - hero().x) < 32 ? sign(x - hero().x) : 0;
        velocity.set_x(in_blizzard() ? -1 : sidestep);
        hover();
    }

    void meet_wall() {
        // A wall cuts the dive short, while in the other states it only turns the raven round.
        if (action == Action::attack) return retreat();
        velocity.scale(-1, 1);
        const Box body = box();
        // The box has no height, so it tests the top edge alone and stops a rise into a ceiling.
        if (velocity.y() < 0 && in_box<block>({body.left, body.top, body.right, body.top})) velocity.set_y(0);
    }

    Action action = Action::wait;
};

namespace {
const auto definition = define<Raven, Creature>("Raven").sprite(Sprite::Raven);
}

}  // namespace acornaut
