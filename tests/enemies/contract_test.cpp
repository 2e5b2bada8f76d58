// Every enemy of every world keeps the contract that shots, captors, the burning hero and the level memory rely on.
#include "core/contracts/enemy.h"
#include "support/play.h"

namespace acornaut {

class Digger;
class LooseCoin;
class Penguin;
class Rabbit;

namespace {

/// But the penguin and the digger, which are puzzle pieces: whatever hits them stuns them into things to carry.
std::vector<TypeId> every_enemy() {
    std::vector<TypeId> found;
    for (const TypeId type : all_types()) {
        const bool piece = type == type_of<Penguin>() || type == type_of<Digger>();
        const bool kind = type->make && !type->name.empty() && type != type_of<enemy>() && type->is_a(type_of<enemy>());
        if (kind && !piece) found.push_back(type);
    }
    return found;
}

/// The enemy alone in the test room, a little ahead of the hero, after the game has been saved there.
struct Meeting {
    explicit Meeting(TypeId type) : type(type), play(TestRoom().place(type, {240, TestRoom::floor_y})) { play.save(); }

    enemy* foe() const { return play.game.first(type) ? play.game.first(type)->as<enemy>() : nullptr; }
    bool gone() const { return !play.game.first(type); }

    TypeId type;
    Play play;
};

TEST(EveryEnemy, DiesOfItsWoundsPaysOnceAndStaysBeatenAfterADeath) {
    const auto enemies = every_enemy();
    ASSERT_GT(enemies.size(), 30);
    for (const TypeId type : enemies) {
        SCOPED_TRACE(type->name);
        Meeting meeting(type);
        Play& play = meeting.play;
        enemy* foe = meeting.foe();
        ASSERT_NE(foe, nullptr);
        const bool remembered = !foe->save_id.empty(), pays = foe->coins > 0;
        foe->wound(std::max(foe->life, 10));
        play.run(3);
        if (!meeting.gone()) continue;  // It lives on by its own rule (the flower, the changing rabbit).
        EXPECT_EQ(play.global.statkills, 1);
        EXPECT_EQ(play.game.exists<LooseCoin>(), pays);

        play.run(60);
        play.save();
        play.die_and_return();
        play.run(2);
        EXPECT_EQ(meeting.gone(), remembered);
        EXPECT_EQ(play.global.statkills, 1);
    }
}

TEST(EveryEnemy, BurnsOncePayingOnceUnlessItResistsFire) {
    for (const TypeId type : every_enemy()) {
        SCOPED_TRACE(type->name);
        Meeting meeting(type);
        Play& play = meeting.play;
        enemy* foe = meeting.foe();
        ASSERT_NE(foe, nullptr);
        const bool resists = foe->resists(Harm::fire);
        play.global.hyper = hyper_burning;
        foe->burn(play.hero());
        foe = meeting.foe();
        if (foe) foe->burn(play.hero());
        play.run(3);
        EXPECT_EQ(meeting.gone(), !resists);
        EXPECT_EQ(play.global.statkills, resists ? 0 : 1);
    }
}

TEST(EveryEnemy, ACaptiveHoldsStillAndDiesOnceWhenItsCaptorLetsGo) {
    for (const TypeId type : every_enemy()) {
        SCOPED_TRACE(type->name);
        Meeting meeting(type);
        Play& play = meeting.play;
        enemy* foe = meeting.foe();
        ASSERT_NE(foe, nullptr);
        foe->capture();
        const Point held = foe->position();
        play.run(60);
        foe = meeting.foe();
        if (!foe) {
            ADD_FAILURE() << "a captive went away by itself";
            continue;
        }
        EXPECT_TRUE(foe->freeze);
        EXPECT_NEAR(foe->x, held.x, 0.01);
        EXPECT_NEAR(foe->y, held.y, 0.01);
        foe->life = 0;
        play.run(3);
        EXPECT_EQ(meeting.gone(), type != type_of<Rabbit>());  // Its life runs out, and it changes.
        EXPECT_LE(play.global.statkills, 1);
    }
}

}  // namespace
}  // namespace acornaut
