// Patrols its pool, and swallows whole a hero who swims too close. Nothing harms it. Its pictures face left.
#include "sprites/enemies/caves/bigfish.h"

#include "core/console/console.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

class Bigfish final : public Actor {
public:
    void on_create() override {
        velocity.set(-1, -0.5);
        frame_speed = 0.4;
        // The vertical speed of 0.5 is reversed every 20 steps, so it rises and sinks by about 10
        // pixels as it patrols.
        start(bobs, 20);
        start(breathes, 10);
    }

    void on_timer(TimerId timer) override {
        if (timer == bobs) {
            velocity.scale(1, -1);
            start(bobs, 20);
        } else if (timer == breathes) {
            blow_bubble();
            start(breathes, random().real(20, 50));
        } else if (action == Action::bite) {
            // The timer left over is pause, which also spaces out turns. Only during a bite does
            // its end mean anything: the meal is over and the patrol resumes.
            patrol();
        }
    }

    void on_step() override {
        const bool scents_hero = hero().water && gap_to(hero()) <= 100;
        if (action == Action::normal && scents_hero) attack();
        if (action == Action::attack && !scents_hero) patrol();

        if (action == Action::attack && hero().in_control()) {
            chase();
        } else {
            if (touching<block>(velocity.x(), 0)) velocity.scale(-1, 1);
            // The sign is reversed because the pictures face left.
            face(-velocity.x());
        }
        if (action != Action::bite) sleep_when_far_from_view();
    }

    void on_animation_end() override {
        if (action != Action::bite) return;
        // The hero dies only now, when the jaws have closed; since the touch he has merely been
        // hidden.
        hero().kill();
        animate_from_start(Sprite::s_bigfish2, 0);
        blow_bubble();
        start(pause, 30);
    }

    void turn_round() {
        // The pause of 20 steps lets it swim clear of the turnblock, which would otherwise reverse
        // it again at once.
        if (action != Action::normal || running(pause)) return;
        velocity.scale(-1, 1);
        start(pause, 20);
    }

    void bite(Hero& prey) {
        if (action != Action::attack) return;
        action = Action::bite;
        // A pause left from a recent turn could run out in mid-bite, and on_timer() would take
        // that for the end of the meal and patrol before the hero is killed.
        cancel(pause);
        animate_from_start(Sprite::s_bigfish3, 0.05);
        // The fish lines up with the prey while his position is still true; the last line sends
        // him to the room's corner, after the view has been locked.
        x = prey.x + 10 * facing();
        play(Sound::sound_bite);
        controller().viewlock = true;
        prey.attack = attack_launched;
        prey.hide();
        prey.move_to({0, 0});
    }

private:
    enum class Action { normal, attack, bite };
    enum Timer : TimerId { pause, bobs, breathes };

    void blow_bubble() const { create(type_of<bubbles>(), beside(-20 * facing(), 0)); }

    void patrol() {
        action = Action::normal;
        animate(Sprite::s_bigfish, 0.4);
        velocity.set(1, 0);
    }

    void attack() {
        action = Action::attack;
        animate(Sprite::s_bigfish2, 0.7);
        velocity.stop();
        // Nothing starts the bobbing again, so after its first attack the fish patrols on a level
        // course.
        cancel(bobs);
    }

    void chase() {
        constexpr double steps_ahead = 4;
        step_around<block>(hero().beside(10 * facing(), -15), 3, keeping_course);
        const Point step = position() - previous;
        face(step.x > 0 ? -1 : 1);
        // Each axis is checked and undone by itself, so at the water's edge the fish can still
        // slide along it. A step of 3 to the right needs water 12 pixels ahead.
        if (!touching<Waters>(step.x * steps_ahead, 0)) x = previous.x;
        if (!touching<Waters>(0, step.y * steps_ahead)) y = previous.y;
    }

    Action action = Action::normal;
};

namespace {
const auto definition = define<Bigfish, Actor>("Bigfish")
                            .sprite(Sprite::s_bigfish)
                            .depth(10)
                            .touches<turnblock>(&Bigfish::turn_round)
                            .touches<Hero>(&Bigfish::bite);
}

}  // namespace acornaut
