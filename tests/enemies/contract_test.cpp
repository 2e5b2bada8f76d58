// Every enemy of every world keeps the contract that shots, captors, the burning hero and the level memory rely on.
#include <functional>

#include "core/contracts/enemy.h"
#include "core/terrain/blocks.h"
#include "support/play.h"

namespace acornaut {

class Bat;
class Digger;
class Eikeltje;
class Hapbloem;
class Icecrystal;
class Licker;
class LooseCoin;
class Penguin;
class Pumpkin;
class PumpkinTop;
class Rabbit;
class Raven;
class Roller;
class Santa_present;
class Skullbone;
class Spikefrog;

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

bool one_of(TypeId type, std::initializer_list<TypeId> types) { return std::ranges::find(types, type) != types.end(); }

/// The enemy alone in the test room, a little ahead of the hero, after the game has been saved there. Those that
/// cling to the ceiling hang under a ledge.
TestRoom lair(TypeId type) {
    if (!one_of(type, {type_of<Bat>(), type_of<Licker>()})) return TestRoom().place(type, {240, TestRoom::floor_y});
    const double hangs = type == type_of<Bat>() ? 14 : 0;  // Its feet are on the ceiling, and it hangs below them.
    return TestRoom().fill<block>({192, 84}, 96).place(type, {240, 100 + hangs});
}

struct Meeting {
    explicit Meeting(TypeId type) : type(type), play(lair(type)) {
        play.save();
        placed = foe()->position();
    }

    enemy* foe() const { return play.game.first(type) ? play.game.first(type)->as<enemy>() : nullptr; }
    bool gone() const { return !play.game.first(type); }

