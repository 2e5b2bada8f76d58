/*
 * Plays the end of the witch's fight and checks what the player then sees and hears: the glow on
 * the front particle layer, her cry, and her ride out of the view. Each test waits for hovering_in
 * before it sets her life to 1, and then waits for the later stage it is about, so the stages are
 * reached by play and not written into her. The waits have a frame limit, and one that runs out
 * ends the test.
 */
#include "bosses/witch/witch.h"

#include "enemies/fields/frog.h"
#include "support/play.h"

namespace acornaut {

class Broom;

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
    // Emptied one frame before the count, the layer holds only what is added in that frame, so
    // particles left from the fight can't pass for the glow.
    front.clear();
    fight.play.run(1);
    EXPECT_GT(front.size(), 0u);
}

TEST(Witch, HerWandStopsGlowingOnceSheHasTurnedIntoAFrog) {
    WitchFight fight;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::hovering_in));
    fight.witch().life = 1;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::frog, 4000));
    ParticleLayer& front = fight.play.game.particles(Layer::front);
    fight.play.run(5);
    front.clear();
    fight.play.run(1);
    EXPECT_EQ(front.size(), 0u) << "a glow hangs over the roof where she was";
}

TEST(Witch, AsAFrogSheCriesWithHerOwnVoiceAndDoesNotCroakAsSheLeaps) {
    WitchFight fight;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::hovering_in));
    fight.witch().life = 1;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::frog, 4000));
    const int croaks = fight.play.heard(Sound::sound_frog), cries = fight.play.heard(Sound::sound_witch);
    ASSERT_TRUE(fight.until_stage(Witch::Stage::frog_leaves, 100));
    EXPECT_EQ(fight.play.heard(Sound::sound_witch), cries + 1);
    EXPECT_EQ(fight.play.heard(Sound::sound_frog), croaks);
}

TEST(Witch, AsAFrogSheRidesOffOnHerBroomInsteadOfVanishingOnTheRoof) {
    WitchFight fight;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::hovering_in));
    fight.witch().life = 1;
    ASSERT_TRUE(fight.until_stage(Witch::Stage::frog_leaves, 4000));
    Play& play = fight.play;
    Box last;
    bool seated = false;  // on the broom's top, in the last frame that she was seen
    // A null from first ends the loop once she is gone. Both values are taken before the frame is
    // run, so they keep her last frame, which the checks below judge.
    for (int frames = 0; const Object* frog = play.game.first(type_of<Frog>()); ++frames) {
        ASSERT_LT(frames, 200);
        last = frog->box();
        const Object* broom = play.game.first(type_of<Broom>());
        seated = broom && frog->y == broom->box().top;
        play.run(1);
    }
    EXPECT_TRUE(seated);
    EXPECT_LT(last.right, play.game.view.x) << "the frog vanished in sight";
}

}  // namespace
}  // namespace acornaut
