#include "bosses/boss.h"
#include "core/console/console.h"
#include "sprites/core/blocks.h"
#include "support/play.h"

namespace acornaut {

class Tree;

namespace {

/// Does nothing but note when it is woken.
class Sleeper final : public boss {
public:
    bool woken = false;

    void appear() override { woken = true; }
};

const auto definition = define<Sleeper, boss>("Sleeper").mask(Sprite::block);

struct Arena {
    explicit Arena(double left, TestRoom room = TestRoom(Room::Level_1d, 1280))
        : play(room.place<boss_start>({left, TestRoom::floor_y}).place<Sleeper>({left + 250, TestRoom::floor_y})) {}

    const boss_start& start() const { return play.the<boss_start>(); }
    const Object& wall(const Ref<block_bossleft>& which) const { return *play.game.find(which); }

    Play play;
};

TEST(Arena, RollsTheViewOntoItselfClosesTheWallsAndWakesTheBossFiftyFramesLater) {
    Arena arena(500, TestRoom(Room::Level_1d, 1280).place<Tree>({620, TestRoom::floor_y}));
    Play& play = arena.play;
    play.drop_hero_at({560, 200});
    play.run(1);
    ASSERT_EQ(arena.start().action, boss_start::Action::roll);
    EXPECT_FALSE(play.game.first(type_of<Tree>()));
    const double from = play.game.view.x;
    ASSERT_LT(from, 497);

    play.run(1);
    EXPECT_DOUBLE_EQ(play.game.view.x, from + 2);
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb1).x, from + 2);
    ASSERT_TRUE(play.until([&] { return arena.start().action == boss_start::Action::ready; }));
    EXPECT_DOUBLE_EQ(play.game.view.x, 500);
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb1).x, 500);
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb2).x, 820);

    const Sleeper& boss = play.the<Sleeper>();
    play.run(49);
    EXPECT_FALSE(boss.woken);
    play.run(1);
    EXPECT_TRUE(boss.woken);
}

TEST(Arena, AViewAlreadyInPlaceLocksAtOnce) {
    Arena arena(1);
    arena.play.run(1);
    EXPECT_EQ(arena.start().action, boss_start::Action::ready);
    EXPECT_DOUBLE_EQ(arena.play.game.view.x, 1);
}

TEST(Arena, AHeroLeftBehindTheRollingWallDies) {
    Arena arena(500);
    Play& play = arena.play;
    play.drop_hero_at({560, 200});
    play.run(1);
    play.hero().x = arena.wall(arena.start().wb1).x - 20;
    play.run(1);
    EXPECT_TRUE(play.hero().dead() || play.global.health <= 0);
}

}  // namespace
}  // namespace acornaut
