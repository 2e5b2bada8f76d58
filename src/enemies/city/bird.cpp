// Hovers until the hero passes below, dives at him like a dart, quivers in the ground, and flies back up.
#include "sprites/enemies/city/bird.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"

namespace acornaut {

// The timer moves_on drives the cycle except where the world decides: idle lasts until the hero
// comes near, ready lasts 20 steps, the dive lasts until it strikes ground, stuck lasts 80 steps
// and up lasts 50.
class Bird final : public Creature {
    enum class Action { idle, ready, dive, stuck, up };
    enum Timer : TimerId { moves_on = 0, catches_breath = 2 };

    void set_up() override {
        coins = 2;
        pos = Pos::air;
        hover();
    }

    // These checks do not exclude each other. A bird that strikes the ground starts to quiver in
    // the same step, at phase 0, where the swing adds nothing to its angle.
    void behave() override {
        if (action == Action::idle) watch();
        if (action == Action::dive) stick_in_ground_ahead();
        if (action == Action::stuck) quiver();
        sleep_when_far_from_view();
    }

    void on_behaviour_timer(TimerId timer) override {
        if (timer != moves_on) return;
        if (action == Action::ready) {
            dive();
        } else if (action == Action::stuck) {
            fly_up();
        } else {
            hover();
            start(catches_breath, 40);
        }
    }

    void on_animation_end() override {
        if (action == Action::ready) hold_last_frame();
    }

    void touch_hero(Hero& player) override {
        // Its box turns with its dive, so the stomp is measured from its origin.
        if (!player.lands_on(*this, y - 8 - box().top)) {
            player.hurt(20);
            return;
        }
        player.bounce_off_head(*this);
        // Sets him one pixel more than the box's height above the origin, so he begins his bounce
        // clear of the bird.
        player.move_to({player.x, y - box().height() - 1});
        on_stomped();
    }

    void before_capture(Harm) override { leave_dive_pose(); }

    void on_captured() override {
        leave_dive_pose();
        // A bird caught while getting ready still wears s_birdready, which leave_dive_pose()
        // ignores, so the picture is set here too.
        sprite = Sprite::s_bird;
    }
    double captured_frame() const override { return frame; }

    Corpse corpse() const override { return {.sprite = Sprite::s_birddie, .facing = -facing(), .speed = {0, -2}}; }

    void leave_remains() override {
        // Comes first, because the feet are measured from the flying origin. It also moves the
        // bird, so Creature drops the coins from there.
        leave_dive_pose();
        const Point feet = beside(0, 10);
        leave_corpse(*this, feet, corpse());
        effect(Layer::front, Effect::smoke, EffectSize::medium, colour::dark_grey, feet);
        Firework_small(game(), feet, colour::black, colour::dark_grey);
    }

    void hover() {
        action = Action::idle;
        velocity.stop();
        frame_speed = 0.4;
    }

    void watch() {
        face(toward_hero());
        // y grows downward, so a hero at or above the bird's height is ignored. The breath of 40
        // steps after a climb delays the next attack, though it goes on facing him.
        if (gap_to(hero()) >= 96 || hero().y <= y || running(catches_breath)) return;
        action = Action::ready;
        animate_from_start(Sprite::s_birdready, 0.3);
        play(Sound::sound_kazoo);
        start(moves_on, 20);
    }

    void dive() {
        action = Action::dive;
        animate(Sprite::s_birdive, 0.5);
        play(Sound::sound_speedoff);
        scale_x = 1;
        scale_y = toward_hero();
        const double aim = direction_between(position(), hero().beside(0, -10) + hero().velocity.step());
        // Angles from right round through up to just short of left would send it level or upward,
        // as when the hero has climbed past it during the 20 steps of getting ready. It then drops
        // straight down.
        rotation = aim < heading::left ? heading::down : aim;
        velocity.aim(rotation, 10);
    }

    void stick_in_ground_ahead() {
        const Point next = position() + velocity.step();
        if (at_point<block>(next)) {
            // A solid block is met along the line of flight, but a one-way floor only sets the
            // height and leaves x alone.
            move_to_contact<block>(velocity.direction(), velocity.speed());
        } else if (const owblock* floor = at_point<owblock>(next)) {
            y = floor->y;
        } else {
            return;
        }
        action = Action::stuck;
        velocity.stop();
        frame_speed = 0;
        swing = 20;
        phase = 0;
        play(Sound::sound_dart);
        start(moves_on, 80);
    }

    // Swings about the line of the dive, so it needs velocity to keep its direction after stop().
    // A full swing takes 12 steps, and the width shrinks from 20 degrees to none in 40, half of
    // its time in the ground.
    void quiver() {
        rotation = velocity.direction() + swing * sin_degrees(phase);
        phase = (phase + 30) % 360;
        approach(swing, 0, 0.5);
    }

    void fly_up() {
        action = Action::up;
        leave_dive_pose();
        // Climbs 2 a step for 50 steps, so it ends 100 pixels above where it pulled free, whatever
        // height it dived from.
        velocity.set(0, -2);
        frame_speed = 0.5;
        start(moves_on, 50);
    }

    /// The origin of the diving picture is the tip of its beak.
    void leave_dive_pose() {
        if (sprite != Sprite::s_birdive) return;
        // Must run before scale_y is reset, since that holds the side it dived to: with 1, to the
        // right, the origin goes 15 left and 10 up.
        move_to(beside(-15 * scale_y, -10));
        sprite = Sprite::s_bird;
        rotation = 0;
        scale_y = 1;
    }

    Action action = Action::idle;
    double swing = 0;  ///< Of its quiver, in degrees.
    int phase = 0;
};

namespace {
const auto definition = define<Bird, Creature>("Bird").sprite(Sprite::s_bird);
}

}  // namespace acornaut
