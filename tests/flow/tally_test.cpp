/*
 * Checks how a finished world is scored, shown, recorded and celebrated. The first tests call the
 * pure functions for verdict, roulette level and bar colour with scores at their borders. The
 * others create a stage_clear or stage_clear2 in a running game and wait, within a limit of
 * frames, for the jackpot, the hero's control or the title. Records are then read from the stored
 * file.
 */
#include "core/contracts/arena.h"
#include "flow/tally/score.h"
#include "items/trade/jackpot.h"
#include "support/play.h"

namespace acornaut {

class stage_clear;
class stage_clear2;

namespace {

// Makes each count equal its total, so that every share is full and the score is perfect. It has
// to run right before the tally is created, which reads these globals.
void take_everything(Globals& global) {
    global.statfruit = global.totfruit = 7;
    global.statkills = global.totenemies = 11;
    global.statcoins = global.totcoins = 13;
    global.statbonus = 3;
    global.star = true;
}

void sit_through_tally(Play& play) {
    play.game.create(type_of<stage_clear>(), {});
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(play.until([&] { return !play.game.exists<stage_clear>(); }, {}, 1000));
}

TEST(Tally, RatesScoresAtTheirBorders) {
    const struct {
        int score;
        std::string_view verdict;
        int level;
    } cases[]{{0, "HORRIBLE!!", 1},           {4'999, "HORRIBLE!!", 1},      {5'000, "TERRIBLE!", 1},
              {24'499, "MEDIOCRE", 1},        {24'500, "MEDIOCRE", 2},       {33'500, "GOOD", 3},
              {42'499, "AWESOME!", 3},        {42'500, "AWESOME!", 4},       {49'999, "OUTRAGEOUS!!", 4},
              {50'000, "100% PERFECT!!!", 4}, {70'000, "100% PERFECT!!!", 4}};
    for (const auto& [score, verdict, level] : cases) {
        EXPECT_EQ(verdict_on(score), verdict) << score;
        EXPECT_EQ(roulette_level_for(score), level) << score;
    }
}

TEST(Tally, TheBarTurnsFromRedOverYellowToGreenAndStaysGreenPastAPerfectScore) {
    const struct {
        int score;
        Colour colour;
    } cases[]{{0, colour::red},         {12'500, Colour::rgb(255, 127.5, 0)},
              {25'000, colour::yellow}, {50'000, colour::lime},
              {70'000, colour::lime},   {-10, colour::red}};
    for (const auto& [score, colour] : cases) EXPECT_EQ(bar_colour(score), colour) << score;
}

TEST(Tally, APerfectWorldIsStampedRecordedAndSaved) {
    Play play(TestRoom(Room::Level_2c).place<boss_start>({300, 208}));
    play.run(1);
    take_everything(play.global);
    play.game.create(type_of<stage_clear>(), {});
    ASSERT_TRUE(play.until([&] { return play.game.exists<Jackpot>(); }, {}, 700));
    EXPECT_EQ(play.the<Jackpot>().level, 4);
    EXPECT_EQ(play.heard(Sound::music_race), 1);
    EXPECT_EQ(play.storage.file->real("Highscore", "level2", 0), perfect_score);
    EXPECT_FALSE(play.hero().in_control());

    // Long enough for the celebration to end and hand control back to the hero.
    play.run(305);
    EXPECT_TRUE(play.hero().in_control());
    EXPECT_TRUE(play.the<boss_start>().remembered());
    // The world's counts are cleared once they are recorded, so the next tally starts from
    // nothing.
    EXPECT_EQ(score_of(shares_of(play.global)), 0);
    // A missing entry reads as -1 and fails, so this also proves that the run was saved.
    EXPECT_GE(play.storage.file->real("Data", "lives", -1), 3);
}

TEST(Tally, ItsMusicLastsUntilItClosesUnlessTheCelebrationTakesOver) {
    for (const bool perfect : {false, true}) {
        Play play(TestRoom(Room::Level_2c).place<boss_start>({300, 208}));
        play.run(1);
        if (perfect) take_everything(play.global);
        play.game.create(type_of<stage_clear>(), {});
        // Gives the tally a frame to take control from the hero; otherwise the wait below could
        // end before it has begun.
        play.run(1);
        ASSERT_TRUE(play.until([&] { return play.hero().in_control(); }, {}, 1000));
        EXPECT_EQ(play.game.audio.playing(Sound::music_stageclear), !perfect) << perfect;
        EXPECT_EQ(play.game.audio.playing(Sound::music_race), perfect) << perfect;
    }
}

TEST(Tally, KeepsABetterRecordAndAsksForARatingOnlyOnce) {
    Play play(TestRoom(Room::Level_1d), {.touch_screen = true});
    play.run(1);
    // The star alone is worth 10,000 points. The second tally finds it spent and scores 0, which
    // must not replace the record.
    play.global.star = true;
    sit_through_tally(play);
    sit_through_tally(play);  // With nothing at all.
    EXPECT_EQ(play.storage.file->real("Highscore", "level1", 0), 10'000);
    // 10,000 is no perfect score, so no celebration plays.
    EXPECT_EQ(play.heard(Sound::music_race), 0);
    EXPECT_EQ(play.game.notices.size(), 1u);
}

TEST(Tally, AWonChallengeIsRecordedAndEndsTheRun) {
    for (const auto& [mode, section] : {std::pair{Mode::time, "Time"}, {Mode::yolo, "Yolo"}}) {
        Play play{TestRoom(Room::Level_3d)};
        play.global.mode = mode;
        play.game.create(type_of<stage_clear2>(), {});
        EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Menu; }, {}, 360));
        // A challenge has no score: a win is stored as 1 in the section of its mode.
        EXPECT_EQ(play.storage.file->real(section, "level3", 0), 1);
    }
}

}  // namespace
}  // namespace acornaut
