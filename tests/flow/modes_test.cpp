/*
 * Drives the game's special modes from start to end: the time trial's clock, the bonus stage with
 * its tally, and the game over screen. The controlling object is created or placed, global values
 * such as time and lives are set, and the result is read from the room the game moves to and from
 * the lives left. Where a mode returns to the save, the test has to save in the right room first.
 */
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "sprites/core/blocks.h"
#include "support/play.h"

namespace acornaut {

class bonus_level;
class gameover;
class mode_time;
class Victim;

namespace {

TEST(TimeTrial, RunsDownTheWorldsSecondsAndThenEndsTheGame) {
    Play play{TestRoom(Room::Level_1a)};
    play.game.create(type_of<mode_time>(), {});
    play.run(31);
    EXPECT_EQ(play.global.time, 178);

    play.global.time = 1;
    play.run(59);
    // An empty clock must not show as a death at once; the end of the game is seen in the change
    // to Level_go.
    EXPECT_GT(play.global.health, 0);
    EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Level_go; }));
}

TEST(TimeTrial, ABeatenBossStopsTheClockForTheRestOfTheWorld) {
    Play play{TestRoom(Room::Level_3a)};
    play.game.create(type_of<mode_time>(), {});
    play.run(1);
    EXPECT_EQ(play.global.time, 549);
    play.game.create(type_of<Victim>(), {200, 100});
    // No frame passes between the boss's defeat and the empty clock, so the clock meets both
    // together, and the defeat must win.
    play.global.time = 0;
    play.run(100);
    EXPECT_FALSE(play.game.exists<mode_time>());
    EXPECT_EQ(play.global.health, normal_health);
}

TEST(TimeTrial, AClockThatRunsOutWhileTheHeroIsDyingLeavesHimTheLivesHeHasLeft) {
    Play play{TestRoom(Room::Level_1a)};
    play.global.mode = Mode::time;
    play.global.time = 100;
    play.global.lives = 2;
    // Saved with 100 on the clock and 2 lives. The reload brings the time back to about 100 and
    // the death costs one life; a clock that ended the game would lead to Level_go instead.
    play.save();
    play.game.create(type_of<mode_time>(), {});
    play.global.time = 2;  // runs out some 60 frames into the 90 before the reload
    play.die_and_return();
    EXPECT_EQ(play.game.room(), Room::Level_1a);
    EXPECT_EQ(play.global.lives, 1);
    EXPECT_GT(play.global.time, 90);
}

TEST(BonusStage, PaysALifeForEveryFull25PearlsAndReturnsToTheSave) {
    // Lives start at 3 and gain one for every full 25: 24 pearls give 3, 25 give 4, 99 give 3 + 3
    // = 6 and 100 give 7.
    for (const auto& [pearls, lives] : {std::pair{24, 3}, {25, 4}, {99, 6}, {100, 7}}) {
        Play play(TestRoom(Room::Level_1bonus).place<bonus_level>({}, {{"time", pearls == 100 ? "900" : "1"}}));
        play.game.go_to(Room::Level_1c);
        play.run(2);
        // Saving in Level_1c is what makes the stage return there.
        play.save();
        play.game.go_to(Room::Level_1bonus);
        // The hero is held for the opening: no control after 170 frames, control by 190.
        play.run(170);
        EXPECT_FALSE(play.hero().in_control());
        play.run(20);
        EXPECT_TRUE(play.hero().in_control());

        for (int pearl = 0; pearl < pearls; ++pearl) count_bonus_pearl(play.game);
        ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1c; })) << pearls;
        EXPECT_EQ(play.global.lives, lives) << pearls;
    }
}

TEST(BonusStage, TheTallyRingsABellForEachPearlUpTheScaleNotOneNoteOverAndOver) {
    Play play(TestRoom(Room::Level_1bonus).place<bonus_level>({}, {{"time", "1"}}));
    play.game.go_to(Room::Level_1bonus);
    ASSERT_TRUE(play.until([&] { return play.hero().in_control(); }));
    for (int pearl = 0; pearl < 30; ++pearl) count_bonus_pearl(play.game);
    ASSERT_TRUE(play.until([&] { return play.heard(Sound::sound_life) == 1; }));
    // The life comes at the 25th pearl, so the other 5 bells still have to ring.
    play.run(60);

    const std::vector<Play::Heard> bells = play.each_heard(Sound::sound_bell);
    ASSERT_EQ(bells.size(), 30u);
    for (std::size_t bell = 1; bell < bells.size(); ++bell) {
        // Index 25 is the 26th bell, the first after the life, and may repeat the note before it.
        const bool after_the_life = bell == 25;  // Its pause starts the scale again.
        if (!after_the_life) {
            EXPECT_NE(bells[bell].pitch, bells[bell - 1].pitch) << bell;
        }
    }
    EXPECT_EQ(bells.front().pitch, 1);
    // Five steps up the scale reach twice the starting pitch.
    EXPECT_EQ(bells[5].pitch, 2);
}

TEST(BonusStage, AFallOutOfTheRoomEndsPlayWithoutALifeLostAndTalliesWhatWasTaken) {
    Play play(TestRoom(Room::Level_1bonus).place<bonus_level>({}, {{"time", "60"}}));
    play.game.go_to(Room::Level_1c);
    play.run(2);
    play.save();
    play.game.go_to(Room::Level_1bonus);
    play.run(1);
    ASSERT_TRUE(play.until([&] { return play.hero().in_control(); }));
    for (int pearl = 0; pearl < 30; ++pearl) count_bonus_pearl(play.game);
    play.drop_hero_at({96, 300});
    ASSERT_TRUE(play.until([&] { return !play.hero().in_control(); }, {}, 60));
    EXPECT_EQ(play.hero().sprite, Sprite::s_blank);
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1c; }));
    // 30 pearls pay one life on top of 3. Had the fall cost a life, this would be 3.
    EXPECT_EQ(play.global.lives, 4);
}

TEST(GameOver, RefillsTheLivesOfASavedGameExceptInYolo) {
    // The -1 of the last row is the default passed to the read below: without a save, game over
    // must not write one.
    const struct {
        Mode mode;
        bool saved;
        int lives;
    } cases[]{{Mode::normal, true, 3}, {Mode::yolo, true, 0}, {Mode::normal, false, -1}};
    for (const auto& [mode, saved, lives] : cases) {
        Play play;
        play.global.mode = mode;
        play.global.lives = 0;
        if (saved) play.save();
        play.game.create(type_of<gameover>(), {});
        play.run(152);
        EXPECT_EQ(play.game.room(), Room::Menu);
        // Read from the file and not from play.global, because the refill has to be there for the
        // next load.
        EXPECT_EQ(read_save_file(play.game).real("Data", "lives", -1), lives);
    }
}

}  // namespace
}  // namespace acornaut
