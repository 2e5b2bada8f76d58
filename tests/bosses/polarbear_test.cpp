/*
 * Fights the polar bear around his jukebox: while it plays he throws stomps off, and once it is
 * broken he is stunned and can be hurt. The tests reach the stun by two ways, by stomping the
 * jukebox as a player would, or by setting it inactive and calling stop_dancing, and a frame must
 * then pass before he is stunned. The beams and the false light are checked on their own.
 */
#include "bosses/polarbear/polarbear.h"

#include "bosses/polarbear/beam.h"
#include "bosses/polarbear/jukebox.h"
#include "sprites/core/blocks.h"
#include "support/play.h"

namespace acornaut {
namespace {

void drop_on(Play& play, const Object& thing) {
    // Measured from the top of the box, so the same drop works on the bear and on the jukebox. At
    // 4 a frame, 14 frames are ample to cover the gap of 6.
    play.hero().move_to({thing.x, thing.box().top - 6});
    play.hero().velocity.set(0, 4);
    play.hero().pos = Pos::air;
    play.run(14);
}

TEST(PolarBear, IsHurtOnlyWhileHisJukeboxIsBrokenAndHisFallOpensTheWayOut) {
    Play play(Room::Level_5boss);
    const auto keep_alive_until = [&](auto condition) {
        return play.until([&] { return play.global.health = normal_health, condition(); }, {}, 6000);
    };
    Polarbear& bear = play.the<Polarbear>();
    Jukebox& jukebox = play.the<Jukebox>();
    play.run(130);
    drop_on(play, bear);
    EXPECT_EQ(bear.life, 4);

    for (int life = 4; life > 0; --life) {
        // One drop need not break the jukebox, so this repeats until the bear is stunned, each
        // time waiting for it to show.
        for (int tries = 0; tries < 40 && !bear.stunned(); ++tries) {
            ASSERT_TRUE(keep_alive_until([&] { return jukebox.visible; }));
            drop_on(play, jukebox);
        }
        ASSERT_TRUE(bear.stunned());
        // The frames after the drop on the jukebox may already have carried the hero onto the
        // bear. Another stomp is due only if the life is still there.
        if (bear.life == life) drop_on(play, bear);
        ASSERT_EQ(bear.life, life - 1);
        if (life > 1) play.run(85);
    }
    // Asks the game, because the reference to the bear is of no use once he is gone.
    ASSERT_TRUE(keep_alive_until([&] { return !play.game.exists<Polarbear>(); }));
    EXPECT_FALSE(play.game.at_point<block>({312, 70}));

    for (int taps = 0; taps < 2000 && !play.hero().in_control(); ++taps) play.tap(Key::space);
    ASSERT_TRUE(play.hero().in_control());
    play.drop_hero_at({500, 60});
    play.run(60);
    EXPECT_TRUE(play.until([&] { return play.hero().x > 660 && play.hero().y > 200; }, Key::right));
}

TEST(PolarBear, ThrowsOffAStompWhileHeDancesAndShakesOffAStunThatNobodyUses) {
    Play play(Room::Level_5boss);
    Polarbear& bear = play.the<Polarbear>();
    Jukebox& jukebox = play.the<Jukebox>();
    ASSERT_TRUE(play.until([&] { return bear.sprite != Sprite::s_blank && bear.box().height() > 0; }, {}, 400));
    // A little to the right of his middle, so that the throw has a definite side to go to.
    play.hero().move_to({bear.x + 4, bear.box().top - 6});
    play.hero().velocity.set(0, 4);
    play.hero().pos = Pos::air;
    ASSERT_TRUE(play.until([&] { return play.hero().attack == attack_launched; }, {}, 5));
    EXPECT_GT(play.hero().velocity.x(), 0);
    EXPECT_LT(play.hero().velocity.y(), 0);
    EXPECT_EQ(play.global.health, normal_health);
    EXPECT_EQ(bear.life, 4);

    // Sends the hero to the far side of the hall, where he cannot touch the bear and disturb the
    // count of the stun.
    play.drop_hero_at({bear.x < 160 ? 290. : 30., 200});
    bear.stop_dancing();
    play.run(1);
    ASSERT_TRUE(bear.stunned());
    jukebox.active = 0;
    // The stun lasts 100 frames: still on after 99, over with the next, and the jukebox is then
    // back in play.
    play.run(99);
    EXPECT_TRUE(bear.stunned());
    play.run(1);
    EXPECT_FALSE(bear.stunned());
    EXPECT_EQ(bear.life, 4);
    EXPECT_EQ(jukebox.active, 1);
}

TEST(PolarBear, HisBeamsLoopTheirWayAcrossTheHallFacingAsHeDid) {
    for (const int side : {-1, 1}) {
        Play play(TestRoom(Room::Level_5boss).hero_at({20, 100}));
        auto& beam = play.game.create<pb_beam>({160, 150});
        beam.fly(side, 1.5);
        play.run(18);
        // Multiplying by the side makes progress positive both ways, so one bound serves for left
        // and right.
        EXPECT_GT((beam.x - 160) * side, 60) << side;
        EXPECT_LT(std::abs(beam.y - 150), 40) << side;
        EXPECT_EQ(beam.scale_x, -side);
    }
}

TEST(PolarBear, AFalseLightStaysOnThroughAStunThatBeginsDuringIt) {
    Play play(Room::Level_5boss);
    Polarbear& bear = play.the<Polarbear>();
    Jukebox& jukebox = play.the<Jukebox>();
    bear.life = 2;
    // The bear is not to be seen, yet there is light at his place.
    const auto false_light = [&] { return bear.sprite == Sprite::s_blank && bear.lights(bear.x); };
    ASSERT_TRUE(play.until([&] { return play.global.health = normal_health, false_light(); }, {}, 6000));
    jukebox.active = 0;
    bear.stop_dancing();
    play.run(1);
    ASSERT_TRUE(bear.stunned());
    // Lets the whole stun pass, so the light is checked after it and not only during it.
    play.run(100);
    ASSERT_EQ(bear.action, Polarbear::Action::none);
    EXPECT_TRUE(false_light());
}

}  // namespace
}  // namespace acornaut
