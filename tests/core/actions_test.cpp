// The hero's fire, duck and up presses, by keys and by the touch pad.
#include "support/play.h"

namespace acornaut {

class Bubble;
class Eikeltje;

namespace {

// In the pixels of the test's 960 by 720 window.
constexpr Point button_b{700, 600}, weapon_icon{90, 150};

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

}  // namespace
}  // namespace acornaut
