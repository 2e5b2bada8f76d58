// Every weapon, fired by the hero with the fire key, at an enemy that it can hurt and at one that is immune to it.
#include "core/contracts/enemy.h"
#include "items/services.h"
#include "items/weapons/fireball.h"
#include "support/play.h"

namespace acornaut {

class Bubble;
class Coin;
class Icecrystal;
class Mushroom;
class Orb2;
class Penguin;
class Rocket;
class Spike;
class Spikey;
class Trap;
class enemydie;
class Spikefrog;

namespace {

struct Shot {
    Kind weapon;
    std::optional<Harm> resisted_by;  ///< None: nothing is immune to it.
    Kind item = Kind::none;           ///< Running while it is fired.
};

const Shot shots[]{
    {Kind::acorns, Harm::acorn},    {Kind::thunder, Harm::thunder},
    {Kind::bomb, Harm::explosion},  {Kind::dog, Harm::dog},
    {Kind::bubble, Harm::bubble},   {Kind::icebeam, Harm::ice},
    {Kind::rocket, Harm::rocket},   {Kind::dart, Harm::dart},
    {Kind::trap, Harm::trap},       {Kind::spike, Harm::spike},
    {Kind::magicbeam, Harm::magic}, {Kind::zap, Harm::zap},
    {Kind::force_cannon, {}},       {Kind::acorns, Harm::fireball, Kind::fireballs},
};

/// A mushroom ahead of the hero, who fires once at it.
struct Range {
    Range(const Shot& shot, Resistances res) : play(TestRoom().place<Mushroom>({200, TestRoom::floor_y})) {
        play.global.weapons[0] = {shot.weapon, 3};
        play.global.gun = 0;
        play.global.items[0] = shot.item;
        if (shot.item != Kind::none) Item_use(play.game, 0);
        target().res = res;
        play.run(1);
        play.tap(Key::shift);
        play.run(5);
    }
    enemy* foe() const {
        Object* found = play.game.first(type_of<Mushroom>());
        return found ? found->as<enemy>() : nullptr;
    }
    enemy& target() const { return *foe(); }
    /// Gone, captured or wounded.
    bool harmed() const { return !foe() || foe()->freeze || foe()->life < 10; }

