// A slow, tough boar who clubs the hero across the cave if he stands too close.
#include "sprites/enemies/caves/caveman.h"

#include "enemies/creature.h"

namespace acornaut {

class Caveman final : public Creature {
public:
    void touch_hero(Hero& player) override {
        // The order matters: landing on him beats the club, and the club beats plain contact, so
        // the hero suffers only one of them.
        if (player.lands_on(*this, 2)) {
            player.bounce_off_head(*this);
            on_stomped();
        } else if (club_is_out()) {
            knock_back(player);
        } else {
            player.hurt();
        }
    }

    void on_animation_end() override {
        if (action != Action::hit) return;
        // The club stays down for 10 steps, and then recovers makes him plod on.
        hold_last_frame();
        start(recovers, 10);
    }

private:
    enum class Action { walk, hit };
    enum Timer : TimerId { recovers = 2, club_whistles = 3 };

    void set_up() override {
        life = 20;
        plod();
    }

    void behave() override {
        walk();
        turn_at_ledges();
        face_motion();
        if (action == Action::walk && std::abs(hero().y - y) < 32 && std::abs(hero().x - x) < 28) swing();
        // The club reaches 30 pixels ahead and 20 up from his feet, so it strikes a hero whom his
        // body does not touch.
        if (club_is_out() && in_box<Hero>(Box::between(beside(0, -20), beside(30 * facing(), 0)))) knock_back(hero());
    }

    void behave_after_moving() override { ride_and_bump(); }

    void on_behaviour_timer(TimerId timer) override {
        if (timer == recovers) plod();
        if (timer == club_whistles) play(Sound::sound_swoosh);
    }

    Corpse corpse() const override { return {.sprite = Sprite::s_cavemandie, .frame_speed = 0.5, .facing = facing()}; }

    void plod() {
        action = Action::walk;
        animate(Sprite::s_caveman, 0.3);
        // He heads for the hero only when he sets out, at the start and after each swing. In
        // between he keeps his course and turns at ledges.
        velocity.set_x(0.5 * toward_hero());
    }

    void swing() {
        action = Action::hit;
        face(toward_hero());
        velocity.set_x(0);
        animate_from_start(Sprite::s_cavemanhit, 0.8);
        // At 0.8 frames a step, 8 steps bring the swing to about frame 6.4, so the whistle comes
        // just before the club counts as out at frame 7.
        start(club_whistles, 8);
    }

    bool club_is_out() const {
        // A hero who is already blocked is left alone, so one swing does not strike him again in
        // flight.
        return action == Action::hit && at_least(frame, 7) && below(frame, 12) && hero().blocked == blocked_free;
    }

    void knock_back(Hero& victim) const {
        // If the hurt does not take, he is not thrown either.
        if (!victim.hurt()) return;
        // Probed just above the floor, which would otherwise always count as a wall.
        const bool cornered = at_point<block>({victim.x + 8 * facing(), y - 1});
        // With rock 8 pixels behind him the hero is thrown back over the boar: facing right, at -6
        // instead of 6.
        victim.launch(6 * facing() * (cornered ? -1 : 1), -6);
        victim.face(facing());
        play(Sound::sound_bump3);
    }

    Action action = Action::walk;
};

namespace {
const auto definition = define<Caveman, Creature>("Caveman").sprite(Sprite::s_caveman);
}

}  // namespace acornaut
