/*
 * Builds a small room for each rule and checks a weighed gate, a freezing machine, a boiler's
 * chain, a closing gate's crush and falling snow. A test hands its TestRoom to a Play, steps it
 * with run or until, and then finds the objects again by type to read their state. The scale tests
 * load the scale by creating pick_penguin2 objects just above it and unload it by destroying them.
 * Because the gate and the scale move over many frames, each change of load is followed by enough
 * frames to settle.
 */
#include "core/contracts/enemy.h"
#include "support/play.h"

namespace acornaut {

class Boiler;
class Boiler_fountain;
class Door_scale;
class Icemachine;
class Penguin;
class pick_penguin2;
class Scale;
class level_snow;
class snowflake;

namespace {

TestRoom gate_room(const std::string& weight) {
    return TestRoom().place<Scale>({200, 160}, {{"weight", weight}}).place<Door_scale>({300, 160});
}

// Open means fully open: the gate is placed at 160 and has to have risen all 48 pixels, so one
// that is still on its way counts as shut.
bool gate_is_open(const Play& play) { return play.the(type_of<Door_scale>()).y == 112; }

int count_of(const Play& play, TypeId type) {
    int count = 0;
    for ([[maybe_unused]] Object& object : play.game.each(type)) ++count;
    return count;
}

TEST(IceScale, OpensItsGateOnlyUnderItsFullWeight) {
    Play play(gate_room("2"));
    play.game.create(type_of<pick_penguin2>(), {190, 158});
    play.run(90);
    EXPECT_FALSE(gate_is_open(play));

    const Ref<> second = play.game.create(type_of<pick_penguin2>(), {210, 158});
    play.run(90);
    EXPECT_TRUE(gate_is_open(play));

    play.game.destroy(second);
    // The gate has 48 pixels to drop in 12 frames, so it must close at 4 pixels a frame or faster.
    play.run(12);
    EXPECT_EQ(play.the(type_of<Door_scale>()).y, 160);
}

/// Emptied at the bottom and loaded again with too little before it has risen far, it sinks back: that is no reason to
/// open the gate.
TEST(IceScale, ALightLoadThatSinksItAgainOpensNothing) {
    Play play(gate_room("2"));
    Ref<> first = play.game.create(type_of<pick_penguin2>(), {190, 158});
    Ref<> second = play.game.create(type_of<pick_penguin2>(), {210, 158});
    ASSERT_TRUE(play.until([&] { return gate_is_open(play); }, {}, 120));
    play.game.destroy(first);
    play.game.destroy(second);
    // The scale is still down where the pair held it, so the new load goes 2 pixels above its
    // present height, just as the first two were put at 158 over 160.
    play.game.create(type_of<pick_penguin2>(), {200, play.the(type_of<Scale>()).y - 2});
    play.run(1);
    const Actor& gate = *play.the(type_of<Door_scale>()).as<Actor>();
    ASSERT_EQ(gate.active, 0);
    EXPECT_FALSE(play.until([&] { return gate.active == 1; }, {}, 90));
    EXPECT_EQ(play.the(type_of<Scale>()).y, 160);
}

TEST(IceScale, ClosingGateKillsTheHeroButOnlyPushesAPenguin) {
    Play play(TestRoom().place<Door_scale>({300, 160}, {{"active", "1"}}));
    play.run(30);
    play.game.create(type_of<Penguin>(), {308, 208});
    // Only x changes: he keeps his footing and stands right under the gate as it starts to close.
    play.hero().x = 308;
    play.the(type_of<Door_scale>()).as<Actor>()->active = 0;
    play.run(12);
    EXPECT_LE(play.global.health, 0);
    // The penguin began at 308, so its whole box has to be pushed out past the gate's left edge at
    // 300.
    EXPECT_LT(play.the(type_of<Penguin>()).box().right, 300);
}

TEST(IceMachine, FreezesPenguinsOneACycleAndRemembersThem) {
    Play play(TestRoom().place<Icemachine>({200, 100}).place<Penguin>({214, 124}).place<Penguin>({234, 124}));
    play.run(60);
    EXPECT_EQ(count_of(play, type_of<pick_penguin2>()), 1);
    play.run(150);
    EXPECT_EQ(count_of(play, type_of<pick_penguin2>()), 2);
    // The id comes from the place where the penguin was put, not from where it was frozen.
    EXPECT_TRUE(play.global.save.holds(get_saveid({214, 124}, play.game.room())));
}

TEST(IceMachine, APenguinEatenByAnythingElseIsNotRemembered) {
    Play play(TestRoom().place<Penguin>({200, 208}));
    play.run(2);
    play.the<enemy>().vanish_as_killed();
    EXPECT_FALSE(play.global.save.holds(get_saveid({200, 208}, play.game.room())));
}

TEST(IceBoiler, HangingFromTheColdChainFreezesTheFountain) {
    Play play(TestRoom().hero_at({225, 208}).place<Boiler>({200, 208}).place<Boiler_fountain>({300, 208}));
    play.run(5);
    EXPECT_FALSE(play.game.exists<owblock_ice>());
    EXPECT_TRUE(play.until([&] { return play.game.exists<owblock_ice>(); }, Key::space, 90));
}

TEST(IceSnow, FlakesSettleOnTheRockAndNeverFallIntoTheCaveUnderIt) {
    // A cave under a roof of rock on the left, open sky on the right, and the view low enough for snow to show.
    TestRoom room(Room::Level_practice, 640, 480);
    room.without_floor().fill<block>({0, 448}, 640, 32).fill<block>({0, 240}, 320, 64).hero_at({160, 448});
    Play play(room.place<level_snow>({}));
    int in_cave = 0, in_open = 0;
    for (int frame = 0; frame < 600; ++frame) {
        play.run(1);
        for (const Object& flake : play.game.each(type_of<snowflake>())) {
            ASSERT_EQ(play.game.at_point<block>({flake.x, flake.y}), nullptr) << "a flake inside the rock";
            // The roof spans y 240 to 304 and x 0 to 320, so only flakes below its underside
            // count, split at its right edge.
            if (flake.y > 304) (flake.x < 320 ? in_cave : in_open) += 1;
        }
    }
    EXPECT_EQ(in_cave, 0);
    // Shows that flakes do get this low. Without it, a room with no snow at all would pass the
    // check on the cave.
    EXPECT_GT(in_open, 0);
}

}  // namespace
}  // namespace acornaut
