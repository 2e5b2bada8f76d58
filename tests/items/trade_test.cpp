/*
 * Buys, barters and gambles the way a player would, by keys or by touch, and checks what the hero
 * pays and receives. A shop or trader slides in as a Panel, so the tests run slide_frames before
 * they press anything, and run on after a deal because the goods arrive later. The roulette needs
 * no input: a Jackpot is created, spins through a fixed number of frames and leaves its prize in
 * play.global.
 */
#include "core/panel.h"
#include "flow/services.h"
#include "items/services.h"
#include "items/trade/jackpot.h"
#include "support/play.h"

namespace acornaut {

class item_bubble;

namespace {

// Frames to run until a panel has slid in and takes input, or has slid out and is gone.
constexpr int slide_frames = 11;

// With 30 coins the heart at 50 is out of reach, while the 15 acorns at 20 can be bought once.
void open_machine(Play& play) {
    play.global.money = 30;
    open_shop(play.game, {}, {{{Kind::heart, 50}, {Kind::acorns, 20, 15}}});
    play.run(slide_frames);
}

// Takes a point in view pixels, while finger positions are three times as large. The finger is
// down for one frame and up for the next, so that two taps in a row count as separate presses.
void tap_view(Play& play, Point at) {
    play.input.fingers[0] = {.down = true, .at = at * 3};
    play.run(1);
    play.input.fingers[0] = {};
    play.run(1);
}

TEST(Shop, SellsOneAffordableOfferByKeysOrByTouch) {
    for (const bool by_touch : {false, true}) {
        Play play;
        open_machine(play);
        // The first offer is too dear. The second is bought, which leaves 30 - 20 = 10 coins, and
        // the repeated attempt must buy nothing more.
        for (const int offer : {0, 1, 1}) {
            // The offers stand 36 pixels apart, so the second is tapped at x 146.
            by_touch ? tap_view(play, {110 + 36 * offer, 95}) : play.tap(offer ? Key::digit2 : Key::digit1);
            by_touch ? tap_view(play, {200, 160}) : play.tap(Key::space);
        }
        play.run(60);
        EXPECT_EQ(play.global.money, 10);
        EXPECT_EQ(play.global.weapon().ammunition, 15);
        EXPECT_FALSE(play.game.exists<Panel>());
        EXPECT_TRUE(play.hero().in_control());
    }
}

TEST(Shop, ClosesOnCtrlWithoutSwitchingWeapons) {
    Play play;
    // Two loaded weapons, so that a switch by the same key would show as gun 1.
    play.global.weapons = {{{Kind::acorns, 5}, {Kind::zap, 5}}};
    open_machine(play);
    play.tap(Key::ctrl);
    play.run(slide_frames);
    EXPECT_FALSE(play.game.exists<Panel>());
    EXPECT_EQ(play.global.gun, 0);
}

TEST(Shop, TakesNoCoinsWhileItSlidesOut) {
    Play play;
    open_machine(play);
    play.tap(Key::digit2);
    // This key closes the shop, and the space that follows comes while the panel is sliding out. A
    // sale then would leave 10 coins instead of 30.
    play.tap(Key::left);
    play.tap(Key::space);
    play.run(slide_frames);
    EXPECT_FALSE(play.game.exists<Panel>());
    EXPECT_EQ(play.global.money, 30);
}

/// For 18 frames after a purchase neither a key nor a tap beside the panel closes the shop; then either does, and what
/// was bought still arrives when it is due. The trader stays open until his trade is done, 22 frames after the press.
TEST(Trade, NothingClosesThePanelForAWhileAfterTheDeal) {
    const struct {
        bool trader, by_touch;
        int locked;
    } cases[]{{false, false, 18}, {false, true, 18}, {true, false, 22}};
    for (const auto& [trader, by_touch, locked] : cases) {
        SCOPED_TRACE(trader);
        SCOPED_TRACE(by_touch);
        Play play;
        if (trader) {
            play.global.weapons[0] = {Kind::acorns, 10};
            open_trader(play.game, {}, {"Swap?", Kind::acorns, 10, Kind::shield, 1});
            play.run(slide_frames);
            play.run(1, Key::enter);
        } else {
            open_machine(play);
            play.tap(Key::digit2);
            play.run(1, Key::space);
        }
        // Lifts the finger without running a frame, so the caller decides how many frames pass
        // before the next press.
        const auto press_beside = [&] {
            play.input.fingers[0] = {.down = true, .at = Point{20, 20} * 3};
            play.run(1);
            play.input.fingers[0] = {};
        };
        // The frame of the purchase counts as the first of the 18. By touch, 16 frames pass, the
        // tap in the next one must be ignored, and one more frame shows the finger lifted so that
        // the later tap is a new press. By key, left is held for 17 frames and must take effect in
        // the one after.
        if (by_touch) {
            play.run(locked - 2);
            press_beside();
            play.run(1);
        } else {
            play.run(locked - 1, Key::left);
        }
        // The sound marks the closing of the panel, so its count tells the exact frame in which
        // that happens.
        EXPECT_EQ(play.heard(Sound::sound_menu2), 0);
        // The trade closes the trader by itself; the shop gives way to the key or the tap.
        trader ? play.run(1) : by_touch ? press_beside() : play.run(1, Key::left);
        EXPECT_EQ(play.heard(Sound::sound_menu2), 1);
        play.run(40);
        if (trader) {
            EXPECT_EQ(play.global.items[0], Kind::shield);
        } else {
            EXPECT_EQ(play.global.money, 10);
            EXPECT_EQ(play.global.weapon().ammunition, 15);
        }
    }
}

TEST(Trader, SwapsOnlyWhatTheHeroStillHasWhenTheWorldFreezes) {
    for (const int spent : {0, 1}) {
        Play play;
        play.global.weapons[0] = {Kind::acorns, 10};
        open_trader(play.game, {}, {"Swap?", Kind::acorns, 10, Kind::shield, 1});
        play.run(1);
        // Changes the stock after the trader has appeared but before his panel has slid in. With
        // one acorn spent the hero has 9 of the 10 asked for, so the swap must fail and leave him
        // his acorns.
        play.global.weapon().ammunition -= spent;
        play.run(slide_frames);
        play.tap(Key::enter);
        play.run(60);
        EXPECT_EQ(play.global.items[0], spent ? Kind::no_item : Kind::shield);
        EXPECT_EQ(play.global.weapon().kind, spent ? Kind::acorns : Kind::none);
    }
}

/// What is bought or bartered goes to a free slot, or waits in a bubble beside the hero while every slot is taken.
TEST(Trade, DeliversToAFreeSlotOrLeavesABubbleWhenEverySlotIsTaken) {
    for (const bool by_touch : {false, true}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(by_touch);
            SCOPED_TRACE(full);
            {
                Play play;
                if (full) play.global.items = {Kind::heart, Kind::magnet, Kind::boost};
                play.global.money = 30;
                open_shop(play.game, {}, {{{Kind::shield, 25}}});
                play.run(slide_frames);
                by_touch ? tap_view(play, {110, 95}) : play.tap(Key::digit1);
                by_touch ? tap_view(play, {200, 160}) : play.tap(Key::space);
                play.run(60);
                EXPECT_EQ(play.global.money, 5);
                EXPECT_EQ(play.global.items[0], full ? Kind::heart : Kind::shield);
                EXPECT_EQ(play.game.exists<item_bubble>(), full);
            }
            {
                Play play;
                // The trade takes 10 of the 15 acorns, so the remaining 5 keep their slot. With
                // all five slots taken the deal therefore frees none, and the zap has to wait in a
                // bubble.
                play.global.weapons = {{{Kind::acorns, 15}}};
                if (full) {
                    play.global.weapons = {
                        {{Kind::acorns, 15}, {Kind::bomb, 1}, {Kind::dog, 1}, {Kind::dart, 1}, {Kind::trap, 1}}};
                }
                open_trader(play.game, {}, {"Swap?", Kind::acorns, 10, Kind::zap, 5});
                play.run(slide_frames + 1);
                by_touch ? tap_view(play, {160, 136}) : play.tap(Key::enter);
                play.run(60);
                EXPECT_EQ(play.global.weapons[0].ammunition, 5);
                EXPECT_EQ(play.global.weapons[1].kind, full ? Kind::bomb : Kind::zap);
                EXPECT_EQ(play.game.exists<item_bubble>(), full);
                EXPECT_TRUE(play.hero().in_control());
            }
        }
    }
}

bool won_one_prize(const Globals& won) {
    // Each comparison counts as 0 or 1, and the sum must be exactly 1. Winning acorns gives 0 + 0
    // + 1; 20 coins together with an item would give 2 and fail. It relies on a hero who started
    // with nothing.
    return (won.money == 20) + is_item(won.items[0]) + (won.weapons[0].ammunition > 0) == 1;
}

TEST(Roulette, PaysOnePrizeOfItsLevelBeforeTheTallyCloses) {
    // The seed decides the prize, so several are played to meet different ones.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Play play(TestRoom(), {.seed = seed});
        play.game.create<Jackpot>({143, 130}).level = 1;
        play.run(260);
        const Globals& won = play.global;
        EXPECT_TRUE(won_one_prize(won));
        // No weapon is right too, when the prize was coins or an item.
        const Kind weapon = won.weapons[0].kind;
        EXPECT_TRUE(weapon == Kind::none || weapon == Kind::trap || weapon == Kind::acorns);
    }
}

