// The heads-up display. Every part slides toward its nearest edge by `offset` while a scene plays.
#include "sprites/core/hud.h"

#include "core/console/console.h"
#include "core/contracts/movie.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "sprites/items/coin.h"
#include "sprites/items/icons.h"

namespace acornaut {

class item_ammo;
class item_fireballs;
class item_health;

namespace {

// The two go together: at 6 a step the whole slide of 60 takes ten steps.
constexpr double slid_out = -60, slide_speed = 6;
// Five frames at 0.1 each take the meter icon from scale 1 to 1.5, so this belongs with the rate
// in `animate_hud`.
constexpr int half_a_pulse = 5, wobble_frames = 60;

constexpr TextStyle counter{.font = Font::font0, .colour = colour::cyan, .across = Align::start, .down = Align::start};

}  // namespace

// Only sets the peak; `animate_hud` brings the icon back to 1 by steps of 0.05.
void console::pulse_weapon_icon() { weapon_scale = 1.5; }

// Starts again from the small size even in the middle of a pulse. `on_hud_timer` turns the growth
// round and then ends it.
void console::pulse_meter_icon() {
    vimbleaction = Pulse::growing;
    meter_scale = 1;
    start(meter_pulse_turns, half_a_pulse);
}

// The slot's number is added to the timer's id, so slots 0 to 2 own timers 3 to 5. `hearts_flash`
// is 6, so a fourth slot would share its timer.
void console::wobble_item_slot(int slot) { start(first_slot_settles + slot, wobble_frames); }

void console::warn_of_low_health() {
    if (global().health == health_per_heart) start(hearts_flash, 10);
}

void console::animate_hud() {
    // Only the slide waits for `pause`; the two scales below settle whether it is set or not.
    if (!pause) approach(offset, exists<movie>() ? slid_out : 0, slide_speed);
    approach(weapon_scale, 1, 0.05);
    approach(meter_scale, vimbleaction == Pulse::growing ? 1.5 : 1, 0.1);
}

void console::on_hud_timer(TimerId timer) {
    if (timer == hearts_flash) {
        // The flash keeps itself going: each turn swaps white and red and asks for the next in 5
        // frames. Once health is no longer exactly one heart, the colour goes back to white and no
        // new turn is started.
        const bool low = global().health == health_per_heart;
        healthcolor = low && healthcolor == colour::white ? colour::red : colour::white;
        if (low) start(hearts_flash, 5);
    } else if (timer == meter_pulse_turns && vimbleaction == Pulse::growing) {
        vimbleaction = Pulse::shrinking;
        start(meter_pulse_turns, half_a_pulse);
    } else if (timer == meter_pulse_turns) {
        vimbleaction = Pulse::idle;
        // A finished pulse begins the next one while `hyper` is above `hyper_filling`, so the icon
        // beats until that ends.
        if (global().hyper > hyper_filling) pulse_meter_icon();
    }
}

void console::on_draw(const Painter& painter) const {
    if (offset <= slid_out) return;
    // `offset` is negative, so adding it moves the left column out to the left, and
    // `draw_item_slots` gets it negated to leave on the right. The counters get the unshifted
    // painter because they move up and down by themselves.
    const Painter screen = hud_painter(painter, game()), left_column = screen.shifted({offset, 0});
    draw_health(left_column);
    draw_item_slots(screen.shifted({-offset, 0}));
    draw_meter(left_column);
    draw_weapon(left_column);
    draw_counters(screen);
}

void console::draw_health(const Painter& painter) const {
    const SpriteId hearts = exists<item_health>() ? Sprite::s_healthext : Sprite::s_health2;
    // Frame 0 shows all hearts and the last frame none. With four frames `most` is 3, and health
    // worth two hearts gives frame 1. The division drops a part of a heart, and the clamp keeps
    // the frame within the sprite when health is above or below what it can show.
    const int most = hearts->frames - 1, missing = std::clamp(most - global().health / health_per_heart, 0, most);
    painter.sprite(Sprite::s_health, 0, {1, 0});
    if (hero().visible) painter.sprite(hearts, missing, {1, 0}, {.tint = healthcolor});
    painter.sprite(Sprite::s_healthflash, 0, {1, 0}, {.alpha = healthblend});

    if (!hero().water) return;
    // The gauge moves half as far again as its column. By 60 alone the bar at x 63 to 65 would
    // still show at 3 to 5; by 90 it is gone.
    const Painter gauge = painter.shifted({offset / 2, 0});
    gauge.sprite(Sprite::s_oxmeter, 0, {58, 3});
    // The bar grows upward from y 58; with `air` at 100 it reaches y 17.
    gauge.rectangle({63, 58}, {65, 58 - 41 * hero().air / 100}, hero().air < 20 ? colour::red : colour::cyan);
}

void console::draw_item_slots(const Painter& painter) const {
    for (int slot = 0; slot < std::ssize(global().items); ++slot) {
        const Kind kind = global().items[slot];
        if (kind == Kind::no_item) continue;
        const int left = std::max(0, frames_left(first_slot_settles + slot));
        // The circle swings every 20 frames, three times in all, while the swing fades with
        // `left`. Five frames in, `left` is 55 and the sine is 1, which gives 0.5 + 0.1375. At 0
        // the size is the plain 0.5.
        const double size = 0.5 + 0.15 * left / wobble_frames * sin_degrees(18 * (wobble_frames - left));
        const Point centre{301, 18 + 39 * slot};
        painter.sprite(Sprite::s_itemcircle, 0, centre, {.alpha = 0.5, .scale = {size, size}});
        painter.sprite(icon_of(kind), 0, centre - Point{12, 12});
    }
}

void console::draw_meter(const Painter& painter) const {
    const double filled = global().score1 / full_meter;
    // 510 is twice 255: at half full red and green are both 255, so the bar is yellow. Emptier it
    // turns green, fuller red. The height scale runs from 1 to 74.
    painter.sprite(Sprite::s_vimblebar, 0, {9, 88},
                   {.tint = Colour::rgb(510 * filled, 510 * (1 - filled), 0), .scale = {1, 1 + 73 * filled}});
    painter.sprite(
        Sprite::s_vimble, 0, {10, 10},
        {.tint = vimbleaction == Pulse::idle ? colour::white : colour::red, .scale = {meter_scale, meter_scale}});
}

void console::draw_weapon(const Painter& painter) const {
    Globals& run = global();
    // The first `Kind::none` ends the row, so weapons have to fill the list from the front without
    // gaps.
    for (int slot = 0; slot < std::ssize(run.weapons) && run.weapons[slot].kind != Kind::none; ++slot) {
        painter.sprite(Sprite::s_weaponslot, slot == run.gun, {22 + 7 * slot, 60});
    }
    for (int diamond = 0; diamond < std::min(run.bonus, 3); ++diamond) {
        painter.sprite(Sprite::s_guidiamond, 0, {23 + 11 * diamond, 69});
    }

    const auto [kind, ammunition] = run.weapon();
    const bool fireballs = exists<item_fireballs>();
    // With `item_ammo` the sign replaces the number only for a weapon that has ammunition above 0.
    // Others show neither.
    if (fireballs || (ammunition > 0 && exists<item_ammo>())) {
        painter.sprite(Sprite::s_infinity, 0, {39, 49});
    } else if (ammunition > 0) {
        painter.text(std::to_string(ammunition), {40, 46},
                     {.font = Font::font0, .colour = colour::cyan, .down = Align::start});
    }
    // The icon is placed by its corner, so the corner moves back as the scale grows and the centre
    // stays at (39, 34). At 1.5 the corner is at (21, 16).
    painter.sprite(fireballs ? Sprite::s_xfireball : icon_of(kind), 0, Point{39, 34} - Point{12, 12} * weapon_scale,
                   {.scale = {weapon_scale, weapon_scale}});
}

void console::draw_counters(const Painter& painter) const {
    // The lives leave downward and the coins upward: at an offset of -60 they are at y 280 and
    // -43.
    painter.sprite(global().mode == Mode::yolo ? Sprite::s_lives2 : Sprite::s_lives, 0, {150, 220 - offset});
    painter.text("x" + std::to_string(global().lives), {161, 220 - offset}, counter);

    painter.sprite(Sprite::s_coin, frame, {148, 17 + offset});
    painter.text("x", {155, 3 + offset}, counter);
    painter.text(std::to_string(global().money), {161, 3 + offset}, counter);
}

}  // namespace acornaut
