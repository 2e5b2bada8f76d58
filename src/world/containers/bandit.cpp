// A one-armed bandit. Jump on its lever for one free spin of the prize roulette.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/world/machines.h"

namespace acornaut {

class Banditarm;
class Jackpot;

// The machine creates its own lever and then waits. The lever calls lever_is_back when it is up
// again, and 5 frames later the timer creates the Jackpot.
class Bandit final : public Actor {
public:
    void lever_is_back() { start(spins, 5); }
    bool spent() const { return stage == Stage::spent; }

private:
    enum class Stage { ready, spinning, spent };
    static constexpr TimerId spins = 0;

    void on_create() override {
        take_save_id();
        frame_speed = 0.2;
        create(type_of<Banditarm>(), beside(14, -19));
    }

    void on_room_start() override {
        if (remembered()) go_dark();
    }

    void on_timer(TimerId) override {
        create(type_of<Jackpot>(), beside(-17, -86));
        // The spin counts as used as soon as the roulette appears, so leaving the room halfway
        // does not give another one.
        remember();
        stage = Stage::spinning;
    }

    void on_step() override {
        // Nothing reports the end of the spin. The machine checks each step whether the Jackpot is
        // gone, and goes dark when it is.
        if (stage != Stage::spinning || exists<Jackpot>()) return;
        Firework_small(game(), beside(0, -30), colour::white, colour::yellow);
        Electrify(*this, false, 40);
        play(Sound::sound_burn);
        go_dark();
    }

    void go_dark() {
        stage = Stage::spent;
        hold_frame(1);
    }

    Stage stage = Stage::ready;
};

class Banditarm final : public Actor {
public:
    void touch_hero(Hero& player) {
        const double fall = player.velocity.y();
        // The hero must be falling and still near the top of the lever. Adding fall allows for the
        // distance covered in the last frame: with y at 100 and a fall of 4 the limit is 90, so 89
        // counts and 90 does not. The machine is asked as well, because the lever keeps no memory
        // of its own and starts out ready on each visit.
        if (stage != Stage::ready || machine().spent() || fall <= 0 || player.y >= y - length + 5 + fall) return;
        stage = Stage::going_down;
        frame_speed = 0.5;
        play(Sound::sound_banditarm);
        player.bounce();
    }

private:
    enum class Stage { ready, going_down, coming_back, spent };
    static constexpr double length = 19;

    // This needs a Bandit in the room, since the result of nearest is used at once. A lever is
    // created by its machine, so it finds that one beside it.
    Bandit& machine() const { return *nearest<Bandit>(position()); }

    void on_create() override { hold_frame(0); }

    void on_animation_end() override {
        // The same frames are played backwards from the last one, and on_step then watches for
        // frame 0 to end the movement.
        stage = Stage::coming_back;
        frame = last_frame();
        frame_speed = -0.5;
    }

    void on_step() override {
        if (stage != Stage::coming_back || above(frame, 0)) return;
        stage = Stage::spent;
        hold_frame(0);
        machine().lever_is_back();
    }

    Stage stage = Stage::ready;
};

namespace {
const auto bandit_definition = define<Bandit, Actor>("Bandit").sprite(Sprite::Bandit).depth(30);
const auto lever_definition =
    define<Banditarm, Actor>("Banditarm").sprite(Sprite::Banditarm).depth(31).touches<Hero>(&Banditarm::touch_hero);
}  // namespace

}  // namespace acornaut
