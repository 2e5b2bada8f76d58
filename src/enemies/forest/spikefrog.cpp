// A spiny frog that sleeps until the hero enters its bog, and then leaps after him and lashes out with its tongue.
// It cannot be stomped, climbs back out of any pit, and returns whenever the room does.
#include "sprites/enemies/forest/spikefrog.h"

#include "enemies/creature.h"
#include "sprites/enemies/fields/frog.h"

namespace acornaut {

class Spikefrog final : public Creature {
    static constexpr TimerId strikes = 0;
    static constexpr double bog_left = 2360, bog_right = 2688;
    static constexpr double lively = 0.8;

    void set_up() override {
        save_id.clear();
        sit();
    }

    void on_room_start() override {}
    void touch_hero(Hero& player) override { player.hurt(); }

    /// The burning hero's touch pays for it. Whatever else ends it in the fire mode, blinking or not, its death pays.
    bool burnt() const override { return scorched(); }

    void behave() override {
        if (asleep) {
            if (hero().x > bog_left && hero().x < bog_right) wake_up();
        } else if (room() == Room::Level_2c && hero().x > bog_right) {
            go_back_to_sleep();
        } else {
            hunt();
        }
    }

    void behave_after_moving() override {
        if (!asleep) ride_and_bump();
    }

    void on_behaviour_timer(TimerId) override {
        if (!grounded() || hero().dead()) return bide();
        if ((hero().x - x) * facing() < 48 && std::abs(hero().y - y) < 32) return lick();
        leap(hero().y > y ? 0 : y - hero().y);
    }

    void on_animation_end() override {
        hold_last_frame();
        if (licking()) frame_speed = -lively;
    }

    void on_outside_room() override {
        if (velocity.y() > 0) leap(std::abs(hero().y - y));
    }

    Corpse corpse() const override { return fleeing(Sprite::s_frog_die); }

    bool licking() const { return sprite == Sprite::s_spikefrog_lick; }
    void bide() { start(strikes, random().between(30, 110)); }

    void sit() {
        sprite = Sprite::s_spikefrog;
        hold_frame(0);
    }

    void wake_up() {
        asleep = false;
        horspeed = 0;
        start(strikes, random().between(20, 70));
    }

    void go_back_to_sleep() {
        asleep = true;
        halt();
        pos = Pos::ground;
        move_to(home);
        cancel(strikes);
        sit();
    }

    void hunt() {
        if (landed(ground_step({.gravity = 0.8})) && !licking()) sit();
        if (licking() && frame_speed <= 0 && frame < 1) {
            sit();
            bide();
        }
        velocity.set_x(grounded() ? 0 : horspeed);
        face(grounded() ? toward_hero() : horspeed);
        // It feels for a wall a few pixels further ahead than a walker does.
        if (const double step = velocity.x(); step != 0 && meets<block>(step + 3 * sign(step))) velocity.set_x(0);
        velocity.cap_fall(fall_cap);
    }

    void lick() {
        play(Sound::sound_lick);
        animate_from_start(Sprite::s_spikefrog_lick, lively);
    }

    void leap(double climb) {
        play(Sound::sound_frog, 0.7);
        velocity.set_y(-7 - climb / 20);
        horspeed = toward_hero() * std::min(8., 2 + std::abs(hero().x - x) / 30);
        frame_speed = lively;
        bide();
    }

    bool asleep = true;
    double horspeed = 0;
};

namespace {
const auto definition = define<Spikefrog, Creature>("Spikefrog").sprite(Sprite::s_spikefrog);
}

}  // namespace acornaut
