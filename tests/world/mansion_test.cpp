// The mansion's props, worked by the real hero.
#include "core/contracts/carried.h"
#include "core/contracts/enemy.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "support/play.h"
#include "world/carried/pickup.h"
#include "world/mansion/dracula.h"
#include "world/mansion/painting.h"
#include "world/rides/weight.h"

namespace acornaut {

class Butler;
class Dracula;
class Raven;
class Torch_move;
class TheThing;
class Wolf;

namespace {

constexpr double floor_y = TestRoom::floor_y;

TEST(Painting, ASitterWithNoFloorBelowStepsOutAtThePainting) {
    Play play(TestRoom()
                  .without_floor()
                  .fill<block>({0, floor_y}, 160)
                  .place<Painting>({400, 100}, {{"object", "Wolf"}, {"active", "2"}}));
    ASSERT_TRUE(play.until([&] { return play.game.exists<Wolf>(); }, {}, 40));
    // The wait ends in the first frame in which the wolf exists, so this is still the place where
    // it stepped out. The pixel allowed for y covers the start of its fall.
    EXPECT_EQ(play.the(type_of<Wolf>()).x, 400);
    EXPECT_NEAR(play.the(type_of<Wolf>()).y, 100, 1) << "it has only begun to fall";
}

TEST(TheThing, HandsOverOnlyWhatTheHeroCarriesOnThisTrip) {
    // The two are a pair, each holding the other's place in xpos and ypos: the one at 200 sends
    // him to 500, and the one at 500 back to 200.
    Play play(TestRoom()
                  .hero_at({100, floor_y})
                  .place<pickup>({100, floor_y})
                  .place<TheThing>({200, floor_y}, {{"xpos", "500"}, {"ypos", "208"}})
                  .place<TheThing>({500, floor_y}, {{"xpos", "200"}, {"ypos", "208"}}));
    play.run(2);
    play.tap(Key::down);
    ASSERT_TRUE(play.hero().pickedup);
    // Position alone could already hold while he is still being handed over, so the trip counts as
    // done only when he can be steered again.
    ASSERT_TRUE(play.until([&] { return play.hero().x > 450 && play.hero().in_control(); }, Key::right, 200));
    play.run(30, Key::right);
    EXPECT_TRUE(play.hero().pickedup) << "the first trip carries the key along";

    play.tap(Key::shift);  // Throws it away.
    play.run(40);
    ASSERT_FALSE(play.hero().pickedup);
    ASSERT_TRUE(play.until([&] { return play.hero().x < 250 && play.hero().in_control(); }, Key::left, 200));
    play.run(30, Key::left);
    // A key remembered from the first trip, rather than looked up anew for this one, would be back
    // in his hands here.
    EXPECT_FALSE(play.hero().pickedup) << "the second trip is made empty-handed";
}

TEST(Butler, TheWispWokenByTheRavensDeathLeadsTheHeroToHim) {
    Play play(TestRoom(Room::Level_4c, 1200)
                  .fill<block>({1184, 0}, 16, 208)
                  .place<Raven>({200, 60})
                  .place<Torch_move>({400, 180})
                  .place<Butler>({860, 300}));
    const Object& wisp = play.the(type_of<Torch_move>());
    const Object& butler = play.the(type_of<Butler>());
    play.run(30, Key::right);
    EXPECT_NEAR(wisp.x, 400, 0.01) << "it sleeps while the raven lives";
    // Set directly, as the test is about what the raven's death sets off and not about the fight.
    // The raven is removed within the next two frames.
    play.the(type_of<Raven>()).as<enemy>()->life = 0;
    play.run(2);
    ASSERT_FALSE(play.game.exists<Raven>());
    ASSERT_TRUE(play.until([&] { return wisp.x >= 836; }, Key::right, 600)) << "it darts on ahead of him";
    EXPECT_FALSE(butler.visible);
    // 38 frames after the wisp's arrival he is still hidden, and 4 more make 42, so the two checks
    // close in on the 40 from both sides.
    play.run(38);
    EXPECT_FALSE(butler.visible);
    play.run(4);
    EXPECT_TRUE(butler.visible) << "he appears 40 frames after the wisp reaches his candle";
}

/// The woods before the mansion, where the Butler waits.
TestRoom woods() {
    return TestRoom(Room::Level_4c, 960)
        .hero_at({560, floor_y})
        .place<fade_in>({})
        .place<Butler>({600, floor_y - 20}, {{"action", "start"}});
}

/// He welcomes the hero, and leads him back to the front door.
void be_welcomed(Play& play) {
    EXPECT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 60));
    // Refers to the live dialog, so its lines are checked before read_dialog works through them.
    const dialog& words = play.the<dialog>();
    EXPECT_EQ(words.lines.size(), 4u);
    EXPECT_EQ(words.lines[0].pause, 20);
    play.read_dialog();
    const Object& butler = play.the(type_of<Butler>());
    // Being past 432 is not enough, as he could still be walking. From 600 to 431 he has 169
    // pixels to go, about 169 frames at his pace, well inside the 300 allowed.
    EXPECT_TRUE(play.until([&] { return butler.x < 432 && butler.velocity.x() == 0; }, {}, 300));
    EXPECT_NEAR(butler.x, 431, 1) << "he walks left at 1 pixel a frame and stops at the door";
}

