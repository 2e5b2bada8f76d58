// Switches and the traps and doors they set off, worked by the real hero.
#include "core/terrain/blocks.h"
#include "support/play.h"

namespace acornaut {

// A declaration is enough for these, as the tests use them only as template arguments and handle
// the objects through Object and Actor.
class Chainswitch;
class Door;
class Pendulum;
class Razor;
class Rollingstone;
class Switch;
class switchblock;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Traps, OneButtonSetsOffASawABoulderAndADoorway) {
    // The switch gives each target as a name and a point, with 2 and 3 added to the keys of the
    // later ones. The boulder lies 87 pixels below the point given for it, (400, 100), so the
    // match need not be exact.
    Play play(TestRoom(Room::Level_practice, 960)
                  .place<Switch>({160, floor_y}, {{"object", "Razor"},
                                                  {"xpos", "600"},
                                                  {"ypos", "200"},
                                                  {"object2", "Rollingstone"},
                                                  {"xpos2", "400"},
                                                  {"ypos2", "100"},
                                                  {"object3", "Door"},
                                                  {"xpos3", "800"},
                                                  {"ypos3", "160"}})
                  .place<Razor>({600, 200})
                  .place<Rollingstone>({400, 187})
                  .place<Door>({800, 160}, {{"xpos", "40"}, {"ypos", "208"}}));
    const Object& saw = play.the(type_of<Razor>());
    const Object& boulder = play.the(type_of<Rollingstone>());
    EXPECT_EQ(saw.y, 240) << "the saw waits under the floor";
    play.drop_hero_at({160, 180});
    ASSERT_TRUE(play.until([&] { return play.game.exists<teleportblock>(); }, {}, 40));
    EXPECT_FALSE(play.game.exists<Door>());
    EXPECT_EQ(play.the<teleportblock>().position(), Point(804, 208));

    play.run(1);
    // Measured after one frame of rolling, as the base for the next check: ten more frames at 0.02
    // each must take off 0.2.
    const double rolling = boulder.velocity.x();
    EXPECT_GT(rolling, 4.9) << "it rolls off at 5";
    play.run(10);
    EXPECT_NEAR(boulder.velocity.x(), rolling - 0.2, 1e-9) << "slowing by 0.02 a frame";
    double leftmost = saw.x;
    // The saw's place is read before each frame, because the reference must not be used once a
    // frame has removed the saw. The last x seen should be near 400, and the frame limit ends the
    // loop if the saw stays.
    while (play.game.exists<Razor>() && play.game.frame() < 400) {
        leftmost = saw.x;
        play.run(1);
    }
    EXPECT_FALSE(play.game.exists<Razor>());
    EXPECT_NEAR(600 - leftmost, 200, 2) << "it flies 200 pixels and sinks away";
}

TEST(Traps, APullChainSwingsTheBladeOnceAndOnlyWhenPulledHome) {
    Play play(TestRoom()
                  .place<Chainswitch>({104, 140}, {{"object", "Pendulum"}, {"xpos", "300"}, {"ypos", "100"}})
                  .place<Pendulum>({300, 100}));
    play.run(2);
    play.run(12, Key::space);
    ASSERT_EQ(play.hero().attack, attack_hang);
    play.run(5);
    play.tap(Key::down);  // Let go at 5 pixels: it goes back up.
    play.run(40);
    EXPECT_EQ(static_cast<Actor&>(play.the(type_of<Pendulum>())).active, 0);

    play.run(12, Key::space);
    ASSERT_EQ(play.hero().attack, attack_hang);
    const auto& blade = static_cast<const Actor&>(play.the(type_of<Pendulum>()));
    ASSERT_TRUE(play.until([&] { return blade.active == 1; }, {}, 30));
    int frames = 0;
    // Counted from the frame after the blade became active. The limit keeps a blade that never
    // goes away from hanging the test.
    while (play.game.exists<Pendulum>() && frames < 200) {
        play.run(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 69, 1) << "a half turn and a little more, at 5 degrees a frame";
}

// A switch block keeps to the target that was nearest its point when the room began, even once another has come
// nearer: here the boulder that it was laid for has been moved off down the passage.
TEST(Traps, ASwitchBlockFlipsTheTargetThatWasNearestAtTheStart) {
    Play play(TestRoom()
                  .place<switchblock>({128, 192}, {{"item", "Rollingstone"}, {"xpos", "300"}, {"ypos", "187"}})
                  .place<Rollingstone>({300, 187})
                  .place<Rollingstone>({460, 187}));
    auto& laid_for = static_cast<Actor&>(play.the(type_of<Rollingstone>()));
    Actor* other = nullptr;
    // Both stones have the same type, so the second is told apart by its address.
    for (Object& stone : play.game.each(type_of<Rollingstone>())) {
        if (&stone != &laid_for) other = static_cast<Actor*>(&stone);
    }
    // The block must choose its target before the boulder moves. From its point at x 300 the
    // stones are then 0 and 160 pixels away; after the move they are 320 and 160, and the other
    // would win.
    play.run(2);
    laid_for.move_to({620, 187});
    // The block vanishes when the hero walks into it, which marks the moment to see which stone
    // was set off.
    ASSERT_TRUE(play.until([&] { return !play.game.exists<switchblock>(); }, Key::right, 30));
    EXPECT_EQ(laid_for.active, 1);
    EXPECT_EQ(other->active, 0);
}

}  // namespace
}  // namespace acornaut
