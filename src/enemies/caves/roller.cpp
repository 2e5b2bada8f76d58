// An armoured woodlouse. A stomp or a fall only makes it curl up and bowl along; water is the end of it.
#include "sprites/enemies/caves/roller.h"

#include "enemies/creature.h"
#include "world/late_landing.h"

namespace acornaut {

class Roller final : public Creature {
public:
    void touch_hero(Hero& player) override {
        // It bowls over only a hero without a special, and not again within 40 steps of the last
        // time. Stomps and all other contact go to the ordinary Creature rules.
        const bool bowls = action == Action::roll && !running(spares_hero) && player.special == Special::none;
        if (bowls && !player.stomps(*this)) {
            bowl_over(player);
        } else {
            Creature::touch_hero(player);
        }
    }

    void hit_ground(const block& ground) {
        // The speed is read first, as landing may clear it. Each landing bounces back at half the
        // fall: 8 gives 4, then about 2, and below 3 it stays down.
        const double fall = velocity.y();
        if (!touch_block(*this, ground) || fall < 3) return;
        play(looks().pick<SoundId>({Sound::sound_thud1, Sound::sound_thud2}));
        velocity.set_y(-fall / 2);
    }

    void drown() { destroy(); }

private:
    enum class Action { walk, roll, uncurl };
    enum Timer : TimerId { slows = 2, spares_hero = 3 };

    static constexpr double rolling_speed = 3.5;

    void set_up() override {
        coins = 2;
        res = {Harm::acorn,  Harm::thunder, Harm::explosion, Harm::dog,   Harm::bubble, Harm::ice,
               Harm::rocket, Harm::dart,    Harm::trap,      Harm::spike, Harm::zap,    Harm::fireball};
        stroll();
    }

    void behave() override {
        // Losing its footing curls it up, and as this comes first it already rolls in the same
        // step.
        if (fall_unless_supported(*this)) curl_up();
        if (action == Action::roll) roll();
        // Uncurling lets the rolling picture run on until it is back in frame 0, so that the walk
        // starts from a matching pose.
        if (action == Action::uncurl && frame < 1) stroll();
        if (velocity.x() != 0 && touching<block>(velocity.x() + 2 * sign(velocity.x()), 0)) velocity.scale(-1, 1);
        face_motion();
        velocity.cap_fall(fall_cap);
        if (view().far_from(position(), 150, 100)) sleep();
    }

    void on_behaviour_timer(TimerId timer) override {
        if (timer == slows) friction = 0.025;
    }

    void on_stomped() override {
        // A stomp on one that is already rolling changes nothing.
        if (action == Action::walk && !freeze) curl_up();
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_rollerroll,
                .frame = frame,
                .frame_speed = 0,
                .facing = facing(),
                .speed = {2 * facing(), 0}};
    }

    void stroll() {
        action = Action::walk;
        friction = 0;
        velocity.set_x(toward_hero());
        face_motion();
        animate_from_start(Sprite::s_roller, 0.3);
    }

    void curl_up() {
        // If it falls while rolling, the picture runs on without a jump, but the friction and the
        // timer start anew, which brings it back to full speed.
        if (sprite != Sprite::s_rollerroll) animate_from_start(Sprite::s_rollerroll, 1);
        action = Action::roll;
        friction = 0;
        start(slows, 20);
    }

    void roll() {
        // Zero friction marks the first 20 steps, when the speed is held at 3.5. Once slows has
        // set the friction, the roll dies away until the speed is about 0.
        if (friction == 0) velocity.set_x(rolling_speed * facing());
        frame_speed = std::abs(velocity.x()) / 3;
        if (!about(velocity.x(), 0)) return;
        action = Action::uncurl;
        frame_speed = 1;
    }

    /// This hurts even a hero who is still blinking.
    void bowl_over(Hero& victim) {
        const double halfway = (victim.y + y) / 2;
        // The hero is drawn to the height midway between the two, from 100 to 104 if the Roller is
        // at 108, unless rock is there.
        if (!touching<block>(victim.x - x, halfway - y)) victim.move_to({victim.x, halfway});
        // As the next line takes away his protection, this pause is what keeps a long overlap from
        // hurting him at every step.
        start(spares_hero, 40);
        if (victim.in_control()) victim.hit = false;
        if (victim.hurt()) victim.launch(4 * facing(), -3);
    }

    Action action = Action::walk;
};

namespace {
const auto definition = define<Roller, Creature>("Roller")
                            .sprite(Sprite::s_roller)
                            .touches<block>(&Roller::hit_ground)
                            .touches<Waters>(&Roller::drown);
}

}  // namespace acornaut
