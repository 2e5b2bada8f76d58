/*
 * Plays the forest story: the hut and the clearing that burns after a visit to it, the river
 * chase, and the Destroyer that drives it. Some tests walk through real rooms and count room
 * entries to know when a scene has ended, while the hovering and killing are tried in a small
 * built room. Saved notes, money and counters are set by hand before a step, so that the checks
 * after it show what the step kept or wiped.
 */
#include "bosses/chase/destroyer.h"
#include "story/fields/crystal.h"
#include "support/play.h"

namespace acornaut {

class Bigfish;
class Oneup;

namespace {

/// Reads every dialog and otherwise holds the keys, until another room has begun.
bool play_into_next_room(Play& play, KeySet keys = {}, int most_frames = 4000) {
    // Counting entries instead of comparing rooms makes a return to the same room count as well.
    // The caller checks which room it was.
    const long entered = play.game.rooms_entered();
    return play.read_until([&] { return play.game.rooms_entered() != entered; }, keys, most_frames);
}

TEST(OldMansHut, TheClearingBurnsOnceAfterEachVisitToTheHut) {
    Play play(Room::Level_2cs1);
    // Planted here so that its absence in the hut shows that it was wiped on the way.
    play.global.save.add("picked up in the forest");
    play.run(2);
    EXPECT_TRUE(play.hero().in_control()) << "the first visit leaves him free";
    EXPECT_FALSE(play.game.exists<Destroyer>());
    ASSERT_TRUE(play_into_next_room(play, Key::right));
    ASSERT_EQ(play.game.room(), Room::Level_2cs2);
    EXPECT_FALSE(play.global.save.holds("picked up in the forest"));

    ASSERT_TRUE(play_into_next_room(play));
    ASSERT_EQ(play.game.room(), Room::Level_2cs1);
    play.run(2);
    // Waking them first keeps an extra life that merely sleeps from passing for one that is gone.
    play.game.wake_all<Oneup>();
    EXPECT_FALSE(play.global.memory);
    EXPECT_TRUE(play.game.exists<Destroyer>());
    EXPECT_FALSE(play.game.exists<Oneup>()) << "the extra life cannot be had twice";
    EXPECT_TRUE(play.hero().taken_over());
    ASSERT_TRUE(play_into_next_room(play));
    EXPECT_EQ(play.game.room(), Room::Level_2cs3);

    // This goes straight to the clearing, past the hut, which is what should leave it quiet this
    // time.
    play.game.go_to(Room::Level_2cs1);
    play.run(3);
    play.game.wake_all<Oneup>();
    EXPECT_FALSE(play.game.exists<Destroyer>()) << "without another visit to the hut, the clearing is quiet";
    EXPECT_TRUE(play.game.exists<Oneup>());
}

TEST(RiverChase, ADeathReplaysTheChaseFromTheSaveWithoutSavingAgain) {
    Play play(Room::Level_2cs3);
    play.run(10);
    ASSERT_TRUE(play.game.exists<Destroyer>());
    const int saved_money = play.global.money;
    play.die_and_return();
    ASSERT_EQ(play.game.room(), Room::Level_2cs3);
    // The extra 42 is the probe: had the replayed chase saved, the second death would bring back
    // saved_money + 42 instead of saved_money.
    play.global.money = saved_money + 42;
    play.run(10);
    EXPECT_TRUE(play.game.exists<Destroyer>()) << "the chase starts again";
    play.die_and_return();
    EXPECT_EQ(play.global.money, saved_money) << "the replayed chase must not save over the first save";
}

TEST(RiverChase, TheFarBankThrowsHimIntoTheStreamAndWorldThreeStartsFromNothing) {
    Play play(Room::Level_2cs3);
    play.run(10);
    // All four start at 7, a sum of 28, so the sum of 0 in the next world cannot come from
    // counters that were never raised.
    play.global.totcoins = play.global.statkills = play.global.totfruit = play.global.totenemies = 7;
    play.drop_hero_at({2514, 430});
    play.hero().velocity.set(3, -2);
    play.run(8);
    EXPECT_TRUE(play.hero().taken_over());
    play.game.wake_all<Bigfish>();
    EXPECT_FALSE(play.game.exists<Bigfish>());
    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_3a; }, {}, 400));
    EXPECT_EQ(play.global.totcoins + play.global.statkills + play.global.totfruit + play.global.totenemies, 0);
}

TEST(Destroyer, HoversBehindTheHeroWithItsChainAndKillsByTouch) {
    Play play(TestRoom(Room::Level_2cs3, 960).place<Destroyer>({20, 40}));
    play.the<Destroyer>().active = 1;
    play.run(120);
    const Destroyer& robot = play.the<Destroyer>();
    EXPECT_LE(distance_between(robot.position(), play.hero().position() + Destroyer::hover_offset), 3);
    EXPECT_TRUE(robot.velocity.still());
    EXPECT_EQ(play.game.count<Destroyer_body>(), 7);
    EXPECT_EQ(play.global.health, normal_health);

    // Health was still normal a line earlier, after 120 frames of hovering near him, so the drop
    // to 0 within one frame comes from the touch.
    play.hero().move_to(robot.beside(0, 10));
    play.run(1);
    EXPECT_EQ(play.global.health, 0);
}

TEST(OldMansHut, TheCrystalShrinksToNothingJustAsItReachesTheHero) {
    Play play(Room::Level_2cs2);
    // The hermit comes and goes in a puff with the same sound.
    ASSERT_TRUE(play.read_until([&] { return play.heard(Sound::sound_burn) == 2; }, {}, 6000));
    // Starting at 1 makes the last check fail if no crystal was there at all. In the loop the
    // scale is read before each frame, so the value kept is the one the crystal had just before it
    // went: after 25 steps, 1 - 25 * 0.04 = 0, within rounding.
    double last_seen = 1;
    for (int frame = 0; frame < 40 && play.game.exists<Crystalitem>(); ++frame) {
        last_seen = play.game.first<Crystalitem>()->scale_x;
        play.run(1);
    }
    EXPECT_FALSE(play.game.exists<Crystalitem>());
    EXPECT_NEAR(last_seen, 0, 1e-9) << "twenty-five steps of 0.04";
}

}  // namespace
}  // namespace acornaut