    Play play;
};

TEST(Weapons, EachHarmsAnEnemyAndSparesOneImmuneToIt) {
    for (const Shot& shot : shots) {
        SCOPED_TRACE(static_cast<int>(shot.weapon));
        SCOPED_TRACE(static_cast<int>(shot.item));
        {
            Range range(shot, {});
            EXPECT_EQ(range.play.global.weapon().ammunition, shot.item == Kind::none ? 2 : 3);
            EXPECT_TRUE(range.play.until([&] { return range.harmed(); }, {}, 150));
        }
        if (!shot.resisted_by) {
            Range range(shot, {Harm::acorn, Harm::thunder, Harm::explosion, Harm::dog, Harm::bubble, Harm::ice,
                               Harm::rocket, Harm::dart, Harm::trap, Harm::spike, Harm::magic, Harm::zap});
            EXPECT_TRUE(range.play.until([&] { return range.harmed(); }, {}, 150));
            continue;
        }
        Range range(shot, {*shot.resisted_by});
        range.play.run(150);
        EXPECT_FALSE(range.harmed());
    }
}

/// The penguin is the ice machine's to remember, and the spiny frog of the bog comes back whenever its room does.
TEST(Weapons, ThoseThatEatOrRemoveRememberNothingForAPenguinOrAFrogOfTheBog) {
    for (const TypeId quarry : {type_of<Penguin>(), type_of<Spikefrog>()}) {
        for (const Kind weapon : {Kind::dog, Kind::force_cannon, Kind::magicbeam, Kind::vortex}) {
            SCOPED_TRACE(quarry->name);
            SCOPED_TRACE(static_cast<int>(weapon));
            Play play(TestRoom().place(quarry, {180, TestRoom::floor_y}));
            if (is_weapon(weapon)) {
                play.global.weapons[0] = {weapon, 3};
                play.tap(Key::shift);
            } else {
                play.global.items[0] = weapon;
                ASSERT_TRUE(Item_use(play.game, 0));
            }
            play.run(200);
            EXPECT_TRUE(play.global.save.entries().empty());
            if (quarry == type_of<Penguin>()) {
                EXPECT_EQ(play.global.statkills, 0);
            }
        }
    }
}

/// What the first blow of each takes from a foe with life to spare; the blink keeps off a second one for a while.
TEST(Weapons, EachTakesItsOwnShareOfLife) {
    const std::pair<Shot, int> blows[]{{{Kind::acorns}, 10}, {{Kind::thunder}, 20},
                                       {{Kind::bomb}, 30},   {{Kind::dog}, 10},
                                       {{Kind::rocket}, 20}, {{Kind::dart}, 10},
                                       {{Kind::spike}, 10},  {{Kind::zap}, 20},
                                       {{Kind::trap}, 10},   {{Kind::acorns, {}, Kind::fireballs}, 20}};
    for (const auto& [shot, damage] : blows) {
        SCOPED_TRACE(static_cast<int>(shot.weapon));
        Range range(shot, {});
        range.target().life = 100;
        ASSERT_TRUE(range.play.until([&] { return range.target().life < 100; }, {}, 150));
        EXPECT_EQ(range.target().life, 100 - damage);
    }
}

/// Fired along a row of strong mushrooms: a zap hurts each in turn, the others spend themselves on the first.
TEST(Weapons, OnlyTheZapGoesThroughARow) {
    const std::pair<Kind, std::array<int, 3>> cases[]{
        {Kind::zap, {80, 80, 80}}, {Kind::thunder, {80, 100, 100}}, {Kind::acorns, {90, 100, 100}}};
    for (const auto& [weapon, lives] : cases) {
        SCOPED_TRACE(static_cast<int>(weapon));
        TestRoom room;
        for (const double x : {200, 260, 320}) room.place<Mushroom>({x, TestRoom::floor_y});
        Play play(room);
        for (enemy& foe : play.game.each<enemy>()) foe.life = 100;
        play.global.weapons[0] = {weapon, 3};
        play.global.gun = 0;
        play.tap(Key::shift);
        play.run(40);
        std::vector<int> left;
        for (const enemy& foe : play.game.each<enemy>()) left.push_back(foe.life);
        EXPECT_EQ(left, std::vector<int>(lives.begin(), lives.end()));
    }
}

/// A weak foe is swallowed: the kill counts at once, no corpse is left, and its coins come when the dog has eaten.
TEST(Walkers, ADogPaysForWhatItSwallowsWhenItHasEaten) {
    Range range({Kind::dog}, {});
    range.target().coins = 3;
    ASSERT_TRUE(range.play.until([&] { return !range.foe(); }, {}, 150));
    EXPECT_EQ(range.play.global.statkills, 1);
    EXPECT_EQ(range.play.global.save.entries().size(), 1);
    EXPECT_FALSE(range.play.game.exists<enemydie>());
    EXPECT_FALSE(range.play.game.exists<Coin>());
    EXPECT_TRUE(range.play.until([&] { return range.play.game.exists<Coin>(); }, {}, 60));
}

/// A trap that holds a strong foe does not run out, and drops away once the foe dies.
TEST(Walkers, ATrapHoldsAStrongFoeUntilItDies) {
    Range range({Kind::trap}, {});
    range.target().life = 30;
    ASSERT_TRUE(range.play.until([&] { return range.target().freeze; }, {}, 150));
    range.play.run(400);
    ASSERT_TRUE(range.play.game.exists<Trap>());
    EXPECT_EQ(range.target().life, 20);
    range.target().life = 0;
    range.play.run(2);
    EXPECT_FALSE(range.foe());
    EXPECT_FALSE(range.play.game.exists<Trap>());
    EXPECT_EQ(range.play.global.statkills, 1);
}

/// Fired with the hero against a wall: a growing bubble bursts at once, the force orb in its fourth frame, and the
/// spike ball goes off beside him without hurting him.
TEST(Weapons, ThoseThatGrowOrBurstMeetAWallBesideTheHero) {
    const std::tuple<Kind, TypeId, int> cases[]{{Kind::bubble, type_of<Bubble>(), 2},
                                                {Kind::force_cannon, type_of<Orb2>(), 3},
                                                {Kind::spike, type_of<Spike>(), 12}};
    for (const auto& [weapon, shot, most_frames] : cases) {
        SCOPED_TRACE(shot->name);
        Play play(TestRoom().fill<block>({112, 144}, 16, 64));
        play.global.weapons[0] = {weapon, 3};
        play.global.gun = 0;
        play.tap(Key::shift);
        ASSERT_TRUE(play.until([&] { return play.game.first(shot); }, {}, 10));
        EXPECT_TRUE(play.until([&] { return !play.game.first(shot); }, {}, most_frames));
        EXPECT_EQ(play.game.exists<Spikey>(), weapon == Kind::spike);
        play.run(30);
        EXPECT_EQ(play.global.health, normal_health);
    }
}

/// After its straight start a missile turns toward the point 10 pixels above its target, a floating crystal too.
TEST(Weapons, AHomingMissileSteersForAPointAboveItsTarget) {
    Play play(TestRoom().place<Icecrystal>({250, 150}));
    Object& missile = play.game.create(type_of<Rocket>(), {190, 150});
    missile.velocity.set_direction(0);
    play.run(4);
    EXPECT_DOUBLE_EQ(missile.velocity.direction(), 0);
    play.run(1);
    EXPECT_DOUBLE_EQ(missile.velocity.direction(), 15);
}

/// The dragon's fireball hurts the hero and flies on, unless his shield is up: then it bursts on it and spares him.
TEST(Weapons, AFireballMeantForTheHeroStopsAtHisShield) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded);
        Play play;
        play.global.items[0] = shielded ? Kind::shield : Kind::no_item;
        Item_use(play.game, 0);
        play.run(2);
        Fireball& ball = play.game.create<Fireball>(play.hero().beside(-60, -4));
        ball.lethal = true;
        ball.velocity.set_direction(0);
        play.run(20);
        EXPECT_EQ(play.global.health, shielded ? 60 : 50);
        EXPECT_EQ(play.game.exists<Fireball>(), !shielded);
    }
}

}  // namespace
}  // namespace acornaut
