#include "support/play.h"

namespace acornaut {
namespace {

/// Holds right, and jumps at the brink of each gap.
void skate_until(Play& play, Room goal) {
    for (int frame = 0; frame < 2400 && play.game.room() != goal; ++frame) {
        const Hero& hero = play.hero();
        ASSERT_FALSE(hero.dead()) << "at x " << hero.x;
        if (goal == Room::Level_5boss) {
            ASSERT_LT(hero.x, 4560) << "the wreck fell too far behind to toss him";
        }
        const Box ahead = Box::between(hero.beside(12, 1), hero.beside(12, 64));
        const bool brink = hero.grounded() && !play.game.in_box<block>(ahead) && !play.game.in_box<owblock>(ahead);
        const bool jump = brink || (!hero.grounded() && hero.velocity.y() < 0);
        play.run(1, jump ? KeySet{Key::right, Key::space} : KeySet{Key::right});
    }
    EXPECT_EQ(play.game.room(), goal);
}

TEST(Mountains, EachSlopeOfTheChaseLeadsToTheNext) {
    for (const auto& [from, to] : {std::pair{Room::Level_5e, Room::Level_5f},
                                   {Room::Level_5f, Room::Level_5g},
                                   {Room::Level_5g, Room::Level_5boss}}) {
        Play play(from);
        skate_until(play, to);
    }
}

TEST(Mountains, TheSpeedersLaserHitsAHeroWhoStandsStill) {
    Play play(Room::Level_5f);
    play.run(250, KeySet{});
    EXPECT_LE(play.game.global.health, 20) << "three volleys or more find a hero who waits for them";
}

TEST(Mountains, TalkingScenesPlayToTheirEnds) {
    for (const auto& [from, to] : {std::pair{Room::Level_5d, Room::Level_5e}, {Room::Level_5tk, Room::Level_5boss}}) {
        Play play(from);
        if (from == Room::Level_5d) play.drop_hero_at({1412, 230});
        for (int taps = 0; taps < 2000 && play.game.room() == from; ++taps) play.tap(Key::space);
        EXPECT_EQ(play.game.room(), to);
    }
}

}  // namespace
}  // namespace acornaut
