/*
 * Follows the dwarf through his round: out of the house, the charge, the spin, the throw and the
 * catch. Fight wraps a Play in a small arena and offers waits that keep the hero healthy, so a
 * test can let whole rounds pass before it steps in. Hits are made by moving the hero onto the
 * dwarf's head for one frame. The dwarf has 40 life and loses 10 each time his returning pickaxe
 * finds him ducked.
 */
#include "bosses/dwarf/dwarf.h"

#include "support/play.h"

namespace acornaut {

class Victim;

namespace {

constexpr double arena = 400, floor_y = TestRoom::floor_y;

/// An arena from x 400 to 720 with the house in its middle, and the dwarf asleep out of reach.
TestRoom forest_arena(int width = 1200) {
    // The decimal point in 40. makes the sum a double; an int would not be allowed inside the
    // braces. The move spares a copy of the room that the chain has built.
    return std::move(TestRoom(Room::Level_2c, width)
                         .hero_at({arena + 40, floor_y})
                         .place<boss_start>({arena, floor_y})
                         .place<Mushroomhouse>({arena + 220, floor_y})
                         .place<Dwarf>({width - 40., 40}));
}

struct Fight {
    explicit Fight(const TestRoom& room = forest_arena()) : play(room) {}

    Play play;
    Dwarf& dwarf() const { return play.the<Dwarf>(); }

    [[nodiscard]] bool until(const std::function<bool()>& condition, int most_frames = 1500) {
        // Health is refilled before each look at the condition, so a long wait cannot kill the
        // hero. Frames run directly through play do not refill it.
        return play.until([&] { return play.global.health = normal_health, condition(); }, {}, most_frames);
    }
    [[nodiscard]] bool until_action(Dwarf::Action action) {
        return until([&] { return dwarf().action == action; });
    }
    /// Comes down on his head, and then steps back to where he stood.
    void stomp() {
        const Point stood = play.hero().position();
        play.hero().move_to({dwarf().x, dwarf().box().top - 1});
        play.hero().velocity.set(0, 3);
        play.hero().pos = Pos::air;
        // A single frame lets the stomp land. The hero then goes back, so that no further touch
        // follows from his standing on the dwarf.
        play.run(1);
        play.hero().move_to(stood);
        play.hero().velocity.stop();
    }
    /// Stomps him just before his pickaxe comes back.
    void stomp_as_it_returns() {
        ASSERT_TRUE(until([&] {
            const Pickaxe* pick = play.game.first<Pickaxe>();
            // Once its turning timer has run out, the pickaxe is on its way back. Within 150
            // pixels there is little time left, so the dwarf is still down when it arrives.
            return dwarf().action == Dwarf::Action::throw_ && pick && !pick->running(Pickaxe::turns) &&
                   distance_between(pick->position(), dwarf().position()) < 150;
        }));
        stomp();
        ASSERT_EQ(dwarf().action, Dwarf::Action::hit);
    }
};

TEST(Dwarf, ComesOutOfHisHouseAndIsBeatenOnlyByHisOwnPickaxeWhileHeDucks) {
    Fight fight;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::appear2));
    EXPECT_EQ(fight.dwarf().x, arena + 220);
    EXPECT_EQ(fight.play.the<Mushroomhouse>().sindex, 6);

    ASSERT_TRUE(fight.until_action(Dwarf::Action::throw_));
    ASSERT_TRUE(fight.until_action(Dwarf::Action::catch_)) << "unstomped, he catches it";
    EXPECT_EQ(fight.dwarf().life, 40);
    EXPECT_FALSE(fight.play.game.exists<Pickaxe>());

    // Four returns take 40 down to 30, 20, 10 and 0. Action::hit is only the duck after a stomp;
    // Action::hit2 shows that the pickaxe struck, and only then is a life gone.
    for (int life = 30; life >= 0; life -= 10) {
        fight.stomp_as_it_returns();
        ASSERT_TRUE(fight.until_action(Dwarf::Action::hit2));
        EXPECT_EQ(fight.dwarf().life, life);
    }
    EXPECT_TRUE(fight.until([&] { return fight.play.game.exists<Victim>(); }));
}

TEST(Dwarf, AStompWhileHeChargesOrSpinsHurtsTheHero) {
    Fight fight;
    for (const Dwarf::Action busy : {Dwarf::Action::walk, Dwarf::Action::spin}) {
        ASSERT_TRUE(fight.until_action(busy));
        // Clears the mark of an earlier hit, which could otherwise shield him in the second round.
        fight.play.hero().hit = false;
        fight.stomp();
        // The loss is visible because stomp() runs its frame without the refill.
        EXPECT_EQ(fight.play.global.health, normal_health - 10);
        EXPECT_EQ(fight.dwarf().action, busy);
    }
}

