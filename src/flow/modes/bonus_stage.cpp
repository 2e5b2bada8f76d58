// The bonus stage: a hundred pearls against the clock, a life for every 25, and then back to the last save.
#include "core/console/console.h"
#include "core/contracts/movie.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "flow/modes/clock_face.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "items/collectibles/bell.h"
#include "sprites/core/hud.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

// Two timers carry the stage: call_ends moves it through the calls into play, and ticks runs the
// clock. finish() is reached from the clock or from the hundredth pearl. From there call_ends
// leads to tallies, which repeats until the pearls are spent and then starts returns.
class bonus_level final : public Actor {
public:
    int time = 60;  ///< Seconds left.

    int count_pearl() {
        if (++bonus == all_pearls) {
            play(Sound::sound_bump4);
            finish();
        }
        return bonus;
    }

private:
    enum Timer : TimerId { call_ends, ticks, tallies, returns };
    enum class Stage { welcome, task, ready, go, playing, finished, tallying };
    /// One for each stage.
    static constexpr std::string_view calls[]{"BONUS STAGE!", "COLLECT 100 PEARLS", "READY?", "GO!", "", "FINISH!", ""};
    static constexpr int all_pearls = 100, pearls_per_life = 25;
    static constexpr int call_frames = 50, frames_per_tick = 29;

    void on_room_start() override {
        start(call_ends, 80);
        hero().take_over();
        create<movie>(position());
        play(Sound::sound_magic);
        stop_music(game());
    }

    void on_timer(TimerId timer) override {
        switch (timer) {
            case call_ends: return end_call();
            case ticks: return tick();
            case tallies: return tally();
            // The lives go into the file first, because loading takes the game back to what is
            // saved there, without the ones just won.
            case returns: store_lives(game(), global().lives); return GameLoad(game());
        }
    }

    void call(Stage stage) {
        index = stage;
        start(call_ends, call_frames);
    }

    void end_call() {
        // call() restarts the same timer for each text, so this walks from welcome to task, ready
        // and go. The hero already plays during go, and its end only clears the text. What reaches
        // the default is finished, whose tally begins 30 frames later.
        switch (index) {
            case Stage::welcome:
            case Stage::task:
                play(Sound::sound_bump4);
                return call(index == Stage::welcome ? Stage::task : Stage::ready);
            case Stage::ready: return begin_play();
            case Stage::go: index = Stage::playing; return;
            default: return start(tallies, 30);
        }
    }

    void begin_play() {
        call(Stage::go);
        Music(game(), Sound::music_bonus, 0);
        play(Sound::sound_speedoff);
        hero().give_back();
        if (room() == Room::Level_5bonus) hero().sliplock = true;
        start(ticks, 1);
    }

    void tick() {
        // Zero stays on the clock for one full tick before the stage finishes. With 60 seconds,
        // ticks 1 to 60 count down and the 61st ends it, 60 * 29 = 1740 frames after the first.
        if (time <= 0) return finish();
        --time;
        start(ticks, frames_per_tick);
    }

    void finish() {
        // One who has fallen out of the room is hidden already, and stays so.
        if (hero().in_control()) hero().take_over();
        // After a hundred pearls the clock may still have time on it; left running, it would reach
        // zero and finish the stage a second time.
        cancel(ticks);
        call(Stage::finished);
    }

    void tally() {
        index = Stage::tallying;
        // Tested before bonus, so that a full count pays out first, even when no pearls are left.
        // 60 pearls pay at 25 and 50 and leave a count of 10, worth nothing; 100 pay four times,
        // the last with bonus at 0.
        if (count == pearls_per_life) {
            count = 0;
            ++global().lives;
            play(Sound::sound_pop);
            play(Sound::sound_life);
            Firework(game(), view().at(160, 220), colour::cyan, colour::cyan);
            start(tallies, 30);
        } else if (bonus > 0) {
            ring_bell(*this, count);  // A step up the scale for each pearl, thirty a second.
            --bonus;
            ++count;
            start(tallies, 1);
        } else {
            start(returns, 60);
        }
    }

    void on_draw(const Painter& room_painter) const override {
        const Painter painter = room_painter.on_screen();
        painter.sprite(Sprite::s_orb, controller().frame, {149, 15});
        painter.text("x", {159, 14});
        painter.text(std::to_string(bonus), {164, 14}, {.across = Align::start});
        painter.text("0" + clock_text(time), {160, 30}, {.colour = colour::yellow});
        draw_call(painter, calls[static_cast<int>(index)]);
        painter.sprite(Sprite::s_lives, 0, {150, 220});
        painter.text("x" + std::to_string(global().lives), {161, 220},
                     {.font = Font::font0, .colour = colour::cyan, .across = Align::start, .down = Align::start});
    }

    Stage index = Stage::welcome;
    int bonus = 0;  ///< Pearls collected and not yet tallied.
    int count = 0;  ///< Pearls tallied toward the next life.
};

int count_bonus_pearl(Game& game) {
    // Without a bonus stage the answer is 0; otherwise it is the number of pearls so far, this one
    // included.
    bonus_level* stage = game.first<bonus_level>();
    return stage ? stage->count_pearl() : 0;
}

void end_bonus_stage(Game& game) {
    // A stage in play ends at its next tick, up to 29 frames later, and not within this call.
    for (bonus_level& stage : game.each<bonus_level>()) stage.time = 0;
}

namespace {
const auto definition =
    define<bonus_level, Actor>("bonus_level").depth(depths::speech).setting("time", &bonus_level::time);
}

}  // namespace acornaut
