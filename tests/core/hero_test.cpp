/*
 * Drives the hero through small built rooms, by keys, by fingers or by setting his state directly,
 * and checks where he ends up and in which state. The hyper tests set the mode and score1 together
 * before any frame that depends on them. Tests of scenes call take_over first and then set his
 * speed, state or fire by hand, as a scene would. The later tests cover what works around him: the
 * window, the camera, what he carries, dialogs and a switch block.
 */
#include "core/effects/remains.h"
#include "core/speech/dialog.h"
#include "support/play.h"
#include "world/carried/pickup.h"

namespace acornaut {

class Coin;
class Mushroom;
class firedebris;
class skip_cinematic;
class switchblock;
class fallplatform;
class moving_platform;

namespace {

constexpr double floor_y = TestRoom::floor_y;

// Measures from the floor and not from where he starts, so he has to stand on the floor when it is
// called. Since y grows downwards, the smallest y is the highest point.
double highest_rise(Play& play, int frames, KeySet held) {
    double top = play.hero().y;
    for (int frame = 0; frame < frames; ++frame) {
        play.run(1, held);
        top = std::min(top, play.hero().y);
    }
    return floor_y - top;
}

TEST(Hero, JumpsSixtyPixelsOrLessForATapAndMoreForADoubleJump) {
    Play play;
    EXPECT_EQ(highest_rise(play, 40, Key::space), 60);
    EXPECT_EQ(play.hero().y, floor_y);

    // Space was held to the end of the last call, so a frame without it is needed before the next
    // press counts as a new one. Held for a single frame, the jump must stay below 25 pixels
    // instead of 60.
    play.run(1);
    play.run(1, Key::space);
    EXPECT_LT(highest_rise(play, 40, {}), 25);

    // The first jump is held for 15 frames, then space is let go for one, so that the press that
    // follows comes in the air and is the double jump.
    play.run(15, Key::space);
    play.run(1);
    EXPECT_NEAR(highest_rise(play, 40, Key::space), 87, 0.5);
}

TEST(Hero, StopsFlushAtAWallAndCrawlsUnderIt) {
    // The block spans x from 160 to 191 and ends at y 192, which leaves a low gap above the floor.
    // Flush means that his box's last pixel is 159, right beside it.
    Play play(TestRoom().fill<block>({160, 96}, 32, 96));
    play.run(40, Key::right);
    EXPECT_EQ(play.hero().box().right, 159);
    play.run(20, {Key::right, Key::down});
    // No key is held for these frames, so it is the block overhead and not the down key that keeps
    // him ducking.
    play.run(3);
    EXPECT_EQ(play.hero().attack, attack_duck) << "there is no room to stand up";
    EXPECT_TRUE(play.until([&] { return play.hero().x > 220 && play.hero().attack == attack_free; }, Key::right));
}

TEST(Hero, ComingDownAcrossALedgesCornerHeLandsOnItsTopAndWalksOn) {
    // One frame's step carries his feet past the ledge's top and his side past its edge.
    Play play(TestRoom().fill<block>({160, 160}, 64, 48));
    play.run(2);
    play.drop_hero_at({154, 151});
    // A fall of 10 takes his feet from 151 to about 161, just past the ledge's top at 160, while
    // the 3 sideways brings him into its edge.
    play.hero().velocity.set(3, 10);
    play.run(1, Key::right);
    ASSERT_TRUE(play.hero().touching<block>()) << "he has cut the corner";
    play.run(2);
    EXPECT_EQ(play.hero().y, 160) << "on the ledge, not sunk into it";
    EXPECT_FALSE(play.hero().touching<block>());
    play.run(10, Key::right);
    EXPECT_EQ(play.hero().y, 160);
    EXPECT_GT(play.hero().x, 180);
}

TEST(Hero, GathersSpeedOnIceAndSlidesToAStop) {
    Play play(TestRoom().without_floor().fill<block_ice>({0, floor_y}, 640));
    play.run(1);
    // Fourteen frames to reach 2.8 come to 0.2 a frame. Five frames after the key is let go he
    // still has 2, so he slides on instead of stopping.
    play.run(14, Key::right);
    EXPECT_NEAR(play.hero().velocity.x(), 2.8, 1e-6);
    play.run(5, Key::right);
    play.run(5);
    EXPECT_NEAR(play.hero().velocity.x(), 2, 1e-6);
}

TEST(Hero, ClimbsALadderUpAndDown) {
    // The owblock lies across the ladder's top at y 112. He has to end up standing on it, and
    // later to get down through it.
    Play play(TestRoom().fill<ladder>({88, 112}, 16, 96).fill<owblock>({88, 112}, 16));
    play.run(70, Key::up);
    EXPECT_EQ(play.hero().y, 112);
    EXPECT_EQ(play.hero().attack, attack_free);
    play.run(1);
    play.run(60, Key::down);
    EXPECT_EQ(play.hero().y, floor_y);
}

TEST(Hero, HangsAlongABarAndDropsFromIt) {
    Play play(TestRoom().fill<hangblock>({80, 144}, 96));
    play.run(15, Key::space);
    play.run(60, Key::right);
    EXPECT_EQ(play.hero().attack, attack_hang);
    EXPECT_EQ(play.hero().y, 163);
    EXPECT_GT(play.hero().x, 160);
    play.tap(Key::down);
    play.run(20);
    EXPECT_EQ(play.hero().y, floor_y);
}

TEST(Hero, CatchesABarWhereHeFallsOntoItAndNoFurtherOutThanItsEnds) {
    // The bar is laid in six pieces from 80 to 175; 113 and 116 lie where his hands span two of them.
    const std::pair<double, double> catches[]{{78, 82}, {113, 113}, {116, 116}, {179, 173}};
    for (const auto& [from, to] : catches) {
        Play play(TestRoom().fill<hangblock>({80, 144}, 96));
        play.run(2);
        play.drop_hero_at({from, 120});
        ASSERT_TRUE(play.until([&] { return play.hero().attack == attack_hang; }, {}, 30)) << from;
        EXPECT_EQ(play.hero().x, to) << from;
    }
}

TEST(Hero, DrivenAlongABarHeDropsOffItsEnd) {
    Play play(TestRoom().fill<hangblock>({80, 144}, 96));
    play.run(15, Key::space);
    ASSERT_EQ(play.hero().attack, attack_hang);
    play.hero().take_over();
    play.hero().attack = attack_hang;
    play.hero().velocity.set_x(2);
    // Sixty frames at 2 pixels make 120, more than the bar's whole length of 96, so he passes its
    // end wherever he caught it.
    play.run(60);
    EXPECT_EQ(play.hero().y, floor_y);
    EXPECT_GT(play.hero().x, 176);
}

TEST(Hero, DrownsAHeartAtATimeWhenHisAirIsGone) {
    Play play(TestRoom().place<Waters>({0, 100}, {}, {20, 7}));
    // The two checks are 40 frames apart, and just one loss of 20 may fall between them.
    play.run(525);
    EXPECT_EQ(play.global.health, 60);
    play.run(40);
    EXPECT_EQ(play.global.health, 40);
}

TEST(Hero, RidesAPlatformAndFallsWithACrumblingOne) {
    Play ride(TestRoom().hero_at({110, 150}).place<moving_platform>({96, 150}, {{"speed_x", "2"}}, {2, 1}));
    // Thirty frames at 2 pixels carry him 60, from 110 to 170, without a key held.
    ride.run(30);
    EXPECT_EQ(ride.hero().position(), Point(170, 150));

    Play fall(TestRoom().hero_at({104, 100}).place<fallplatform>({96, 100}).place<fallplatform>({112, 100}));
    fall.run(60);
    EXPECT_EQ(fall.hero().y, floor_y);
    // The point lies in the second platform, beside the one he was dropped on. It must be gone by
    // frame 60 and back by frame 220.
    EXPECT_FALSE(fall.game.at_point<owblock>({120, 104}));
    fall.run(160);
    EXPECT_TRUE(fall.game.at_point<owblock>({120, 104}));
}

TEST(Hero, IsHurtFromTheSideAndStompsFromAbove) {
    Play play(TestRoom().place<Mushroom>({130, floor_y}));
    ASSERT_TRUE(play.until([&] { return play.hero().hit; }));
    play.run(20);
    EXPECT_EQ(play.global.health, 50);
    play.drop_hero_at(play.the(type_of<Mushroom>()).beside(-4, -30));
    EXPECT_TRUE(play.until([&] { return play.global.statkills == 1; }, {}, 30));
}

TEST(Hero, AThirdJumpOnAFullMeterBurnsWhatHeTouches) {
    Play play(TestRoom().place<Mushroom>({200, floor_y}));
    play.global.hyper = hyper_ready;
    play.global.score1 = full_meter;
    for (int jump = 0; jump < 3; ++jump) play.tap(Key::space);
    EXPECT_TRUE(play.until([&] { return play.global.statkills > 0; }));
    // Waiting until the fire has burnt out lets the checks below also catch a kill counted twice
    // or a wound taken while he was alight.
    EXPECT_TRUE(play.until([&] { return play.global.hyper == hyper_filling; }, {}, 700));
    EXPECT_EQ(play.global.statkills, 1);
    EXPECT_EQ(play.global.health, 60);
}

/// Keeps where each picture was put.
struct PictureTracer final : Canvas {
    // The other drawing calls are ignored, so only whole sprites count towards the one picture
    // that the test expects.
    std::vector<Point> origins;
    void clear(Colour) override {}
    void sprite(SpriteId, int, Point origin, const Style&) override { origins.push_back(origin); }
    void sprite_part(SpriteId, int, PixelArea, Point, const Style&) override {}
    void text(Font, std::span<const Glyph>, bool, const Style&) override {}
    void triangles(std::span<const Vertex>, bool) override {}
};

TEST(Hero, HisNewestFlameRisesFromWhereHeHasGotToInTheFrame) {
    // Falling fast, then walked by a scene: either way the flame of this frame starts over his head as he is drawn.
    Play play(TestRoom().without_floor());
    play.global.hyper = hyper_burning;
    play.global.score1 = full_meter;
    play.drop_hero_at({320, 20});
    play.run(12);
    for (const bool driven : {false, true}) {
        if (driven) {
            play.hero().take_over();
            // The fire and the motion are set after the take-over. With no gravity he moves only
            // sideways, so this pass tests x where the first one tests mainly the fall.
            play.hero().special = Special::fire;
            play.hero().gravity = 0;
            play.hero().velocity.set(-4, 0);
            play.run(1);
        }
        // A flame put where he was before the frame's move would be off by about his speed. The
        // speed has to be well above the half pixel allowed below, or the test could not tell the
        // two places apart.
        ASSERT_GT(std::abs(play.hero().velocity.x()) + play.hero().velocity.y(), 3) << driven;
        ParticleLayer& rear = play.game.particles(Layer::rear);
        rear.clear();
        play.run(1);
        PictureTracer tracer;
        rear.draw(Painter(tracer, play.game.view.corner(), {View::width, View::height}, play.game.looks));
        ASSERT_EQ(tracer.origins.size(), 1u) << driven;
        // Pictures are drawn relative to the view's corner, so his place in the room is shifted by
        // it before they are compared.
        const Point expected = play.hero().beside(0, -10) - play.game.view.corner();
        EXPECT_NEAR(tracer.origins[0].x, expected.x, 0.5) << driven;
        EXPECT_NEAR(tracer.origins[0].y, expected.y, 0.5) << driven;
    }
}

TEST(Hero, AlightWhileDrivenHeBurnsQuietlyAndTheCoinsSpringFromTheEnemy) {
    Play play(TestRoom().place<Mushroom>({200, floor_y}, {{"coins", "3"}}));
    play.run(2);
    play.global.hyper = hyper_burning;
    play.global.score1 = full_meter;
    Hero& driven = play.hero();
    driven.take_over();
    driven.special = Special::fire;
    const auto& flames = play.game.particle_layers[static_cast<int>(Layer::rear)];
    play.run(3);
    EXPECT_GT(flames.size(), 0u) << "he goes on burning";
    EXPECT_NEAR(play.global.score1, full_meter, 1e-9) << "but the meter waits for him";
    const double enemy_x = play.the(type_of<Mushroom>()).x;
    // Twelve pixels to the enemy's left he touches it in the next frame. He is also far enough
    // away for the coins to tell whose place they sprang from: within 4 pixels of the enemy can't
    // be where he stands.
    driven.move_to({enemy_x - 12, floor_y});
    play.run(1);
    ASSERT_FALSE(play.game.exists<Mushroom>());
    EXPECT_EQ(play.game.count<firedebris>(), 50);
    EXPECT_EQ(play.global.statkills, 0);
    EXPECT_EQ(play.heard(Sound::sound_burn), 0);
    ASSERT_TRUE(play.game.exists<Coin>());
    for (const Object& coin : play.game.each(type_of<Coin>())) EXPECT_NEAR(coin.x, enemy_x, 4);
}

TEST(Hero, AnEnemyThatADrivenHeroBurnsPaysOnceWhateverTheMeter) {
    // Only a burn in the fire mode spares the death its own pay; a scene's hero may be alight without it.
    for (const Hyper meter : {hyper_burning, hyper_igniting, hyper_filling}) {
        Play play(TestRoom().place<Mushroom>({200, floor_y}, {{"coins", "3"}}));
        play.run(2);
        play.global.hyper = meter;
        Hero& driven = play.hero();
        // The meter's mode and his own fire are set apart from each other, so the same burn is
        // tried with the mode burning, igniting and filling.
        driven.take_over();
        driven.special = Special::fire;
        driven.move_to({play.the(type_of<Mushroom>()).x - 12, floor_y});
        play.run(1);
        ASSERT_FALSE(play.game.exists<Mushroom>()) << meter;
        EXPECT_TRUE(play.game.exists<Coin>()) << meter;
        // A death that paid as well would have left a corpse and counted a kill, with coins of its own.
        EXPECT_EQ(play.global.statkills, 0) << meter;
        EXPECT_FALSE(play.game.exists<enemydie>()) << meter;
    }
}

TEST(Hero, BurnsOnWhenTakenOverWhileCatchingFire) {
    for (const Hyper caught_at : {hyper_triggered, hyper_igniting}) {
        Play play;
        play.global.hyper = hyper_ready;
        play.global.score1 = full_meter;
        for (int jump = 0; jump < 3; ++jump) play.tap(Key::space);
        ASSERT_TRUE(play.until([&] { return play.global.hyper == caught_at; }, {}, 20));
        // The take-over lasts one frame and comes in the middle of catching fire. Two frames after
        // he is given back the mode must have reached hyper_burning, and the last wait shows that
        // it doesn't stick there.
        play.hero().take_over();
        play.run(1);
        play.hero().give_back();
        play.run(2);
        EXPECT_EQ(play.global.hyper, hyper_burning) << caught_at;
        EXPECT_TRUE(play.until([&] { return play.global.hyper == hyper_filling; }, {}, 700)) << caught_at;
    }
}

TEST(Hero, ATakeOverInTheMiddleOfABlinkShowsHim) {
    Play play;
    play.hero().hurt();
    // The take-over has to fall on a frame in which the blink hides him. He must be visible at
    // once, before another frame runs, and the 40 frames after it show that no blink goes on.
    ASSERT_TRUE(play.until([&] { return !play.hero().visible; }, {}, 5));
    play.hero().take_over();
    EXPECT_TRUE(play.hero().visible);
    play.run(40);
    EXPECT_TRUE(play.hero().visible);
}

TEST(Hero, WalksAndJumpsByTouch) {
    Play play(TestRoom(), {.touch_screen = true});
    // One finger walks him right on the pad while the other holds the jump button, which must lift
    // him the same 60 pixels as space held down.
    play.input.fingers = {{{.down = true, .at = {200, 600}}, {.down = true, .at = {860, 600}}}};
    EXPECT_EQ(highest_rise(play, 20, {}), 60);
    play.input.fingers = {};
    play.run(5);
    EXPECT_EQ(play.hero().x, 156);
}

TEST(Window, AResizeOfEitherSideRefitsThePictureAndThePadAndDropsWhatIsHeld) {
    Play play(TestRoom(), {.touch_screen = true});
    play.run(10, Key::right);
    const double walked_to = play.hero().x;
    ASSERT_GT(walked_to, 96);

    // Only the height changes.
    play.input.display = {.size = {960, 540}, .picture_corner = {120, 0}, .picture_size = {720, 540}};
    // The key stays down across the resize but must no longer move him, so the 8 pixels allowed
    // below leave room only for coming to a stop.
    play.run(20, Key::right);
    EXPECT_EQ(play.game.picture_size, Point(720, 540));
    EXPECT_NEAR(play.hero().x, walked_to, 8) << "the key held through the resize counts no more";

    // Above the pad zone of the window before, inside the new one, right of the pad's new centre.
    play.input.fingers[0] = {.down = true, .at = {280, 340}};
    play.run(10);
    EXPECT_GT(play.hero().x, walked_to + 20);
}

TEST(Camera, FollowsTheHeroWithADeadZoneAndStaysInTheRoom) {
    Play play(TestRoom(Room::Level_practice, 1280, 480)
                  .hero_at({160, 464})
                  .without_floor()
                  .fill<block>({0, 464}, 1280)
                  .fill<block>({1264, 0}, 16, 464));
    play.run(2);
    const View& view = play.game.view;
    EXPECT_EQ(view.y, 480 - 240) << "the room's foot";
    // He starts 160 pixels from the view's left edge, so he has 20 to walk before it begins to
    // follow.
    play.run(6, Key::right);
    EXPECT_EQ(view.x, 0) << "up to 180 pixels from its left edge he walks alone";
    play.run(40, Key::right);
    EXPECT_EQ(view.x, play.hero().x - 180);
    const double turned_at = view.x;
    // Between the limits of 180 and 140 lie 40 pixels in which the view rests. These 13 frames
    // must not use them up, and the ten after them must.
    play.run(13, Key::left);
    EXPECT_EQ(view.x, turned_at) << "turning back, the view waits until he is 140 pixels from its edge";
    play.run(10, Key::left);
    EXPECT_EQ(view.x, play.hero().x - 140);
    play.run(400, Key::right);
    // The view is 320 wide, so in a room of 1280 it can go no further than 960.
    EXPECT_EQ(view.x, 1280 - 320);
}

TEST(Hero, ThePadsDownSectorLeavesHisLoadAloneDuringADialog) {
    Play play(TestRoom().place<pickup>({96, floor_y}), {.touch_screen = true});
    play.run(2);
    play.tap(Key::down);
    ASSERT_TRUE(play.hero().pickedup);
    say(play.hero(), {{.text = "Hold on to that."}});
    play.run(2);
    // Down is the press that took the load up, so one made by touch while the dialog is open must
    // not reach his hands. The load is checked from both sides, his flag and its own, because the
    // two have to agree.
    play.input.fingers[0] = {.down = true, .at = {120, 700}};
    play.run(1);
    play.input.fingers[0] = {};
    play.run(1);
    play.read_dialog();
    play.run(2);
    EXPECT_TRUE(play.hero().pickedup);
    EXPECT_TRUE(play.the<pickup>().picked);
}

TEST(Hero, WhenWhatHeCarriesIsGoneHisHandsAndHisStateAreFreeDrivenOrNot) {
    for (const bool driven : {false, true}) {
        Play play(TestRoom().place<pickup>({96, floor_y}));
        play.run(2);
        play.tap(Key::down);
        ASSERT_TRUE(play.hero().pickedup) << driven;
        if (driven) {
            play.hero().take_over();
            play.hero().carry(play.the<pickup>());  // As a dialog box gives him his load back.
            play.hero().attack = attack_duck;
            play.hero().index = Duck::down;
        }
        // The load goes without his putting it down, so he has to notice the loss himself within
        // the next frame. The driven pass starts from a duck, which must be undone too.
        play.the<pickup>().destroy();
        play.run(1);
        EXPECT_FALSE(play.hero().pickedup) << driven;
        EXPECT_EQ(play.hero().attack, attack_free) << driven;
        EXPECT_EQ(play.hero().index, Duck::going_down) << driven;
    }
}

TEST(Dialog, HoldsTheHeroThroughItsLinesAndPauses) {
    Play play;
    const dialog& box = say(play.hero(), {{.text = "One", .pause = 10}, {.text = "Two", .automatic = 20}});
    play.run(5, Key::right);
    EXPECT_TRUE(play.hero().taken_over());
    for (int press = 0; press < 10; ++press) play.tap(Key::enter);
    ASSERT_TRUE(play.game.exists<dialog>()) << "neither a pause nor an automatic line can be hurried";
    // An index of 2 with the box still open means that the second line has been reached and only
    // its automatic time is left to run.
    EXPECT_EQ(box.index, 2);
    play.run(15);
    EXPECT_TRUE(play.hero().in_control());
}

TEST(Dialog, TwoPressesOfShiftSkipACutsceneWhetherTheHeroIsFreeOrTakenOver) {
    for (const bool taken_over : {false, true}) {
        Play play(TestRoom(Room::Intro1).place<skip_cinematic>({}));
        play.run(2);
        if (taken_over) play.hero().take_over();
        const long rooms = play.game.rooms_entered();
        play.tap(Key::shift);
        // These frames give a room change time to show if one press were enough. They also mean
        // that the first press must still count 20 frames later.
        play.run(20);
        EXPECT_EQ(play.game.rooms_entered(), rooms) << "one press is not enough, though the free hero hears it too";
        play.tap(Key::shift);
        play.run(2);
        EXPECT_EQ(play.game.rooms_entered(), rooms + 1) << taken_over;
    }
}

TEST(Dialog, StandsAtTheTopOfTheViewWhenItsSpeakerHasGone) {
    Play play(TestRoom().place<Mushroom>({200, floor_y}));
    Object& speaker = play.the(type_of<Mushroom>());
    const dialog& box = say(play.hero(), {{.text = "Hello", .speaker = speaker}});
    play.run(2);
    EXPECT_LT(box.box_centre().y, speaker.y);
    speaker.destroy();
    play.run(2);
    // With no speaker to stand over, the box goes to the middle of the 320 pixel wide view, 30
    // below its top.
    EXPECT_EQ(box.box_centre(), play.game.view.at(160, 30));
}

TEST(SpecialBlocks, ASwitchWithNothingToSwitchIsStillUsedUp) {
    Play play(TestRoom().place<switchblock>({140, floor_y - 16}, {{"item", "Trapdoor"}}));
    // The block names a Trapdoor, and the room holds none. Walking into the block must remove it
    // all the same.
    play.run(30, Key::right);
    EXPECT_FALSE(play.game.exists<switchblock>());
    // Saving and then coming back from a death shows that the used block is remembered and doesn't
    // return with the room.
    play.save();
    play.die_and_return();
    play.run(2);
    EXPECT_FALSE(play.game.exists<switchblock>());
}

}  // namespace
}  // namespace acornaut
