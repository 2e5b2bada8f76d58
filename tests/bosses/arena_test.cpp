/*
 * Plays boss arenas from the hero's entry to the removal of the beaten boss. A boss_start rolls
 * the view to its own x, bringing the walls along, and then wakes the boss; a stand-still boss
 * that only notes its waking keeps other behaviour out of these checks. The later tests put a
 * Victim into an arena and follow the bearers who fetch it. Time is counted in frames, so each
 * run() before a check is part of what is tested.
 */
#include "bosses/arena/victim.h"
#include "bosses/boss.h"
#include "core/console/console.h"
#include "sprites/bosses/polarbear.h"
#include "sprites/core/blocks.h"
#include "support/play.h"

namespace acornaut {

class Tree;
class stage_clear;

namespace {

/// Does nothing but note when it is woken.
class Sleeper final : public boss {
public:
    bool woken = false;

    void appear() override { woken = true; }
};

// Runs at static initialisation, so the class is defined before a test places one.
const auto definition = define<Sleeper, boss>("Sleeper").mask(Sprite::block);

// An arena whose left edge is at the given x, with the boss 250 pixels further in. The hero is not
// placed here; the tests drop him where they need him.
struct Arena {
    explicit Arena(double left, TestRoom room = TestRoom(Room::Level_1d, 1280))
        : play(room.place<boss_start>({left, TestRoom::floor_y}).place<Sleeper>({left + 250, TestRoom::floor_y})) {}

    const boss_start& start() const { return play.the<boss_start>(); }
    // The reference is followed unchecked, so ask for a wall only once the arena has begun to
    // close.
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
    // Leaves room for a whole step of 2 in the next frame without reaching 500.
    ASSERT_LT(from, 497);

    play.run(1);
    EXPECT_DOUBLE_EQ(play.game.view.x, from + 2);
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb1).x, from + 2);
    ASSERT_TRUE(play.until([&] { return arena.start().action == boss_start::Action::ready; }));
    EXPECT_DOUBLE_EQ(play.game.view.x, 500);
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb1).x, 500);
    // The view is 320 wide, so the right wall belongs at 500 + 320.
    EXPECT_DOUBLE_EQ(arena.wall(arena.start().wb2).x, 820);

    const Sleeper& boss = play.the<Sleeper>();
    // The count starts at the frame in which the arena became ready: 49 frames later the boss
    // still sleeps, and the 50th wakes it.
    play.run(49);
    EXPECT_FALSE(boss.woken);
    play.run(1);
    EXPECT_TRUE(boss.woken);
}

TEST(Arena, TheWallsRollWithTheViewAndKeepTheirHeightWhenItArrives) {
    Arena arena(500, TestRoom(Room::Level_1d, 1280, 480));
    Play& play = arena.play;
    play.drop_hero_at({560, 200});
    play.run(1);
    ASSERT_EQ(arena.start().action, boss_start::Action::roll);
    double wall_y = arena.wall(arena.start().wb1).y;
    while (arena.start().action == boss_start::Action::roll) {
        // Read before each frame, so that after the loop it holds the height from the last rolling
        // frame. On arrival the walls must stay at that height and not be placed anew.
        wall_y = arena.wall(arena.start().wb1).y;
        ASSERT_EQ(wall_y, play.game.view.y + 1) << "the view is still above its place";
        play.run(1);
    }
    EXPECT_EQ(arena.wall(arena.start().wb1).y, wall_y);
    EXPECT_EQ(arena.wall(arena.start().wb2).y, wall_y);
    EXPECT_EQ(arena.wall(arena.start().wb2).x, 820);
}

TEST(Arena, AViewAlreadyInPlaceLocksAtOnceAndTheWallsHoldTheHeroIn) {
    // With its edge at 1 the arena has no way to roll, so it must be ready after a single frame.
    // The hero is then held between 1 and 1 + 320.
    Arena arena(1);
    Play& play = arena.play;
    play.run(1);
    EXPECT_EQ(arena.start().action, boss_start::Action::ready);
    EXPECT_DOUBLE_EQ(play.game.view.x, 1);

    for (const Key way : {Key::right, Key::left}) {
        play.run(150, way);
        EXPECT_GT(play.hero().x, 1);
        EXPECT_LT(play.hero().x, 321);
        EXPECT_DOUBLE_EQ(play.game.view.x, 1);
    }
}

