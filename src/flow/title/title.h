// The title screen: its controller, its menus of round bubbles, and the level select that it opens.
#pragma once

#include "core/actor.h"

namespace acornaut {

/// The menus that the title can show.
enum class TitleMenu { main, level_select, load_slot, save_slot };

/// Runs the title room: the logo, the parade, and whichever menu is up.
class startmenu final : public Actor {
public:
    /// The four menus are built by their timers, started for the next frame so that the bubble that asked can burst.
    enum Timer : TimerId {
        parade_walks = 0,
        main_menu_due,
        level_select_due,
        load_menu_due,
        save_menu_due,
        logo_pops,
        quality_check
    };

    TitleMenu menunr = TitleMenu::main;
    /// Where a new game, or a world picked in the level select, begins.
    Room selectedlvl = Room::Intro1;
    std::string menutext;
    double offsety = 0;  ///< How far the logo has risen to make room for the level cards.

    void open(Timer menu) { start(menu, 1); }
    /// A slot has been chosen for a new game, which is fading in now.
    void new_game_chosen() { new_game_chosen_ = true; }
    /// The pause keys: back to the main menu, from any other, unless a new game is on its way.
    void step_back();

private:
    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_room_end() override;
    void on_draw(const Painter& painter) const override;

    void hide_the_hero();
    void clear_the_parade();
    void send_in_parade_entry();
    void build_main_menu();
    void build_slot_menu(TitleMenu menu);

    double logo_scale_ = 0;
    double index_ = 0;  ///< The full-screen hint's fade, in degrees.
    bool new_game_chosen_ = false;
};

/// A choice on a title menu. Its label is also its command, and a digit key picks it.
class menu_bubble : public Actor {
public:
    static constexpr TimerId reads_save_file = 0;

    std::string text = "Level 1";
    Room level{};     ///< The room that this choice begins; the title room for a command or a slot.
    int levelnr = 0;  ///< The world whose records it shows; 0 for none.
    double offset = 0;
    bool off = false;  ///< The menu has had its pick.
    double index = 0;  ///< The pulse, in degrees.
    int highscore = 0;
    bool time_complete = false, yolo_complete = false;
    /// What a slot bubble shows of the game in the slot; `save_lives` -1 for none.
    int save_lives = -1, save_coins = -1;
    std::string save_level, save_mode = "normal";

    /// Home, and still.
    bool at_rest() const { return resting_; }
    /// Leaves its home for a place from which it flies back.
    void send_off_to(Point start);

protected:
    void on_create() override;
    void on_step() override;
    /// The pulsing disc, in the bubble's colours.
    void draw_disc(const Painter& painter, double radius) const;
    bool tapped() const;
    static void ring_bell(const Actor& bubble);

private:
    void on_timer(TimerId timer) override;
    void on_keys(const Keyboard& keys) override;
    void on_draw(const Painter& painter) const override;

    void read_save_file();
    bool badge_earned() const;
    void pick();
    /// The disc's radius at the bubble's own scale.
    double radius() const;

    bool resting_ = true;
};

/// Makes a bubble at home, with a picture or else the slot's; it reads what it needs of the save file two frames later.
menu_bubble& make_bubble(const Actor& maker, Point home, std::string_view label, SpriteId picture = {},
                         double offset = 0, double frame_speed = 0.3);
/// Sends every bubble off to somewhere on a circle around the middle of the screen, to fly home from there.
void fly_in_bubbles(const Actor& sender);

/// Opens the pause menu's counterpart on the title screen, or does nothing if the title has no controller.
void press_title_pause(Game& game);

}  // namespace acornaut
