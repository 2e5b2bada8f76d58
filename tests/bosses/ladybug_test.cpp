/*
 * Stomps on the ladybug from both sides of her centre and checks that only the head counts, then
 * checks the hint about the full meter. Each stomp looks her up again and refills the hero's
 * health, so one blow does not spoil the next.
 */
#include "bosses/boss.h"
#include "support/play.h"

namespace acornaut {

class Ladybug;
class Victim;
class messenger;

namespace {

TEST(Ladybug, ShrugsOffStompsOnHerShellAndFallsToFourOnHerHead) {
    Play play(TestRoom(Room::Level_1d).place<boss_start>({0, 208}).place<Ladybug>({360, 208}));
    const auto stomp = [&](double ahead_of_her) {
        const boss& queen = play.the<boss>();
        play.global.health = normal_health;
        // Multiplied by her facing, so a positive distance is towards her head whichever way she
        // looks: 20 hits the head, -12 the shell.
        play.drop_hero_at({queen.x + queen.facing() * ahead_of_her, queen.box().top - 1});
        play.run(2);
    };
    play.run(110);
    stomp(-12);
    EXPECT_EQ(play.the<boss>().life, 4);

    for (int life = 3; life >= 0; --life) {
        stomp(20);
        ASSERT_EQ(play.the<boss>().life, life);
        play.run(105);
    }
    EXPECT_TRUE(play.until([&] { return play.game.exists<Victim>(); }));
}

TEST(Ladybug, TellsAHeroWithAFullMeterHowToUseItEvenBeforeSheWakes) {
    Play play(TestRoom(Room::Level_1d).hero_at({40, 208}).place<boss_start>({200, 208}).place<Ladybug>({300, 208}));
    play.run(5);
    EXPECT_FALSE(play.game.exists<messenger>());
    play.global.hyper = hyper_ready;
    play.run(5);
    EXPECT_TRUE(play.game.exists<messenger>());
    // The hero at 40 has not reached the arena at 200, so the hint cannot come from the fight.
    EXPECT_EQ(play.the<boss_start>().action, boss_start::Action::none);
}

}  // namespace
}  // namespace acornaut
