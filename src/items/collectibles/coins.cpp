// Coins: tossed and bouncing, drawn to the hero by the magnet, and flying to the HUD, where they become money.
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "items/services.h"
#include "sprites/items/coin.h"

namespace acornaut {

class item_magnet;

namespace {
constexpr double spin_speed = 0.6;
}

class coinfly final : public Actor {
    void on_create() override { frame_speed = spin_speed; }

    void on_begin_step() override {
        // The course is worked out anew in each step, because the view may move while the coin is
        // in flight. The money counts only on arrival, so a coin still flying is not yet in the
        // total.
        if (y > view().y + 17)
            return move_to(position() + polar(direction_between(position(), view().at(147, 15)), 15));
        ++global().money;
        ++global().statcoins;
        destroy();
    }
};

/// A coin that the hero can take once its delay is over.
class LooseCoin : public Body {
public:
    void collect() {
        // A fresh coin would otherwise be taken the moment it appears on top of the hero.
        if (running(delay_ends)) return;
        play(Sound::sound_coin);
        create<coinfly>(position());
        // The count rises when a coinfly reaches the HUD, so this holds for coins picked up before
        // the first has landed there.
        if (room() == Room::Level_1a && global().statcoins == 0) {
            Message(game(), "Collect coins to buy#weapons and powerups");
        }
        destroy();
    }

protected:
    // Both kinds of coin share these ids, so collect() can check the delay without knowing which
    // kind it has.
    enum Timer : TimerId { delay_ends, expires };
};

class Coin_attracted final : public LooseCoin {
    void on_create() override {
        halt();
        // The coin may have been in the dark half of its blinking when the magnet caught it.
        visible = true;
        start(delay_ends, 2);
    }

    /// Keeping to its course, it does not hover for good where a wall meets the floor between it and the hero.
    void on_step() override { step_around<block>(hero().position(), 4, keeping_course); }
};

class Coin final : public LooseCoin {
public:
    void toss(Point speed) {
        water = touching<Waters>();
        // Water halves only the vertical part: a toss of (2, -4) becomes (2, -2).
        velocity.set(speed.x, water ? speed.y / 2 : speed.y);
        // Replaces the 100 frames given at creation, so a tossed coin lasts longer than one that
        // was merely placed.
        start(expires, 200);
    }

private:
    static constexpr Footing footing{.water_gravity = 0.1, .platform_first = true};
    static constexpr int warning_frames = 60;

    void on_create() override {
        pos = Pos::air;
        frame = looks().between(0, last_frame());
        start(delay_ends, 10);
        start(expires, 100);
    }

    void on_timer(TimerId timer) override {
        if (timer == expires) destroy();
    }

    void on_step() override {
        track_water();
        frame_speed = water ? spin_speed / 2 : spin_speed;
        ground_step(footing);
        // A wall sends it back at half its speed, so 2 becomes -1.
        if (wall_ahead()) velocity.scale(-0.5, 1);
        // Steady while 60 frames or more are left, then switched on and off in each frame until it
        // expires.
        visible = frames_left(expires) >= warning_frames || !visible;
        velocity.cap_fall(8);
        // Last in the step, as the coin changes its type here. The delay must be over first.
        if (exists<item_magnet>() && !running(delay_ends)) become<Coin_attracted>();
    }

    void on_end_step() override {
        ride_and_bump(footing);
        if (!grounded()) return;
        // The bounces shrink each time; this ends them once the impact is down to 1.
        if (at_most(bouncev, 1)) return velocity.stop();
        const double damping = water ? 4 : 1.5;
        // An impact of 6 sends it up at 4 in air but at 1.5 in water, and the sideways speed is
        // cut by the same factor.
        velocity.set(velocity.x() / damping, -bouncev / damping);
    }

    void on_outside_room() override { destroy(); }
};

void toss_coin(Game& game, Point from, Point speed) { game.create<Coin>(from).toss(speed); }

namespace {
const auto fly_definition = define<coinfly, Actor>("coinfly").sprite(Sprite::s_coin).depth(depths::hud_icon);
const auto loose_definition =
    define<LooseCoin, Body>("LooseCoin").sprite(Sprite::s_coin).depth(5).touches<Hero>(&LooseCoin::collect);
const auto attracted_definition = define<Coin_attracted, LooseCoin>("Coin_attracted");
const auto coin_definition = define<Coin, LooseCoin>("Coin");
}  // namespace

}  // namespace acornaut
