// A road worker who throws his wrench at the hero, waits for it to come back, and catches it.
#include "sprites/enemies/city/drillman.h"

#include "enemies/creature.h"

namespace acornaut {

/// Flies out along a line and back, through anything.
class Wrench final : public Actor {
public:
    void hurl(const enemy& by, double direction) {
        thrower = by;
        velocity.aim(direction, top_speed);
        gravity = 0.2;
        // The pull is straight back along the throw. From speed 8, at 0.2 a step, it halts after
        // 40 steps and needs about 40 more to return.
        gravity_direction = direction - 180;
    }

    // It starts out in his hand, so for its first 20 steps it cannot be caught. Another thrower's
    // wrench never counts.
    bool returns_to(const enemy& catcher) const { return thrower == Ref(catcher) && !running(leaves_hand); }
    void touch_hero(Hero& victim) { victim.hurt_unless_shielded(); }

private:
    enum Timer : TimerId { leaves_hand, swishes };
    static constexpr double top_speed = 8;

    void on_create() override {
        start(leaves_hand, 20);
        start(swishes, 1);
    }

    void on_step() override {
        rotation = wrap(rotation - 30, 360);
        if (velocity.speed() > top_speed) velocity.set_speed(top_speed);
    }

    void on_timer(TimerId timer) override {
        if (timer != swishes) return;
        if (!far_from_view(0)) play(Sound::sound_swoosh, 1.5);
        start(swishes, 10);
    }

    /// One that has missed its thrower on the way back never turns again.
    void on_outside_room() override {
        // After 20 steps the outward speed is down to 4, so top speed from then on means it has
        // come all the way back and gone past. One that leaves the room on its way out is kept, as
        // long as its thrower exists.
        const bool missed = at_least(velocity.speed(), top_speed) && !running(leaves_hand);
        if (missed || !find(thrower)) destroy();
    }

    Ref<enemy> thrower;
};

class Drillman final : public Creature {
public:
    void catch_wrench(Wrench& wrench) {
        if (freeze || !wrench.returns_to(*this)) return;
        wrench.destroy();
        action = Action::catches;
        hold_frame(0);
        start(pause_ends, 20);
        // Left running, it would fire later and break off whatever he was doing by then, such as
        // his next throw.
        cancel(gives_up);
    }

private:
    enum class Action { walks, winds_up, throws, waits, catches };
    // The first of these times the wind-up, the pose after a catch, and the rest before another
    // throw. While he walks its end does nothing; behave() only asks whether it is still running.
    enum Timer : TimerId { pause_ends = 2, gives_up };

    void set_up() override {
        life = 20;
        walk_on();
    }

    void behave() override {
        walk();
        turn_at_ledges();
        if (action == Action::walks && !running(pause_ends) && hero_in_range()) wind_up();
        if (action == Action::winds_up) face(toward_hero());
    }

    void behave_after_moving() override { ride_and_bump(); }

    void on_behaviour_timer(TimerId timer) override {
        // A caught wrench and one given up for lost lead to the same place: he walks toward the
        // hero and rests for 20 steps.
        if (timer == gives_up || action == Action::catches) {
            walk_on();
            start(pause_ends, 20);
        } else if (action == Action::winds_up) {
            take_aim();
        }
    }

    // The wrench leaves his hand only when the throwing animation ends, along the line fixed in
    // take_aim(), so a hero who moves in between can get out of its way.
    void on_animation_end() override {
        if (action != Action::throws) return;
        action = Action::waits;
        hold_last_frame();
        create<Wrench>(hand()).hurl(*this, throw_direction);
        // A return takes about 80 steps, so 120 allows for a late one.
        start(gives_up, 120);
    }

    /// Caught with his wrench out, he stays empty-handed.
    double captured_frame() const override { return frame; }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_drillman_die, .frame_speed = 0.5, .facing = facing(), .speed = {-facing(), 0}};
    }

    Point hand() const { return beside(10 * facing(), -15); }
    bool hero_in_range() const { return std::abs(hero().x - x) < 96 && hero().y > y - 36 && hero().y < y + 20; }

    void walk_on() {
        action = Action::walks;
        velocity.set_x(toward_hero());
        animate(Sprite::s_drillman, 0.2);
    }

    void wind_up() {
        action = Action::winds_up;
        velocity.stop();
        // Speed 0 holds the first picture for the 15 steps until take_aim() sets it going.
        animate_from_start(Sprite::s_drillman_throw, 0);
        start(pause_ends, 15);
    }

    void take_aim() {
        constexpr double steepest_right = 60, steepest_left = 120;
        action = Action::throws;
        throw_direction = direction_between(hand(), hero().beside(0, random().real(-20, -10)));
        // Keeps him from throwing too steeply upward. An aim of 80 becomes 60 and one of 100
        // becomes 120; straight up goes to the left, to 120.
        if (throw_direction > steepest_right && throw_direction < steepest_left) {
            throw_direction = throw_direction < heading::up ? steepest_right : steepest_left;
        }
        face(toward_hero());
        frame_speed = 0.4;
    }

    Action action = Action::walks;
    double throw_direction = 0;
};

namespace {
const auto wrench_definition =
    define<Wrench, Actor>("Wrench").sprite(Sprite::Wrench).depth(5).touches<Hero>(&Wrench::touch_hero);
const auto drillman_definition =
    define<Drillman, Creature>("Drillman").sprite(Sprite::s_drillman).touches<Wrench>(&Drillman::catch_wrench);
}  // namespace

}  // namespace acornaut
