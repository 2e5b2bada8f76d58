/*
 * Steers a hero through the chase and the ship in the game's own rooms, and tries the machine
 * alone in small laid-out rooms. For the chase, start_the_chase taps until the hero may run; flee
 * then steers him frame by frame. flee stops at once while he is not in control, so
 * start_the_chase has to come first. Each test builds its own Play, so no state passes from one
 * test to the next.
 */
#include "bosses/chase/bolton_machine.h"
#include "core/speech/dialog.h"
#include "core/terrain/blocks.h"
#include "platform/canvas.h"
#include "sprites/core/blocks.h"
#include "story/cast/villains.h"
#include "story/kit/scene.h"
#include "story/prologue/temple.h"
#include "support/play.h"

namespace acornaut {

// Declarations are enough here: the tests name these classes as template arguments and reach their
// objects as plain Object.
class Pressuretank;
class Shipcargo3;
class save_game;
class moving_platform;
class pick_crystalball;

namespace {

/// Walks down the gangway until Bolton has said his piece and the machine stands built behind the hero.
void start_the_chase(Play& play) {
    play.drop_hero_at({1210, 260});
    // All three must hold together: the machine is there, the hero obeys the keys and no dialog is
    // open. Each tap runs two frames, so the loop below gives up after 1200 frames.
    const auto running_free = [&] {
        return play.game.exists<Bolton_boss>() && play.hero().in_control() && !play.game.exists<dialog>();
    };
    for (int taps = 0; taps < 600 && !running_free(); ++taps) {
        play.tap(Key::space);
    }
    // A failed ASSERT returns from this helper alone; the calling test still runs its next line.
    ASSERT_TRUE(play.game.exists<Bolton_boss>());
    ASSERT_TRUE(play.hero().in_control());
}

/// Holds right, and jumps whenever a crate is just ahead.
void flee(Play& play, double until_x) {
    // Ends at until_x, when the hero loses control, or after 1500 frames. It reports nothing, so
    // callers check for themselves whether he lived.
    for (int frame = 0; frame < 1500 && play.hero().in_control() && play.hero().x < until_x; ++frame) {
        const Hero& hero = play.hero();
        // On the ground he looks 14 pixels ahead and 2 up, which keeps the floor under his feet
        // from counting as a crate. In the air, space stays down only while he rises (y grows
        // downwards) and is let go from the top on, so that the next jump is a fresh press.
        const bool jump = (hero.grounded() && hero.meets<block>(14, -2)) || (!hero.grounded() && hero.velocity.y() < 0);
        play.run(1, jump ? KeySet{Key::right, Key::space} : KeySet{Key::right});
    }
}

TEST(TempleChase, IsWonWithRoomToSpareAndEndsOverThePlanet) {
    Play play(Room::Prologue_3chase);
    EXPECT_TRUE(play.hero().pickedup) << "he comes in with the ball";
    start_the_chase(play);
    flee(play, 4262);
    const Bolton_boss& machine = play.the<Bolton_boss>();
    ASSERT_FALSE(play.hero().dead()) << "caught at x " << play.hero().x;
    EXPECT_GT(play.hero().x - machine.x, 120) << "the machine has nearly caught him as he reaches the bay";

    ASSERT_TRUE(play.until([&] { return play.game.room() == Room::Level_1a; }, {}, 2400));
    EXPECT_EQ(play.game.frames_per_second, World::full_speed) << "the slow motion ended";
}

TEST(TempleChase, TheTankFallsSilentlyAndTheRescueShipKeepsItsCourse) {
    Play play(Room::Prologue_3chase);
    start_the_chase(play);
    flee(play, 4262);
    ASSERT_FALSE(play.hero().dead());
    // heard counts from the start of the play, so the bangs of the flight are noted first and only
    // the difference matters.
    const int bangs = play.heard(Sound::sound_explosion);
    const Object& tank = play.the(type_of<Pressuretank>());
    // Gravity above zero is the sign that the tank hangs no longer.
    ASSERT_TRUE(play.read_until([&] { return tank.gravity > 0; }, {}, 600));
    EXPECT_EQ(play.heard(Sound::sound_explosion), bangs) << "the shot knocks the tank loose without a bang of its own";

    // Searches anew at each call and gives null until a puppet with the ship's picture exists, so
    // the wait for it comes before the first use of the pointer.
    const auto rescuer = [&]() -> const npc* {
        for (const npc& puppet : play.game.each<npc>()) {
            if (puppet.sprite->name == "s_ship") return &puppet;
        }
        return nullptr;
    };
    ASSERT_TRUE(play.until([&] { return rescuer() != nullptr; }, {}, 400));
    // A copy, taken before he is picked up; a reference would follow the ship and compare its
    // velocity with itself.
    const Velocity course = rescuer()->velocity;
    // The blank picture marks the moment he is taken aboard. One more frame then gives a change of
    // course the chance to show.
    ASSERT_TRUE(play.until([&] { return play.hero().sprite == Sprite::s_blank; }, {}, 200));
    play.run(1);
    EXPECT_NEAR(rescuer()->velocity.x(), course.x(), 1e-9) << "it picks him up in passing";
    EXPECT_NEAR(rescuer()->velocity.y(), course.y(), 1e-9);
}

TEST(TempleChase, StandOffCatchesAHeroInMidJumpWithoutDroppingHimThroughTheDeck) {
    Play play(Room::Prologue_3chase);
    start_the_chase(play);
    // 272 is the height of the deck, and 4190 lies 72 short of the edge at 4262 where he has to
    // end.
    play.hero().move_to({4190, 272});
    play.run(4, {Key::space});
    ASSERT_FALSE(play.hero().grounded());
    // Sets the machine 90 behind him while he is still in the air, so that the stand-off takes
    // hold in mid-jump rather than after a landing.
    play.the<Bolton_boss>().x = 4100;
    ASSERT_TRUE(play.until([&] { return play.hero().taken_over(); }, {}, 5));
    play.run(90);
    EXPECT_NEAR(play.hero().x, 4262, 3);
    EXPECT_NEAR(play.hero().y, 272, 0.5) << "he ends standing at the edge of the deck";
}

TEST(TempleChase, AHeroWhoStopsIsCaughtAndTheChaseReplaysWithoutSavingAgain) {
    Play play(Room::Prologue_3chase);
    start_the_chase(play);
    // No key is held, so he stands still until the machine reaches him.
    ASSERT_TRUE(play.until([&] { return play.hero().dead(); }, {}, 400));
    const int lives = play.global.lives;
    play.die_and_return();
    EXPECT_EQ(play.global.lives, lives) << "dying here costs no life";
    EXPECT_EQ(play.game.room(), Room::Prologue_3chase);
    EXPECT_TRUE(play.hero().pickedup);
    // Boltonhead coming back shows that the scene plays again; at that moment no save_game may
    // exist beside it.
    ASSERT_TRUE(play.until([&] { return play.game.exists<Boltonhead>(); }, {}, 30));
    EXPECT_FALSE(play.game.exists<save_game>());
}

TEST(VillainShip, TheLiftsWaitForTheBallAndTheHeroKeepsItAfterOverhearingTheBoss) {
    Play play(Room::Prologue_3);
    play.run(2);  // the claws take him
    ASSERT_TRUE(play.until([&] { return play.hero().in_control() && play.hero().grounded(); }, {}, 240));
    EXPECT_NEAR(play.hero().y, 512, 0.5) << "the hatch's grating catches him";
    // Looks at the oldest platform only, which stands for the rest. A negative y velocity is
    // upwards.
    const auto lifts_rising = [&] {
        const Object& lift = play.the(type_of<moving_platform>());
        return lift.velocity.y() < 0;
    };

    play.drop_hero_at({300, 480});
    ASSERT_TRUE(play.until([&] { return play.game.exists<pick_crystalball>(); }, {}, 60));
    const Object& ball = play.the(type_of<pick_crystalball>());
    // Zero velocity alone could also hold before the ball begins to fall, so its height must show
    // that it has come down as well.
    ASSERT_TRUE(play.until([&] { return ball.velocity.y() == 0 && ball.y > 500; }, {}, 120));
    play.run(30);
    EXPECT_FALSE(lifts_rising()) << "without the ball the lifts stay put";

    // Dropped right above the ball, he gets 20 frames to land before up picks it up.
    play.drop_hero_at({ball.x, 500});
    play.run(20);
    play.tap(Key::up);
    ASSERT_TRUE(play.hero().pickedup);
    play.run(2);
    EXPECT_TRUE(lifts_rising());

    play.drop_hero_at({780, 250});
    ASSERT_TRUE(play.until([&] { return play.game.exists<dialog>(); }, {}, 240));
    play.read_dialog();
    ASSERT_TRUE(play.until([&] { return play.hero().in_control(); }, {}, 200));
    EXPECT_TRUE(play.hero().pickedup);
    // Comparing ids proves that he holds the very same ball, not a new one handed to him after the
    // scene.
    EXPECT_EQ(play.hero().pickeditem.id(), ball.id());
    EXPECT_FALSE(play.game.exists<Boltonhead>());
    EXPECT_FALSE(play.game.exists<view_pan>());
}

TEST(VillainShip, ARememberedSwitchFreesTheBallAtOnceAndLetsTheHeroGoSooner) {
    Play play(Room::Prologue_3);
    play.run(2);
    ASSERT_TRUE(play.until([&] { return play.hero().in_control() && play.hero().grounded(); }, {}, 240));
    play.drop_hero_at({300, 480});
    ASSERT_TRUE(play.until([&] { return play.game.exists<pick_crystalball>(); }, {}, 60));
    // Saved once the ball is free, so that the room loaded after his death starts from that state.
    play.save();
    play.die_and_return();

    play.run(1);
    EXPECT_TRUE(play.game.exists<pick_crystalball>()) << "the claws let go of the ball in their first step";
    // Starts at 1 because the frame run above already counts. The wait may come to 78 to 82
    // frames.
    int held = 1;
    for (; held < 200 && !play.hero().in_control(); ++held) play.run(1);
    EXPECT_NEAR(held, 80, 2) << "the switch's own wait, not the reeling in";
    play.run(120);
    EXPECT_EQ(play.game.count<Claw>(), 2) << "the claws stay";
}

TEST(BoltonMachine, CratesKickedWithinAMomentTripItOnlyOnce) {
    TestRoom room;
    room.hero_at({620, TestRoom::floor_y});
    room.place<Bolton_boss>({40, 150});
    // The first two crates stand 16 apart and the third 184 further on. The close pair counts as
    // one trip and the last as another, hence two trips for three crates.
    for (const double crate : {300, 316, 500}) room.place<Shipcargo3>({crate, TestRoom::floor_y - 8});
    Play play(room);
    Bolton_boss& machine = play.the<Bolton_boss>();
    play.run(30);  // it has built itself, and hovers
    machine.set_off_in(1);
    int trips = 0;
    for (int frame = 0; frame < 200 && machine.x < 560; ++frame) {
        const double before = machine.velocity.x();
        play.run(1);
        // A trip is a fall of the speed through 1.5 within one frame: from 4 to 1 counts, but the
        // next frame starts at 1 and does not, so one slow stretch is never counted twice.
        if (before > 1.5 && machine.velocity.x() < 1.5) ++trips;
        EXPECT_LE(machine.velocity.x(), 4.1);
    }
    EXPECT_EQ(trips, 2);
}

/// Keeps the tint of every picture of the machine that a frame draws.
class MachineTints final : public Canvas {
public:
    // The names are views into the sprites' own data, so they are good only as long as that data
    // lives.
    std::vector<std::pair<std::string_view, Colour>> parts;