TEST(Roulette, SpinsOnWhereItStoodInTheViewWhenTheHeroLeavesTheRoom) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Play play(TestRoom(), {.seed = seed});
        // Placed relative to the corner of the view, because the offset within the view is what
        // must survive the change of room, not the position in the room.
        play.game.create<Jackpot>(play.game.view.corner() + Point{143, 130}).level = 1;
        play.run(100);
        play.game.go_to(Room::Level_1b);
        play.run(1);
        ASSERT_TRUE(play.game.exists<Jackpot>());
        EXPECT_EQ(play.the<Jackpot>().position() - play.game.view.corner(), Point(143, 130));
        EXPECT_TRUE(play.game.audio.playing(Sound::sound_bandit));
        play.run(160);
        EXPECT_FALSE(play.game.exists<Jackpot>());
        EXPECT_TRUE(won_one_prize(play.global));
    }
}

TEST(Roulette, PaysNothingAndFallsSilentOnTheTitleOrGameOverScreenOrAfterALoad) {
    // The practice room is never entered: it marks the case in which the saved game is loaded
    // instead.
    for (const Room room : {Room::Menu, Room::Level_go, Room::Level_practice}) {
        Play play;
        play.save();
        play.game.create<Jackpot>({143, 130});
        play.run(10);
        // Makes sure that the sound had started, or the silence checked below would prove nothing.
        ASSERT_TRUE(play.game.audio.playing(Sound::sound_bandit));
        room == Room::Level_practice ? GameLoad(play.game) : play.game.go_to(room);
        play.run(1);
        EXPECT_FALSE(play.game.exists<Jackpot>());
        EXPECT_FALSE(play.game.audio.playing(Sound::sound_bandit));
    }
}

}  // namespace
}  // namespace acornaut
