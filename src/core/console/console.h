// The controller that every room has: it starts the run and the room, moves the camera, draws the HUD, and answers
// the hotkeys and the touch pad. This is what others may ask of it.
#pragma once

#include "core/actor.h"

namespace acornaut {

class console final : public Actor {
public:
    bool pause = false;     ///< The world is frozen behind a panel.
    bool viewlock = false;  ///< Somebody else moves the view.
    Subject viewobject = type_of<Hero>();
    double offset = -60;  ///< The HUD's slide, from -60 (away) to 0.
    int enemycount = 0, fruitcount = 0;
    double healthblend = 0;  ///< The opacity of the white flash over the hearts.
    int flicker = 1;         ///< Flips between 1 and 0 every 20 frames. Its own `frame` turns the coin icons.

    /// Lets the view glide to the hero by itself, and takes the camera back after some frames.
    void hand_camera_back(Point top_speed, int frames);
    /// Only the second half of that.
    void take_camera_back_in(int frames);
    /// Puts the view where a room that has just been built should open.
    void open_view();

    void pulse_weapon_icon();
    void pulse_meter_icon();
    void wobble_item_slot(int slot);
    /// Starts the hearts' red flash if only one is left.
    void warn_of_low_health();

    void on_create() override;
    void on_game_start() override;
    void on_room_start() override;
    void on_begin_step() override;
    void on_timer(TimerId timer) override;
    void on_keys(const Keyboard& keys) override;
    void on_step() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;
    void on_draw_overlay(const Painter& painter) const override;

    /// The pad and its buttons are drawn over the picture.
    bool shows_pad() const;
    /// Where they cover the view, in its pixels; none where they are not drawn.
    std::vector<Box> pad_in_view() const;

private:
    enum Timer : TimerId { flickers, meter_pulse_turns, camera_returns, first_slot_settles, hearts_flash = 6 };
    enum class Pulse { idle, growing, shrinking };

    void fit_window();
    void follow_with_camera();
    bool items_at_hand() const;
    void switch_weapon(bool audibly);

    void animate_hud();
    void on_hud_timer(TimerId timer);
    void draw_health(const Painter& painter) const;
    void draw_item_slots(const Painter& painter) const;
    void draw_meter(const Painter& painter) const;
    void draw_weapon(const Painter& painter) const;
    void draw_counters(const Painter& painter) const;

    void tap_hud(std::size_t finger);
    void steer_by_pad(std::size_t finger);
    void press_buttons(std::size_t finger);
    void release_pad_key(std::size_t finger);

    Point window;  ///< Its size when it was last looked at.
    Colour healthcolor;
    Pulse vimbleaction = Pulse::idle;
    double meter_scale = 1, weapon_scale = 1;
};

}  // namespace acornaut
