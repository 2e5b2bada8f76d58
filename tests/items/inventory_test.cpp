/*
 * Plays short scenes in a whole game to check where given items and ammunition end up: in the
 * weapon that uses them, in a free slot, or in an item_bubble that waits until there is room. The
 * tests fill the slots in play.global first, hand things over, and then run frames, since a gift
 * takes time to arrive.
 */
#include "flow/services.h"
#include "items/services.h"
#include "support/play.h"

namespace acornaut {

class item_bubble;

namespace {

void give(Play& play, Kind kind, int amount = 1) {
    give_item(play.game, kind, amount, {160, 120}, play.hero().beside(-12, -30));
}

TEST(Inventory, AHeldWeaponTakesMoreAmmunitionEvenWhenEverySlotIsFull) {
    Play play;
    // All five slots are taken, so the rockets have nowhere to go and wait in a bubble, while the
    // acorns join slot 1: 5 + 20 = 25.
    play.global.weapons = {{{Kind::dog, 1}, {Kind::acorns, 5}, {Kind::zap, 1}, {Kind::dart, 1}, {Kind::trap, 1}}};
    give(play, Kind::acorns, 20);
    give(play, Kind::rocket, 10);
    play.run(30);
    EXPECT_EQ(play.global.weapons[1].ammunition, 25);
    EXPECT_TRUE(play.game.exists<item_bubble>());
}

TEST(Inventory, AnItemThatLosesTheLastSlotWaitsInABubbleUntilThereIsRoom) {
    Play play;
    play.global.items = {Kind::heart, Kind::no_item, Kind::heart};
    give(play, Kind::shield);
    give(play, Kind::magnet);
    play.run(30);
    EXPECT_EQ(play.global.items[1], Kind::shield);
    play.the(type_of<item_bubble>()).move_to(play.hero().beside(-12, -30));
    // Using the shield in slot 1 frees that slot for the magnet, whose bubble was just moved to
    // the hero.
    play.tap(Key::digit2);
    play.run(40);
    EXPECT_EQ(play.global.items[1], Kind::magnet);
    EXPECT_FALSE(play.game.exists<item_bubble>());
}

/// Two things flying to the last free slot as the room ends: the first lands, the second waits beside the hero in the
/// next room. A load in their place brings nothing.
TEST(Inventory, WhatFliesAsTheRoomEndsLandsInTheNextOrWaitsThereUnlessAGameIsLoaded) {
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        Play play;
        play.global.items = {Kind::heart, Kind::no_item, Kind::heart};
        // Saved before anything is given, so a load brings back the empty middle slot and neither
        // gift.
        play.save();
        give(play, Kind::regen);
        give(play, Kind::shield);
        loaded ? GameLoad(play.game) : play.game.go_to(Room::Level_1b);
        play.run(1);
        EXPECT_EQ(play.global.items[1], loaded ? Kind::no_item : Kind::regen);
        ASSERT_EQ(play.game.exists<item_bubble>(), !loaded);
        if (loaded) continue;
        EXPECT_LT(distance_between(play.the(type_of<item_bubble>()).position(), play.hero().beside(0, -30)), 1);
        play.the(type_of<item_bubble>()).move_to(play.hero().beside(-12, -30));
        play.tap(Key::digit1);
        play.run(40);
        EXPECT_EQ(play.global.items[0], Kind::shield);
    }
}

TEST(Inventory, AWaitingBubbleTurnsBackAtTheRoomsEdges) {
    // Direction 0 heads for the right edge from x 610, and 135 for the top left corner from 8, 8.
    for (const double direction : {0., 135.}) {
        SCOPED_TRACE(direction);
        Play play;
        leave_in_bubble(play.game, Kind::shield, 1, direction == 0 ? Point{610, 100} : Point{8, 8});
        Object& bubble = play.the(type_of<item_bubble>());
        bubble.velocity.aim(direction, 0.1);
        for (int frame = 0; frame < 900; ++frame) {
            play.run(1);
            const Box at = bubble.box();
            ASSERT_TRUE(at.left >= 0 && at.top >= 0 && at.right < 640 && at.bottom < 240) << frame;
        }
    }
}

TEST(Inventory, WeaponsCycleAndCloseUp) {
    Play play;
    play.global.weapons = {{{Kind::dog, -1}, {Kind::acorns, 5}, {Kind::zap, 1}}};
    // The two empty slots at the end are skipped: after 2 comes 0.
    for (const int next : {1, 2, 0, 1, 2}) {
        Weapon_next(play.global);
        EXPECT_EQ(play.global.gun, next);
    }
    // The gun stands at 2, on the zap. The zap moves down to slot 1, but the gun returns to 0 and
    // does not follow it.
    Weapons_arrange(play.game, 0);
    EXPECT_EQ(play.global.weapons[1].kind, Kind::zap);
    EXPECT_EQ(play.global.weapons[2].kind, Kind::none);
    EXPECT_EQ(play.global.gun, 0);
}

}  // namespace
}  // namespace acornaut