TEST(Arena, AHeroLeftBehindTheRollingWallDies) {
    Arena arena(500);
    Play& play = arena.play;
    play.drop_hero_at({560, 200});
    play.run(1);
    // Puts him outside the wall while it is still moving, where it would otherwise shut him out of
    // the fight.
    play.hero().x = arena.wall(arena.start().wb1).x - 20;
    play.run(1);
    EXPECT_TRUE(play.hero().dead() || play.global.health <= 0);
}

TEST(Arena, TheBeatenBossLandsAndIsCarriedOffWhileTheTallyRuns) {
    Play play(TestRoom(Room::Level_2c).place<boss_start>({0, TestRoom::floor_y}));
    Object& body = play.game.create<Victim>({300, 150});
    Corpse{.sprite = Sprite::s_pb_die, .frame = 3, .frame_speed = 0}.dress(body);
    ASSERT_TRUE(play.until([&] { return play.heard(Sound::sound_bump4) == 1; }, {}, 60));
    EXPECT_EQ(body.y, TestRoom::floor_y);
    ASSERT_TRUE(play.until([&] { return play.game.exists<Eteam>(); }, {}, 45));
    EXPECT_TRUE(play.game.exists<stage_clear>());
    EXPECT_LT(play.the<Eteam>().x, play.game.view.x);

    bool carried = false;
    // Positive means below the stretcher, since y grows downwards. It starts far above so that the
    // first measured frame replaces it.
    double lowest = -1000;  // the body's height under the stretcher's low place, while they walk off
    ASSERT_TRUE(play.until(
        [&] {
            const auto* team = play.game.first<Eteam>();
            // They come in from the left, so a negative speed marks the way back. The check for
            // null is needed because this also runs in the frame after they have gone.
            if (team && team->velocity.x() < 0) {
                const double under = play.game.first<Victim>()->y - (team->y - 16);
                carried = under <= 0;
                lowest = std::max(lowest, under);
            }
            return !play.game.exists<Eteam>();
        },
        {}, 1500));
    EXPECT_TRUE(carried);
    EXPECT_LE(lowest, 0) << "the body dropped through the stretcher as they turned";
    EXPECT_FALSE(play.game.exists<Victim>());
}

TEST(Arena, TheBodyRidesUpAndDownWithTheBearersSteps) {
    Play play(TestRoom(Room::Level_2c).place<boss_start>({0, TestRoom::floor_y}));
    Eteam& team = play.game.create<Eteam>({100, TestRoom::floor_y});
    EXPECT_EQ(team.stretcher_height(), 16);
    team.walk_off();
    // Rounded up, a frame in this table gives 16 when even and 18 when odd: 3.5 becomes 4 and
    // gives 16, 2.5 becomes 3 and gives 18. Frame 0 gives no height at all.
    const std::pair<double, std::optional<double>> heights[]{{3.5, 16}, {3, 18}, {2.5, 18}, {2, 16},
                                                             {1.5, 16}, {1, 18}, {0.5, 18}, {0, std::nullopt}};
    for (const auto& [frame, height] : heights) {
        team.frame = frame;
        EXPECT_EQ(team.stretcher_height(), height) << frame;
    }
}

TEST(Arena, TheStretcherWaitsWhileTheHeroLiesDead) {
    Play play(TestRoom(Room::Level_2c).place<boss_start>({0, TestRoom::floor_y}));
    play.hero().kill();
    play.game.create<Victim>({300, TestRoom::floor_y});
    // Twice the 45 frames within which the bearers must come for a living hero.
    play.run(90);
    EXPECT_TRUE(play.game.exists<Victim>());
    EXPECT_FALSE(play.game.exists<Eteam>());
}

}  // namespace
}  // namespace acornaut
