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

}  // namespace
}  // namespace acornaut
