/*
 * Plays the microwave curse and the way out of the woods, partly in the game's own rooms and
 * partly with an oven created in a bare test room. In the bare rooms the hero is taken over and
 * hidden first, so that the keys work the oven and not him. play_until carries the story tests
 * through dialogs and stops at the first change of room. The oven's water flag, once set, decides
 * how high it hops and what its switch does.
 */
#include "core/contracts/movie.h"
#include "core/speech/dialog.h"
#include "core/terrain/blocks.h"
#include "enemies/fields/frog.h"
#include "sprites/story/woods/microwave.h"
#include "story/woods/microwave.h"
#include "support/play.h"

namespace acornaut {

class Oldman;

namespace {

/// Reads every dialog and otherwise holds the keys, until `done` or another room has begun.
bool play_until(Play& play, const std::function<bool()>& done, KeySet keys = {}, int most_frames = 4000) {
    const long entered = play.game.rooms_entered();
    // A change of room ends the wait as well, so done is asked once more: if the hero dies and the
    // room is loaded again, the wait ends early and the result is false unless done holds there.
    return play.read_until([&] { return done() || play.game.rooms_entered() != entered; }, keys, most_frames) && done();
}

TEST(WitchsCurse, TheShortCircuitFreesEvenAHeroOnHisLastHeart) {
    Play play(Room::Level_4a);
    ASSERT_TRUE(play_until(play, [&] {
        // There is no oven until the curse has been told, so the null check is needed on the way
        // there.
        const Microwave* oven = play.game.first<Microwave>();
        return oven && oven->active;
    }));
    play.global.health = health_per_heart;

    // Hop right into the pond, then switch the oven on.
    const auto wet = [&] { return play.game.first<Microwave>()->water; };
    // One hop is 12 frames, three with space down and nine without; letting go makes the next hop
    // a new press. Fifty hops are at most 600 frames.
    for (int hop = 0; hop < 50 && !wet(); ++hop) {
        play.run(3, {Key::right, Key::space});
        play.run(9, Key::right);
    }
    ASSERT_TRUE(wet());
    // The oven may get wet in mid-hop, so it is left to land before the switch is pressed.
    ASSERT_TRUE(play.until([&] { return play.game.first<Microwave>()->grounded(); }));
    play.run(2);
    play.tap(Key::shift);
    ASSERT_TRUE(play_until(
        play, [&] { return !play.game.exists<Microwave>(); }, {}, 200));
    play.run(120);
    EXPECT_FALSE(play.hero().dead());
    EXPECT_EQ(play.global.health, health_per_heart) << "the blast that frees him must spare him";
    EXPECT_TRUE(play.hero().in_control());

    // The oven's save keeps the curse told: a reload plays the woods at once, without the old man.
    play.die_and_return();
    ASSERT_EQ(play.game.room(), Room::Level_4a);
    play.run(2);
    EXPECT_FALSE(play.game.exists<Microwave>());
    EXPECT_FALSE(play.game.exists<movie>());
    // The old man is still an object of the room and is merely not shown; first must find him
    // here.
    EXPECT_FALSE(play.game.first(type_of<Oldman>())->visible);
    EXPECT_TRUE(play.hero().in_control());
}

TEST(WitchsCurse, TheOvenHumsHarmlesslyWhenDryButOnceWetItShortCircuitsEvenOnDryGround) {
    constexpr Point dry{200, TestRoom::floor_y}, pond{400, TestRoom::floor_y};
    Play play(TestRoom().place<Waters>({368, 176}, {}, {4, 2}));
    play.hero().take_over();
    play.hero().hide();
    Microwave& oven = play.game.create<Microwave>(dry);
    oven.active = 1;
    play.run(2);

    play.tap(Key::shift);
    ASSERT_EQ(oven.sprite, Sprite::s_microwave2);
    // Both presses come while it hums and must do nothing: no hop, and no second meal. With the
    // three taps of two frames each, 102 frames have passed since the first press when the ting is
    // counted.
    play.tap(Key::space);
    play.tap(Key::shift);
    EXPECT_TRUE(oven.grounded()) << "no hop while it hums";
    play.run(96);
    EXPECT_EQ(oven.sprite, Sprite::s_microwave);
    EXPECT_EQ(play.heard(Sound::sound_ting), 1) << "one meal, not two";
    EXPECT_TRUE(oven.active);

    // A single frame in the pond is enough to wet it, and five frames back on dry ground must not
    // undo that.
    oven.move_to(pond);
    play.run(1);
    oven.move_to(dry);
    play.run(5);
    EXPECT_TRUE(oven.water) << "it never dries";
    play.tap(Key::shift);
    EXPECT_FALSE(oven.active) << "the controls die with the short circuit";
    // The tap took two frames, so these 48 make 50 and the oven is still there; the 51st removes
    // it. From then on the reference must not be used, and the last checks go by type.
    play.run(48);
    ASSERT_TRUE(play.game.exists<Microwave>()) << "the sparks run their 50 frames";
    play.run(1);
    EXPECT_FALSE(play.game.exists<Microwave>());
    EXPECT_TRUE(play.hero().in_control());
}

TEST(WitchsCurse, TheOvenHopsFivePixelsHighDryAndElevenWet) {
    for (const bool wet : {false, true}) {
        Play play;
        play.hero().take_over();
        play.hero().hide();
        Microwave& oven = play.game.create<Microwave>({200, TestRoom::floor_y});
        oven.active = 1;
        oven.water = wet;  // it never dries
        play.run(2);
        ASSERT_TRUE(oven.grounded());
        play.tap(Key::space);
        double top = oven.y;
        for (int frame = 0; frame < 40 && !oven.grounded(); ++frame) {
            // y grows downwards, so the top of the hop is the smallest y: 203 when dry and 197
            // when wet, over a floor at 208. An oven that never left the floor would give a height
            // of 0 and fail.
            top = std::min(top, oven.y);
            play.run(1);
        }
        EXPECT_TRUE(oven.grounded());
        EXPECT_NEAR(TestRoom::floor_y - top, wet ? 11 : 5, 1e-9) << (wet ? "wet" : "dry");
    }
}

TEST(WitchsCurse, TheOvenFallsThroughOneWayFloorsAndLandsOnlyOnSolidGround) {
    constexpr Point above{200, TestRoom::floor_y - 96};
    // The one-way floor lies at 160, halfway between the oven's start at 112 and the ground at
    // 208, and spans x 176 to 240 around its 200.
    Play play(TestRoom().fill<owblock>({176, TestRoom::floor_y - 48}, 64));
    play.hero().take_over();
    play.hero().hide();
    Microwave& oven = play.game.create<Microwave>(above);
    oven.active = 1;

    play.run(30);
    EXPECT_TRUE(oven.grounded());
    EXPECT_EQ(oven.y, TestRoom::floor_y) << "the one-way floor held it up";
    // One bump means one landing: passing the one-way floor makes no sound.
    EXPECT_EQ(play.heard(Sound::sound_bumpsmall), 1);
}

TEST(LeavingTheWoods, TheBossBeginsToTalkTwoSecondsIntoTheRoom) {
    Play play(Room::Level_4cs2);
    play.run(59);
    EXPECT_FALSE(play.game.exists<dialog>());
    play.run(1);
    EXPECT_TRUE(play.game.exists<dialog>()) << "the scene's clock starts with the room, not with its first step";
}

TEST(LeavingTheWoods, TheTourEndsInTheMountainsEvenWithoutTheFrogWhichTheTallyNeverCounts) {
    for (const bool frog_gone : {false, true}) {
        Play play(Room::Level_4cs2);
        play.run(1);
        if (frog_gone) {
            // It sleeps far from the view, where nothing would find it to take it away.
            play.game.wake_within(Box::between({0, 0}, {play.game.room_width(), play.game.room_height()}));
            play.game.destroy_all<Frog>();
        }
        // play_until stops at the first change of room, so the tour has to lead straight to
        // Level_5a with no room in between.
        EXPECT_TRUE(play_until(
            play, [&] { return play.game.room() == Room::Level_5a; }, {}, 5000))
            << (frog_gone ? "without the frog" : "with the frog");
        EXPECT_EQ(play.global.totenemies, 0) << "world 5 begins with no enemy counted that no one can beat";
        EXPECT_EQ(play.heard(Sound::sound_frog), frog_gone ? 0 : 1) << "the frog croaks once, as it leaps";
    }
}

}  // namespace
}  // namespace acornaut
