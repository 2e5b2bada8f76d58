#include "core/contracts/enemy.h"
#include "support/play.h"

namespace acornaut {

class Hapbloem;
class Peer;
class Stronk;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(FieldEnemies, PeerDropsOnTheHeroAndFloatsBackUp) {
    Play play(TestRoom().place<Peer>({140, 120}));
    const enemy& pear = play.the<enemy>();
    ASSERT_TRUE(play.until([&] { return pear.y == floor_y; }));
    EXPECT_TRUE(play.until([&] { return pear.y <= 120 && pear.velocity.x() != 0; }));
}

TEST(FieldEnemies, StronkChargesOnlyOnceTheHeroIsNear) {
    Play play(TestRoom().place<Stronk>({200, floor_y}));
    const enemy& stump = play.the<enemy>();
    play.run(60);
    EXPECT_EQ(stump.x, 200);
    play.run(16, Key::right);
    EXPECT_TRUE(play.until([&] { return stump.velocity.x() == -4; }, {}, 40));
}

TEST(FieldEnemies, HapbloemOutlivesDamageButEndsWithItsCaptor) {
    Play play(TestRoom().place<Hapbloem>({240, floor_y}));
    enemy& plant = play.the<enemy>();
    EXPECT_TRUE(plant.strike(Harm::thunder, 20));
    play.run(30);
    plant.capture();
    plant.move_to({600, 10});
    play.run(30);
    ASSERT_TRUE(play.game.exists<enemy>());
    plant.life = 0;
    play.run(1);
    EXPECT_FALSE(play.game.exists<enemy>());
}

}  // namespace
}  // namespace acornaut
