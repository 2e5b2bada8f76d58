/*
 * Plays short runs and checks when the soak's watch and census raise an alarm: for a hero held too
 * long and for objects that pile up. Each case starts a fresh Play and hands it to watched(),
 * which turns a std::runtime_error thrown during the frames into true.
 */
#include "core/speech/dialog.h"
#include "core/terrain/blocks.h"
#include "lab/soak_watch.h"
#include "support/play.h"

namespace acornaut::lab {
namespace {

/// Plays the frames, watching as the soak does; true if the watch gave the alarm.
bool watched(Play& play, int frames, const std::function<void(int)>& each_frame = {}) {
    Watch watch;
    Census census;
    Tally tally;
    try {
        for (int frame = 0; frame < frames; ++frame) {
            if (each_frame) each_frame(frame);
            play.run(1);
            watch.after_frame(play.game, tally);
            census.count(play.game);
        }
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}

TEST(Soak, CallsAHeroTakenOverForGoodHeldButNotOneWhoIsAskedSomething) {
    {
        Play play;
        play.hero().take_over();
        EXPECT_TRUE(watched(play, longest_hold + 2));
    }
    {
        Play play;
        say(play.hero(), {{"Take your time."}}, Hold::lock);
        EXPECT_FALSE(watched(play, longest_hold + 2));
    }
    {
        Play play;
        EXPECT_FALSE(watched(play, longest_hold + 2));
    }
}

TEST(Soak, CallsObjectsThatPileUpSlowlyAPileUpButNotABurst) {
    // The run outlasts the stretches named by the census by two, which leaves it room to judge.
    const int frames = (Census::rising_stretches + 2) * Census::stretch;
    {
        Play play;
        EXPECT_TRUE(watched(play, frames, [&](int frame) {
            // The count climbs through the whole run; the burst below adds its 500 at one frame
            // and then stays level.
            if (frame % 50 == 0) play.game.create<block>({-100, -100});
        }));
    }
    {
        Play play;
        EXPECT_FALSE(watched(play, frames, [&](int frame) {
            if (frame == 100) {
                for (int i = 0; i < 500; ++i) play.game.create<block>({-100, -100});
            }
        }));
    }
}

}  // namespace
}  // namespace acornaut::lab
