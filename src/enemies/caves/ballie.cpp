// A puffball that hops after the hero. Now and then it loses its temper, grows spikes that no one can stomp, and
// slams to and fro between floor and ceiling.
#include "sprites/enemies/caves/ballie.h"

#include "enemies/creature.h"

namespace acornaut {

class Ballie final : public Creature {
public:
    void touch_hero(Hero& player) override {
        // The pose decides, not the fast flag: only the two soft sprites can be stomped.
        const bool soft = sprite == Sprite::s_ballie1 || sprite == Sprite::s_ballie1b;
        if (!soft || !player.stomps(*this)) return static_cast<void>(player.hurt());
        player.bounce_off_head(*this);
        if (velocity.y() < 0) player.bounce(-6.5);
        on_stomped();
    }

    /// It has been squashed, and springs off again.
    void on_animation_end() override {
        if (phase == Phase::downbounce) {
            // It leaves the floor afresh each time: at 1.5 towards the hero and 5 to 7 upwards
            // when calm, at 4 and 12 when fast. From the ceiling a fast one is driven down at 12,
            // while a calm one simply starts to fall.
            velocity.set((fast ? 4 : 1.5) * toward_hero(), fast ? -slam_speed : -random().real(5, 7));
        } else if (fast) {
            velocity.set_y(slam_speed);
        }
        phase = Phase::air;
        gravity = 0.5;
        if (sprite == Sprite::s_ballie1b) sprite = Sprite::s_ballie1;
        hold_frame(0);
    }

    void on_destroy() override {
        if (spawn) effect(Layer::front, Effect::smoke, EffectSize::small, colour::white, beside(-10 * facing(), -10));
        Creature::on_destroy();
    }

private:
    enum class Phase { air, downbounce, upbounce };

    static constexpr TimerId mood_changes = 0;
    static constexpr double slam_speed = 12;

    void set_up() override {
        life = 20;
        coins = 2;
        frame_speed = 0;
        gravity = 0.5;
        start(mood_changes, random().real(80, 130));
    }

    void behave() override { sleep_when_far_from_view(); }

    void behave_after_moving() override {
        const double fall = velocity.y();
        // It looks one pixel beyond the coming move, so a fall of 12 probes 13 below. Only the air
        // phase counts, or a Ballie still flat against the rock would be squashed again.
        if (const block* rock = phase == Phase::air && fall != 0 ? meets<block>(0, fall + sign(fall)) : nullptr) {
            fall > 0 ? hit_floor(*rock) : hit_ceiling(*rock);
        }
        if (const int way = sign(velocity.x()); way != 0 && touching<block>(velocity.x() + 2 * way, 0)) {
            // It turns before it is pushed out, up to 5 pixels back the way it came. Left in the
            // wall, it would turn again on the next step.
            velocity.scale(-1, 1);
            move_out_of<block>(way > 0 ? heading::left : heading::right, 5);
        }
        face_motion();
    }

    void on_behaviour_timer(TimerId) override {
        // The sprite stays as it is until the next squash() picks a pose. As touch_hero() goes by
        // the sprite, the danger always matches the picture.
        fast = !fast;
        start(mood_changes, fast ? 150 : random().real(80, 160));
    }

    void on_captured() override { sprite = Sprite::s_ballie1; }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_balliedie, .frame_speed = 0.5, .facing = facing(), .speed = {5 * facing(), 0}};
    }

    void leave_remains() override {
        Creature::leave_remains();
        play(Sound::sound_pop);
    }

    void hit_floor(const block& floor) {
        y = floor.y - 1;
        move_out_of<block>(heading::up, 5);
        squash(Phase::downbounce, fast ? Sprite::s_ballie2 : Sprite::s_ballie1);
        // This must follow squash(), which has halved the sideways speed, and only points what is
        // left at the hero: 4 becomes 2 while it lies flat.
        velocity.set_x(std::abs(velocity.x()) * toward_hero());
    }

    void hit_ceiling(const block& ceiling) {
        y = ceiling.box().bottom + 21;
        move_out_of<block>(heading::down, 5);
        squash(Phase::upbounce, fast ? Sprite::s_ballie2b : Sprite::s_ballie1b);
    }

    void squash(Phase against, SpriteId pose) {
        phase = against;
        // Without gravity or vertical speed it clings to the floor or ceiling until
        // on_animation_end() restores the gravity and sends it off.
        gravity = 0;
        velocity.scale(0.5, 0);
        animate_from_start(pose, 1);
        if (fast) play(Sound::sound_spring2, looks().real(0.6, 1.2));
    }

    Phase phase = Phase::air;
    bool fast = false;
};

namespace {
const auto definition = define<Ballie, Creature>("Ballie").sprite(Sprite::s_ballie1);
}

}  // namespace acornaut