TEST(Dwarf, StandsUpAgainFortyFramesAfterTheLastStomp) {
    Fight fight;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::throw_));
    fight.play.run(10);
    fight.stomp();
    fight.play.run(30);
    fight.stomp();
    // With the frame inside stomp() this makes 40 since the second stomp, and he is still down.
    // Counted from the first, he would have risen long before; two frames more and he is up.
    fight.play.run(39);
    EXPECT_EQ(fight.dwarf().action, Dwarf::Action::hit);
    fight.play.run(2);
    EXPECT_EQ(fight.dwarf().action, Dwarf::Action::throw_);
    EXPECT_TRUE(fight.until_action(Dwarf::Action::catch_));
}

TEST(Dwarf, CatchesAPickaxeThrownStraightUp) {
    Fight fight;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::spin));
    ASSERT_TRUE(fight.until([&] { return fight.play.the<Dwarf>().frames_left(Dwarf::stops) == 1; }));
    // Waiting for the last frame of the spin means he will hardly move before he throws. The hero
    // hangs frozen right above him, so the aim is straight up and the pickaxe must come back down
    // the same line.
    fight.play.hero().freeze();
    fight.play.hero().move_to({fight.dwarf().x, floor_y - 120});
    ASSERT_TRUE(fight.until_action(Dwarf::Action::throw_));
    EXPECT_EQ(fight.play.the<Pickaxe>().velocity.direction(), heading::up);
    EXPECT_TRUE(fight.until_action(Dwarf::Action::catch_));
}

TEST(Dwarf, IsFasterFromHalfHisLife) {
    Fight fight;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::appear2));
    // Half of his 40, set before the first charge so that the whole round is run at the faster
    // pace.
    fight.dwarf().life = 20;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::walk));
    EXPECT_EQ(std::abs(fight.dwarf().velocity.x()), 4);
    ASSERT_TRUE(fight.until_action(Dwarf::Action::spin));
    EXPECT_EQ(fight.dwarf().frames_left(Dwarf::stops), 150);
    // Still inside the 150 frames of the spin, late enough for him to have picked up speed.
    fight.play.run(100);
    EXPECT_TRUE(about(fight.dwarf().velocity.speed(), 4));
    ASSERT_TRUE(fight.until_action(Dwarf::Action::throw_));
    EXPECT_EQ(fight.play.the<Pickaxe>().velocity.speed(), 11);
    EXPECT_EQ(fight.play.the<Pickaxe>().frames_left(Pickaxe::turns), 50);
}

TEST(Dwarf, AnArenaWallTurnsHimInwardOnly) {
    Fight fight;
    ASSERT_TRUE(fight.until_action(Dwarf::Action::walk));
    const boss_start& start = fight.play.the<boss_start>();
    Dwarf& dwarf = fight.dwarf();
    // The places are 5 pixels inside the walls at 400 and 720. Moving outward he turns, -3 to 3 at
    // the left; moving inward he must keep his direction, or he would be caught jittering at the
    // wall.
    for (const auto& [place, speed, turned] :
         {std::tuple{arena + 5, -3., 3.}, {arena + 5, 3., 3.}, {arena + 315, 3., -3.}, {arena + 315, -3., -3.}}) {
        // Ends the pause after a turn, so that one case cannot hold back the next.
        dwarf.cancel(Dwarf::turn_cools);
        dwarf.move_to({place, floor_y});
        dwarf.velocity.set(speed, 0);
        fight.play.run(1);
        EXPECT_EQ(dwarf.velocity.x(), turned) << "at " << place - start.x << " moving " << speed;
    }
}

TEST(Dwarf, TheTopRightCornerLeavesForTheClearingWithAnEmptyMemory) {
    Fight fight(forest_arena(3500));
    fight.play.global.save.add("remembered");
    // Gives the room a count that could be added to the total, so the unchanged total below means
    // something.
    fight.play.game.controller().enemycount = 5;
    const int enemies_before = fight.play.global.totenemies;
    fight.play.drop_hero_at({3390, 12});
    fight.play.run(2);
    EXPECT_EQ(fight.play.game.room(), Room::Level_2cs1);
    EXPECT_FALSE(fight.play.global.save.holds("remembered"));
    EXPECT_EQ(fight.play.global.totenemies, enemies_before);
}

}  // namespace
}  // namespace acornaut
