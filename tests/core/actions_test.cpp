// The hero's fire, duck and up presses, by keys and by the touch pad.
#include "support/play.h"

namespace acornaut {

class Bomb;
class Bubble;
class Dart;
class Eikeltje;
class Spike;
class Thunder;

namespace {

// In the pixels of the test's 960 by 720 window.
constexpr Point button_a{900, 600}, button_b{700, 600}, weapon_icon{90, 150};
constexpr Point pad_down{120, 700}, beside_the_pad{400, 700};

/// The other thumb holds the pad down, and the buttons move him: A right, B left, until let go.
TEST(TouchPad, TheButtonsMoveACrawlingHeroAndASlideOffThePadGetsHimUp) {
    Play play(TestRoom(), {.touch_screen = true});
    play.run(2);
    play.input.fingers[0] = {.down = true, .at = pad_down};
    play.run(12);
    ASSERT_EQ(play.hero().attack, attack_duck);
    for (const auto& [button, way] : {std::pair{button_a, 1}, std::pair{button_b, -1}}) {
        const double from = play.hero().x;
        play.input.fingers[1] = {.down = true, .at = button};
        play.run(10);
        EXPECT_EQ(play.hero().x, from + 20 * way);
        play.input.fingers[1] = {};
        play.run(2);
        EXPECT_EQ(play.hero().velocity.x(), 0);
        EXPECT_EQ(play.hero().attack, attack_duck) << "the pad still holds him down";
    }
    play.input.fingers[0].at = beside_the_pad;
    play.run(12);
    EXPECT_EQ(play.hero().attack, attack_free);
}

/// With one finger on B and the other on the weapon icon in the same frame, the weapon is switched first, so that
/// the hero fires the new one in its own pose.
TEST(TouchPad, AWeaponChosenByOneFingerIsTheOneThatTheOtherFires) {
    for (const bool b_first : {true, false}) {
        SCOPED_TRACE(b_first);
        Play play(TestRoom(), {.touch_screen = true});
        play.global.weapons = {{{Kind::acorns, 5}, {Kind::bubble, 5}}};
        play.run(2);
        play.input.fingers[b_first ? 0 : 1] = {.down = true, .at = button_b};
        play.input.fingers[b_first ? 1 : 0] = {.down = true, .at = weapon_icon};
        play.run(1);
        EXPECT_EQ(play.global.gun, 1);
        EXPECT_EQ(play.hero().sprite->name, "Egun");
        play.input.fingers = {};
        play.run(2);
        EXPECT_TRUE(play.game.exists<Bubble>());
        EXPECT_FALSE(play.game.exists<Eikeltje>());
        EXPECT_EQ(play.global.weapons[1].ammunition, 4);
    }
}

struct Aim {
    Kind weapon;
    TypeId shot;
    int facing;
    bool up;
    double rise;            ///< Where it starts above his feet.
    double direction = 0;   ///< As he faces right. A walker is only faced his way.
    bool from_hand = true;  ///< Face to a wall, it starts 3 pixels back.
};

TEST(Actions, AShotLeavesFromItsPlaceAimedByHisFacingAndTheUpKey) {
    const Aim aims[]{
        {Kind::acorns, type_of<Eikeltje>(), 1, false, 4, 10},
        {Kind::acorns, type_of<Eikeltje>(), -1, false, 4, 10},
        {Kind::acorns, type_of<Eikeltje>(), -1, true, 4, 60},
        {Kind::thunder, type_of<Thunder>(), -1, true, 10, 50, false},
        {Kind::dart, type_of<Dart>(), 1, false, 10, 0},
        {Kind::spike, type_of<Spike>(), -1, true, 10, 60},
        {Kind::bomb, type_of<Bomb>(), -1, true, 10},
    };
    for (const Aim& aim : aims) {
        for (const bool at_wall : {false, aim.from_hand}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(aim.weapon) << " facing " << aim.facing << " up "
                                            << aim.up << " at a wall " << at_wall);
            TestRoom room;
            // Two pixels beyond his mask, and over the shot's way.
            if (at_wall) room.fill<block>({aim.facing > 0 ? 102 : 74, 176}, 16);
            Play play(room);
            play.global.weapons[0] = {aim.weapon, 5};
            play.hero().face(aim.facing);
            play.run(2);
            ASSERT_FALSE(play.hero().touching<block>(0, -1));
            ASSERT_FALSE(play.hero().touching<block>(aim.facing, 0));
            ASSERT_EQ(play.hero().touching<block>(3 * aim.facing, 0), at_wall);
            Point before;
            ASSERT_TRUE(play.until(
                [&] {
                    if (play.game.first(aim.shot)) return true;
                    before = play.hero().position();
                    return false;
                },
                aim.up ? KeySet{Key::shift, Key::up} : KeySet{Key::shift}, 10));
            const Object& shot = play.the(aim.shot);
            const Point start = before + Point{at_wall ? -3.0 * aim.facing : 0, -aim.rise};
            EXPECT_EQ(shot.home, start);
            if (aim.shot == type_of<Bomb>()) {
                EXPECT_EQ(shot.facing(), aim.facing);
            } else if (!at_wall) {
                // Its speed as it left him, before this frame's gravity.
                const Point step = shot.velocity.step() - Point{0, shot.gravity};
                EXPECT_NEAR(direction_between({}, step), aim.facing > 0 ? aim.direction : 180 - aim.direction, 1e-6);
            }
        }
    }
}

}  // namespace
}  // namespace acornaut
