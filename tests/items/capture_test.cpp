#include "core/contracts/enemy.h"
#include "support/play.h"

namespace acornaut {

class Mushroom;
class Bubble;
class Iceblock;

namespace {

/// Fires the slot's weapon once at a mushroom ahead, and waits until it is held.
enemy& capture_with(Play& play, Kind weapon) {
    play.global.weapons[0] = {weapon, 5};
    play.global.gun = 0;
    play.tap(Key::shift);
    enemy& mushroom = play.the<enemy>();
    EXPECT_TRUE(play.until([&] { return mushroom.freeze; }));
    return mushroom;
}

TEST(Captures, AHeldEnemyWaitsOutOfReachAndIsNoTargetForHomingShots) {
    for (const Kind weapon : {Kind::bubble, Kind::icebeam}) {
        SCOPED_TRACE(static_cast<int>(weapon));
        Play play(TestRoom().place<Mushroom>({160, TestRoom::floor_y}));
        enemy& held = capture_with(play, weapon);
        ASSERT_TRUE(held.freeze);
        ASSERT_TRUE(play.game.exists<Bubble>() || play.game.exists<Iceblock>());

        // The hero walks into the corner where it waits, and takes no harm.
        play.drop_hero_at({12, 20});
        play.run(30);
        EXPECT_EQ(play.global.health, 60);

        // A rocket fired now has nobody to go for.
        EXPECT_EQ(nearest_quarry(play.hero(), play.hero().position()), nullptr);
    }
}

/// The bubble leaves alone an enemy that something holds already, the ice beam one that blinks after a hit; the beam
/// does not ask whether it is held.
TEST(Captures, EachPassesOverAnEnemyThatItMayNotTake) {
    const struct {
        Kind weapon;
        bool held, blinking, taken;
    } cases[]{{Kind::bubble, true, false, false},
              {Kind::bubble, false, true, true},
              {Kind::icebeam, false, true, false},
              {Kind::icebeam, true, false, true}};
    for (const auto& [weapon, held, blinking, taken] : cases) {
        SCOPED_TRACE(static_cast<int>(weapon));
        SCOPED_TRACE(held);
        Play play(TestRoom().place<Mushroom>({160, TestRoom::floor_y}));
        enemy& mushroom = play.the<enemy>();
        if (held) mushroom.capture();
        if (blinking) mushroom.wound(0, 100);
        play.global.weapons[0] = {weapon, 5};
        play.tap(Key::shift);
        play.run(30);
        EXPECT_EQ(mushroom.parked, taken);
    }
}

}  // namespace
}  // namespace acornaut
