#include "bosses/polarbear/polarbear.h"

#include "bosses/polarbear/jukebox.h"
#include "support/play.h"

namespace acornaut {
namespace {

void drop_on(Play& play, const Object& thing) {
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
        for (int tries = 0; tries < 40 && !bear.stunned(); ++tries) {
            ASSERT_TRUE(keep_alive_until([&] { return jukebox.visible; }));
            drop_on(play, jukebox);
        }
        ASSERT_TRUE(bear.stunned());
        if (bear.life == life) drop_on(play, bear);
        ASSERT_EQ(bear.life, life - 1);
        if (life > 1) play.run(85);
    }
    ASSERT_TRUE(keep_alive_until([&] { return !play.game.exists<Polarbear>(); }));
    EXPECT_FALSE(play.game.at_point<block>({312, 70}));

    for (int taps = 0; taps < 2000 && !play.hero().in_control(); ++taps) play.tap(Key::space);
    ASSERT_TRUE(play.hero().in_control());
    play.drop_hero_at({500, 60});
    play.run(60);
    EXPECT_TRUE(play.until([&] { return play.hero().x > 660 && play.hero().y > 200; }, Key::right));
}

}  // namespace
}  // namespace acornaut