TEST(Butler, WelcomesTheHeroAndHoldsTheDoorUntilHeGoesIn) {
    Play play(woods());
    be_welcomed(play);
    EXPECT_TRUE(play.until([&] { return play.game.room() == Room::Level_4d; }, Key::left, 200));
}

TEST(Butler, LetsNoDeadHeroInAtTheDoor) {
    Play play(woods());
    be_welcomed(play);
    // He dies first and is moved to 400 afterwards, beyond the door at 431, so it is a dead hero
    // that the door finds there.
    play.hero().kill();
    play.run(2);
    play.hero().move_to({400, floor_y});
    play.run(30);
    // A fade still on lighten is the sign that no move to the next room has begun.
    EXPECT_EQ(play.the<fade_in>().action, fade_in::Action::lighten);
}

TEST(Dracula, FetchesTheWeightAndDropsItWhenTheHeroAsksOnlyOnceHeCarriesIt) {
    Play play(TestRoom(Room::Level_4g)
                  .hero_at({160, floor_y})
                  .place<Weight>({300, floor_y})
                  .place<Weight>({500, 40})
                  .place<Dracula>({400, 20}, {{"index", "20"}}));
    auto& count = play.the<Dracula>();
    const Weight& fetched = play.the<Weight>();
    ASSERT_TRUE(play.until([&] { return count.index == Dracula::State::lifting; }, {}, 60));
    EXPECT_TRUE(fetched.blocked);
    // Asked too early: the tap must neither drop the weight nor be kept for later, so the state
    // stays at lifting.
    play.tap(Key::down);
    EXPECT_EQ(count.index, Dracula::State::lifting) << "he is still rising with it";
    ASSERT_TRUE(play.until([&] { return count.index == Dracula::State::carrying; }, {}, 200));
    int held = 0;
    // Adds up the flags as 0 or 1, which gives the number of weights held. With two in the room, 2
    // would mean that he had seized both.
    for (const Weight& weight : play.game.each<Weight>()) held += weight.blocked;
    EXPECT_EQ(held, 1) << "the other weight goes its own way";
    EXPECT_NEAR(fetched.y, count.y + 27, 0.01);
    play.run(60);
    EXPECT_NEAR(count.x, play.hero().x, 20) << "he carries it over the hero";
    play.tap(Key::down);
    play.run(1);
    // Letting go changes both flags at once: the weight is free to fall again, and marked to break
    // when it lands.
    EXPECT_FALSE(fetched.blocked);
    EXPECT_TRUE(fetched.die);
    ASSERT_TRUE(play.until([&] { return play.game.count<Weight>() == 1; }, {}, 120)) << "it falls and lies broken";
    EXPECT_TRUE(play.until([&] { return !count.visible; }, {}, 60));
}

}  // namespace
}  // namespace acornaut
