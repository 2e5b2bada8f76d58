#include "bosses/witch/witch.h"

#include "support/play.h"

namespace acornaut {
namespace {

/// Plays her fight in her own room, with the hero kept alive under the arena's middle.
struct WitchFight {
    WitchFight() : play(Room::Level_4g) {
        play.drop_hero_at({1000, 200});
        play.run(30);
    }

    Play play;
    Witch& witch() const { return play.the<Witch>(); }

    [[nodiscard]] bool until_stage(Witch::Stage stage, int most_frames = 3000) {
        return play.talk_until([&] { return witch().stage == stage; }, most_frames);
    }
};

TEST(Witch, HerChargedWandGlowsOnAfterTheStoneHasFlattenedHer) {
    WitchFight fight;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::hovering_in));
    fight.witch().life = 1;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::flattened));
    ASSERT_EQ(fight.witch().life, 0);
    ParticleLayer& front = fight.play.game.particles(Layer::front);
    fight.play.run(60);
    front.clear();
    fight.play.run(1);
    EXPECT_GT(front.size(), 0u);
}

}  // namespace
}  // namespace acornaut
