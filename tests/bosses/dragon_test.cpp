/*
 * Fights the dragon in its real room and checks what follows: the hero carried down alive, the way
 * on after a reload, and the look of a broken segment. Both tests of the aftermath first call
 * win_the_fight, which plays until the dragon's life is 0, and each starts from a fresh Play.
 */
#include "bosses/boss.h"
#include "support/play.h"

namespace acornaut {

class Dart;
class Dragonbody2;
class Victim;

namespace {

/// Spares the hero all harm, and drops him on the head whenever it sinks back from a leap.
void win_the_fight(Play& play) {
    play.drop_hero_at({980, 790});
    play.run(30, Key::right);
    const boss& dragon = play.the<boss>();
    bool leapt = false;
    for (int frame = 0; frame < 4000 && dragon.life > 0; ++frame) {
        // Renewed every frame, so neither a hit nor lack of air can end the long fight.
        play.hero().blink_silently(5);
        play.hero().air = 100;
        if (dragon.ride) {
            // Remembers whether the last ride was a relative one. When the ride ends, the exchange
            // reads and clears this, so each leap earns one drop and a ride of the other kind
            // none.
            leapt = dragon.ride->relative;
        } else if (std::exchange(leapt, false)) {
            play.hero().move_to({dragon.x, dragon.box().top - 3});
            play.hero().pos = Pos::air;
            play.hero().velocity.set_y(3);
        }
        play.run(1);
    }
    ASSERT_EQ(dragon.life, 0);
}

TEST(Dragon, FourStompsBeatItAndTheWaterCarriesTheHeroDown) {
    for (const Point stand : {Point{1040, 700}, Point{1060, 748}, Point{1200, 796}, Point{1290, 740}}) {
        Play play(Room::Level_3d);
        // A fatal failure in the helper leaves only the helper; this wrapper ends the test too.
        ASSERT_NO_FATAL_FAILURE(win_the_fight(play));
        play.run(38);
        play.hero().move_to(stand);
        EXPECT_TRUE(play.until([&] { return play.game.exists<Victim>() || play.hero().dead(); }));
        EXPECT_FALSE(play.hero().dead()) << stand.x;
        EXPECT_EQ(play.hero().y, 1040);
    }
}

TEST(Dragon, TheWayOnIsOpenAfterTheTallyAndAReload) {
    Play play(Room::Level_3d);
    ASSERT_NO_FATAL_FAILURE(win_the_fight(play));
    // Enter hurries the tally along, and the limit of taps keeps a tally that never ends from
    // hanging the test.
    for (int taps = 0; taps < 2000 && play.the<boss_start>().fight_is_on(); ++taps) play.tap(Key::enter);
    play.run(10);
    play.die_and_return();
    EXPECT_FALSE(play.game.exists<Waters>());
    EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Level_3cs1; }, Key::right));
}

TEST(Dragon, ABrokenSegmentTumblesAwayFlappingSlowlyAndFacingAsItDid) {
    Play play(TestRoom(Room::Level_3d).place<Dragonbody2>({300, 100}, {}, {-1, 1}));
    play.run(1);
    Object& segment = play.the(type_of<Dragonbody2>());
    // Copied because the segment is destroyed before the comparison.
    const SpriteId looks = segment.sprite;
    segment.destroy();
    play.run(1);
    const Object& piece = play.the(type_of<Dart>());
    EXPECT_EQ(piece.sprite, looks);
    EXPECT_EQ(piece.facing(), -1);
    EXPECT_DOUBLE_EQ(piece.frame_speed, 0.2);
}

}  // namespace
}  // namespace acornaut