    TypeId type;
    Play play;
    Point placed;
};

/// Meets each enemy afresh, and hands it to `test`.
void meet_every_enemy(const std::function<void(Meeting&, enemy&)>& test) {
    const auto enemies = every_enemy();
    ASSERT_GT(enemies.size(), 30);
    for (const TypeId type : enemies) {
        SCOPED_TRACE(type->name);
        Meeting meeting(type);
        enemy* foe = meeting.foe();
        ASSERT_NE(foe, nullptr);
        test(meeting, *foe);
    }
}

/// Puts the hero, falling, with his feet just inside the top of the enemy, or standing in its middle, for one frame.
void meet(Play& play, const enemy& foe, bool from_above, bool deep = false) {
    Hero& hero = play.hero();
    if (from_above) {
        hero.move_to({foe.x, deep ? foe.box().centre().y : foe.box().top - 4.0});
        hero.pos = Pos::air;
        hero.velocity.set(0, 5);
    } else {
        hero.move_to({foe.x, std::min<double>(foe.box().bottom, TestRoom::floor_y)});
        hero.pos = Pos::ground;
        hero.velocity.stop();
    }
    play.run(1);
}

TEST(EveryEnemy, IsStompedOrHurtsTheHeroByItsOwnRule) {
    for (const TypeId type : every_enemy()) {
        SCOPED_TRACE(type->name);
        const bool unstompable =
            one_of(type, {type_of<Hapbloem>(), type_of<Licker>(), type_of<Spikefrog>(), type_of<Icecrystal>()});
        const bool undented = one_of(type, {type_of<Roller>(), type_of<Pumpkin>(), type_of<Rabbit>()});
        {
            Meeting meeting(type);
            if (one_of(type, {type_of<Raven>(), type_of<Bat>()})) {  // Woken by the hero, it is on the wing.
                meeting.play.hero().x = meeting.foe()->x - 40;
                meeting.play.run(35);
            }
            const int life = meeting.foe()->life;
            meet(meeting.play, *meeting.foe(), true, unstompable);
            const Hero& hero = meeting.play.hero();
            EXPECT_EQ(hero.velocity.y() < 0, !unstompable);
            EXPECT_EQ(meeting.play.global.health, unstompable ? 50 : 60);
            const int left = meeting.gone() ? 0 : meeting.foe()->life;
            EXPECT_EQ(left, unstompable || undented ? life : life - 10);
        }
        {
            Meeting meeting(type);
            meet(meeting.play, *meeting.foe(), false);
            meeting.play.run(15);  // Only once, for he blinks.
            EXPECT_EQ(meeting.play.global.health, type == type_of<Rabbit>() ? 60 : 50);
        }
    }
}

TEST(EveryEnemy, AnAcornWoundsItUnlessItResistsAcorns) {
    meet_every_enemy([](Meeting& meeting, enemy& foe) {
        const int life = foe.life;
        const bool resists = foe.resists(Harm::acorn);
        meeting.play.hero().create(type_of<Eikeltje>(), foe.box().centre()).velocity.stop();
        meeting.play.run(1);
        EXPECT_FALSE(meeting.play.game.exists<Eikeltje>());  // Spent, or glanced off.
        const int left = meeting.gone() ? 0 : meeting.foe()->life;
        EXPECT_EQ(left, resists ? life : life - 10);
    });
}

TEST(EveryEnemy, ComesBackWhereItWasPlacedAfterADeathUnlessBeaten) {
    meet_every_enemy([](Meeting& meeting, enemy& foe) {
        const bool remembered = !foe.save_id.empty();
        meeting.play.run(60);
        meeting.play.die_and_return();
        ASSERT_FALSE(meeting.gone());
        EXPECT_LT(std::abs(meeting.foe()->x - meeting.placed.x), 8);
        EXPECT_EQ(meeting.play.game.controller().enemycount, remembered ? 1 : 0);
    });
}

TEST(EveryEnemy, DiesOfItsWoundsPaysOnceAndStaysBeatenAfterADeath) {
    meet_every_enemy([](Meeting& meeting, enemy& foe) {
        Play& play = meeting.play;
        const bool remembered = !foe.save_id.empty(), pays = foe.coins > 0;
        foe.wound(std::max(foe.life, 10));
        play.run(3);
        if (!meeting.gone()) return;  // It lives on by its own rule (the flower, the changing rabbit).
        EXPECT_EQ(play.global.statkills, 1);
        EXPECT_EQ(play.game.exists<LooseCoin>(), pays);

        play.run(60);
        play.save();
        play.die_and_return();
        play.run(2);
        EXPECT_EQ(meeting.gone(), remembered);
        EXPECT_EQ(play.global.statkills, 1);
    });
}

TEST(EveryEnemy, BurnsOncePayingOnceUnlessItResistsFire) {
    meet_every_enemy([](Meeting& meeting, enemy& foe) {
        Play& play = meeting.play;
        const bool resists = foe.resists(Harm::fire);
        play.global.hyper = hyper_burning;
        foe.burn(play.hero());
        if (enemy* still = meeting.foe()) still->burn(play.hero());
        play.run(3);
        EXPECT_EQ(meeting.gone(), !resists);
        EXPECT_EQ(play.global.statkills, resists ? 0 : 1);
    });
}

TEST(EveryEnemy, ACaptiveHoldsStillAndDiesOnceWhenItsCaptorLetsGo) {
    meet_every_enemy([](Meeting& meeting, enemy& foe) {
        Play& play = meeting.play;
        foe.capture();
        const Point held = foe.position();
        play.run(60);
        enemy* captive = meeting.foe();
        ASSERT_NE(captive, nullptr) << "a captive went away by itself";
        EXPECT_TRUE(captive->freeze);
        EXPECT_NEAR(captive->x, held.x, 0.01);
        EXPECT_NEAR(captive->y, held.y, 0.01);
        captive->life = 0;
        play.run(3);
        EXPECT_EQ(meeting.gone(), meeting.type != type_of<Rabbit>());  // Its life runs out, and it changes.
        EXPECT_LE(play.global.statkills, 1);
    });
}

TEST(ThrownThings, AreGoneOnceBelowTheRoomButComeBackDownFromAboveIt) {
    for (const TypeId type : {type_of<Skullbone>(), type_of<PumpkinTop>(), type_of<Santa_present>()}) {
        SCOPED_TRACE(type->name);
        Play play(TestRoom().without_floor());
        play.hero().create(type, {300, -30}).velocity.set(0, -2);
        play.hero().create(type, {300, 300}).velocity.set(0, 2);
        play.run(3);
        int above = 0, below = 0;
        for (const Object& thing : play.game.each(type)) (thing.y < 0 ? above : below) += 1;
        EXPECT_EQ(above, 1);
        EXPECT_EQ(below, 0);
    }
}

}  // namespace
}  // namespace acornaut
