// Springs and bounce pads, worked by the real hero: each throws him as hard as it should, when it should.
#include "support/play.h"

namespace acornaut {

class Balloon;
class Balloontank;
class Pumpballoon;
class Bounceberry;
class Marketroof;
class Sidespring;
class Skatespring;
class Spring;
class Springcar;
class Springswitch;
class Vine;

namespace {

constexpr double floor_y = TestRoom::floor_y;

// The water begins at y 100, above the drop at 180, so he is under the surface from the start
// until he meets the spring.
TestRoom pool() { return TestRoom().place<Waters>({0, 100}, {}, {20, 7}); }

struct Throw {
    const char* what;
    TestRoom room;
    Point drop;
    double fall;   ///< His speed as he is dropped.
    double speed;  ///< At the end of the frame of the throw: a throw from a timer has had that frame's gravity.
    int held;      ///< Frames from the catch to the throw.
};

TEST(Springs, EachThrowsTheHeroByItsNumbers) {
    // Where a name gives a number, it is the throw itself, and speed is that plus the 0.5 of one
    // frame's gravity: -5.5 becomes -5, and -13.2 becomes -12.7. The two awning rows differ only
    // in his fall, 2 against 12, because an awning throws harder the faster he comes in.
    const Throw throws[]{
        {"spring of strength 1.2",
         TestRoom().place<Spring>({160, floor_y}, {{"strength", "1.2"}}),
         {160, 150},
         1,
         -16.2,
         0},
        {"the same spring under water",
         pool().place<Spring>({160, floor_y}, {{"strength", "1.2"}}),
         {160, 180},
         1,
         -10.2,
         0},
        {"vine", TestRoom().place<Vine>({160, floor_y}), {160, 150}, 1, -10.5, 0},
        {"bounceberry: -5.5", TestRoom().place<Bounceberry>({160, floor_y}), {160, 190}, 1, -5, 5},
        {"sidespring", TestRoom().place<Sidespring>({160, floor_y}), {160, 190}, 1, -8, 0},
        {"awning met slowly: -5.5", TestRoom().place<Marketroof>({160, 150}), {160, 130}, 2, -5, 5},
        {"awning met at the fall cap: -13.2", TestRoom().place<Marketroof>({160, 150}), {160, 130}, 12, -12.7, 5},
        {"spring car", TestRoom().place<Springcar>({160, floor_y}), {160, 150}, 1, -14, 0},
        {"spring switch, pressed home", TestRoom().place<Springswitch>({160, floor_y}), {160, 170}, 1, -16, 10},
        {"balloon: -7", TestRoom().place<Balloon>({160, 120}), {160, 80}, 1, -6.5, 5},
    };
    for (const Throw& thrower : throws) {
        Play play(thrower.room);
        play.run(2);
        play.drop_hero_at(thrower.drop);
        // Set after the drop, so that each row meets its spring at a known speed. It matters most
        // for the awning.
        play.hero().velocity.set_y(thrower.fall);
        int caught = -1, thrown = -1;
        for (int frame = 0; frame < 60 && thrown < 0; ++frame) {
            play.run(1);
            const double speed = play.hero().velocity.y();
            // A hold shows as a vertical speed of exactly 0, and only its first frame is kept.
            // Caught in frame 7 and thrown in frame 12, he was held for 5.
            if (speed == 0 && caught < 0) caught = frame;
            if (speed < 0) thrown = frame;
        }
        ASSERT_GE(thrown, 0) << thrower.what;
        EXPECT_NEAR(play.hero().velocity.y(), thrower.speed, 1e-9) << thrower.what;
        // A spring that throws at once never shows a frame at 0, so caught stays -1 and the hold
        // counts as 0.
        EXPECT_EQ(caught < 0 ? 0 : thrown - caught, thrower.held) << thrower.what;
    }
}

TEST(Springs, WallSpringsThrowHimSidewaysUntilHeLands) {
    for (const bool skating : {false, true}) {
        TestRoom room;
        // The scale of -1 mirrors the spring, so it throws him left: hence -7 and a facing of -1
        // below.
        room.place(skating ? type_of<Skatespring>() : type_of<Sidespring>(), {400, floor_y}, {}, {-1, 1});
        Play play(room);
        play.drop_hero_at({400, 190});
        ASSERT_TRUE(play.until([&] { return play.hero().velocity.y() < 0; }, {}, 20));
        EXPECT_EQ(play.hero().velocity.x(), -7);
        EXPECT_EQ(play.hero().facing(), -1);
        EXPECT_EQ(play.hero().slip, skating) << "the skating spring throws him as if off the ice";
        // Right is held against the throw on purpose. If he could already steer, his speed would
        // no longer be exactly -7.
        play.run(1, Key::right);
        EXPECT_EQ(play.hero().velocity.x(), -7) << "no walking until he lands";
        ASSERT_TRUE(play.until([&] { return play.hero().grounded(); }, {}, 60));
        play.run(2);
        EXPECT_EQ(play.hero().attack, attack_free);
        EXPECT_EQ(play.hero().velocity.x(), 0);
    }

    Play onto_ice(TestRoom().without_floor().fill<block_ice>({0, floor_y}, 640).place<Sidespring>({160, floor_y}));
    onto_ice.drop_hero_at({160, 190});
    ASSERT_TRUE(onto_ice.until([&] { return onto_ice.hero().velocity.y() < 0; }, {}, 20));
    ASSERT_TRUE(onto_ice.until([&] { return onto_ice.hero().grounded(); }, {}, 60));
    onto_ice.run(5);
    // This spring isn't mirrored, so he lands with +7. Six brakings of 0.2 leave 5.8, where on
    // plain floor he would have stopped.
    EXPECT_NEAR(onto_ice.hero().velocity.x(), 7 - 6 * 0.2, 1e-9) << "on ice he slides on, braking";
}

TEST(Springs, FourStampsOnThePumpLetABalloonGoAndSetANewOneOnIt) {
    Play play(TestRoom().place<Balloontank>({200, floor_y}));
    play.run(2);
    play.drop_hero_at({180, 150});  // Over its pedal.
    for (int stamp = 0; stamp < 4; ++stamp) {
        ASSERT_TRUE(play.until([&] { return play.hero().grounded(); }, {}, 60)) << stamp;
        // Checked at each landing, the fourth included, so the balloon can't come from fewer than
        // four full presses.
        EXPECT_FALSE(play.game.exists<Balloon>()) << stamp;
        play.run(20);
        EXPECT_EQ(play.hero().y, floor_y - 47 + 6) << "the pedal is down";
        play.tap(Key::space);
        // He has to be off the pedal before the loop asks again whether he is grounded, or one
        // landing would count as two stamps.
        play.run(5);
    }
    ASSERT_TRUE(play.until([&] { return play.game.exists<Balloon>(); }, {}, 60));
    // Exactly one: the pump has a new balloon on it, and the one let go no longer counts as a
    // Pumpballoon.
    EXPECT_EQ(play.game.count<Pumpballoon>(), 1);
    const double released = play.the(type_of<Balloon>()).y;
    play.run(30);
    EXPECT_NEAR(play.the(type_of<Balloon>()).y, released - 30, 3) << "it rises about a pixel a frame";
}

}  // namespace
}  // namespace acornaut