    void clear(Colour) override {}
    void sprite(SpriteId sprite, int, Point, const Style& style) override {
        if (sprite->name.starts_with("s_bolton")) parts.emplace_back(sprite->name, style.tint);
    }
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex>, bool) override {}
};

TEST(BoltonMachine, TheTankThatCrushesItDarkensEveryPartOfIt) {
    Play play(TestRoom().place<Bolton_boss>({160, 150}).place<Pressuretank>({160, 60}));
    play.run(30);  // it has built itself, and hovers
    Bolton_boss& machine = play.the<Bolton_boss>();
    // Crushes it directly instead of waiting for the tank to fall. Pressuretank is only declared
    // here, so the cast goes from Object to Actor, unchecked, and relies on the tank being one.
    machine.crush(static_cast<Actor&>(play.the(type_of<Pressuretank>())));
    ASSERT_TRUE(machine.crushed());
    MachineTints canvas;
    play.game.draw(canvas);
    ASSERT_GE(canvas.parts.size(), 8);  // its legs at least, two pieces each
    for (const auto& [part, tint] : canvas.parts) EXPECT_EQ(tint, machine.tint) << part;
    // Without this, equal tints would also pass if nothing had been darkened at all.
    EXPECT_NE(machine.tint, Colour{});
}

}  // namespace
}  // namespace acornaut
