// A harmless weevil that drills through cracked stones. Stomped, it can be carried to wherever a hole is wanted.
#include "sprites/enemies/caves/digger.h"

#include "core/effects/effects.h"
#include "enemies/creature.h"
#include "sprites/core/effects.h"
#include "world/late_landing.h"

namespace acornaut {

class pickup_digger;

class Cracked_Stone final : public block {
public:
    void on_create() override {
        // The frame is the stone's count of damage, beginning at 1 and held there so that only
        // crack() moves it on.
        hold_frame(1);
        take_save_id();
    }

    void on_room_start() override {
        if (remembered()) destroy();
    }

    /// True once it is gone.
    bool crack() {
        // If the last frame is 4, three calls show frames 2, 3 and 4, and the fourth breaks the
        // stone.
        if (++frame <= last_frame()) return false;
        constexpr ParticleLook dust{.sprite = Sprite::s_glow,
                                    .colour = mix(colour::blue, colour::navy),
                                    .size = {0.3, 0.8},
                                    .life = {10, 20},
                                    .direction = {0, 360},
                                    .speed = {1, 2},
                                    .gravity = 0.1};
        emit(Layer::front, dust, beside(8, 8), 80);
        remember();
        destroy();
        return true;
    }
};

/// Neither counted nor remembered: there is always one when a stone needs drilling.
class Digger final : public Creature {
public:
    Quarry quarry() const override { return Quarry::stunnable; }

    // A stomp comes here too: the Digger is not killed but turned into the item that the hero can
    // carry.
    bool give_way() override {
        become(type_of<pickup_digger>());
        return true;
    }

    void on_room_start() override {}

    void drown() {
        Splash(game(), position());
        leave_corpse(*this, position(), corpse());
        // A new one starts from home before this one goes, so drowning it never leaves the cave
        // without a Digger.
        create<Digger>(home);
        destroy();
    }

    void touch_hero(Hero& player) override {
        if (!player.stomps(*this)) return;
        player.bounce_off_head(*this);
        give_way();
    }

    void on_step() override {
        // Running out of life does not kill it either. The item takes its place with the same
        // sideways speed and a small hop.
        if (life > 0) return Creature::on_step();
        create(type_of<pickup_digger>(), position()).velocity.set(velocity.x(), -2);
        destroy();
    }

private:
    enum class Action { none, drill, wait };

    static constexpr TimerId work = 0;

    void set_up() override {
        save_id.clear();
        spawn = false;
        coins = 0;
        walk_on();
    }

    void behave() override {
        fall_unless_supported(*this);
        if (action == Action::none && grounded()) look_for_stone();
        // While it drills or waits, everything below is skipped, the sleep too, so work once begun
        // goes on even when the view has left it.
        if (action != Action::none) return;
        face_motion();
        if (touching<block>(velocity.x(), 0)) velocity.scale(-1, 1);
        velocity.cap_fall(fall_cap);
        sleep_when_far_from_view();
    }

    void behave_after_moving() override { ride_loosely(); }

    void on_behaviour_timer(TimerId) override {
        if (action == Action::wait) return walk_on();
        // The stone is looked up afresh each time, since it may have gone meanwhile. A stone that
        // still holds gets another blow in 10 steps; a broken or missing one leads to a rest of 30
        // steps, after which it walks on.
        if (Cracked_Stone* stone = find(rock); stone && !stone->crack()) return start(work, 10);
        action = Action::wait;
        animate_from_start(Sprite::s_diggerwalk, 0);
        start(work, 30);
    }

    Corpse corpse() const override {
        return {.sprite = Sprite::s_diggeritem, .frame_speed = 0, .facing = facing(), .speed = {velocity.x() / 2, 0}};
    }

    void walk_on() {
        action = Action::none;
        velocity.set_x(facing());
        animate(Sprite::s_diggerwalk, 0.3);
    }

    void look_for_stone() {
        // It drills down only from the middle of the stone, 8 right of the stone's x, give or take
        // 1: for a stone at 160, from 167 to 169. As it walks 1 pixel a step, it cannot stride
        // past that span. A stone below comes before one in front.
        if (const auto* below = at_point<Cracked_Stone>(beside(0, 1));
            below && at_most(std::abs(x - below->x - 8), 1)) {
            drill(*below, Sprite::s_digger2);
        } else if (const auto* in_front = at_point<Cracked_Stone>(beside(10 * facing(), -2))) {
            drill(*in_front, Sprite::s_digger1);
        }
    }

    void drill(const Cracked_Stone& stone, SpriteId pose) {
        action = Action::drill;
        rock = stone;
        // The facing is left alone, because walk_on() takes its direction from that when the work
        // is done.
        velocity.stop();
        animate(pose, 0.8);
        play(Sound::sound_drill);
        start(work, 10);
    }

    Action action = Action::none;
    Ref<Cracked_Stone> rock;
};

namespace {
const auto stone_definition = define<Cracked_Stone, block>("Cracked_Stone").sprite(Sprite::Cracked_Stone).depth(40);
const auto definition = define<Digger, Creature>("Digger")
                            .sprite(Sprite::s_diggerwalk)
                            .touches<owblock>(&touch_one_way)
                            .touches<block>(&touch_block)
                            .touches<Waters>(&Digger::drown);
}  // namespace

}  // namespace acornaut
