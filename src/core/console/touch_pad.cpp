// Playing by touch: taps on the HUD, a direction pad and two buttons. On a desktop the mouse works them unseen.
#include "sprites/core/touch_pad.h"

#include "core/console/console.h"
#include "core/hero/scripts.h"
#include "core/panel.h"
#include "core/speech/dialog.h"
#include "items/services.h"

namespace acornaut {

class item_fireballs;

namespace {

// In shares of the window.
constexpr double controls_height = 5 / 6., pad_across = 0.125, a_across = 0.9, b_across = 0.75;
// The pad listens in the lower left of the window: the first 0.3 of its width, below half its
// height. That is far more than the picture of the pad, so a thumb may wander.
constexpr Point pad_zone{0.3, 0.5};
constexpr double buttons_below = 0.7, a_from = 0.825, b_from = 2 / 3.;

/// Where the centre of a control stands in a window of this size.
Point control_centre(Point window, double across) { return {across * window.x, controls_height * window.y}; }

bool is_direction(PadKey key) { return key != PadKey::none && key != PadKey::A && key != PadKey::B; }
bool crawls(const Hero& hero) { return hero.attack == attack_duck && hero.index == Duck::down; }

// Splits the plane along its diagonals, with y growing downward. A tie goes sideways, and the
// exact centre counts as left.
PadKey sector_of(Point from_centre) {
    if (std::abs(from_centre.x) >= std::abs(from_centre.y)) return from_centre.x > 0 ? PadKey::right : PadKey::left;
    return from_centre.y > 0 ? PadKey::down : PadKey::up;
}

// The pad's picture is drawn turned by this. Right and no key both give 0, the unturned picture.
double heading_of(PadKey key) {
    return key == PadKey::left   ? heading::left
           : key == PadKey::up   ? heading::up
           : key == PadKey::down ? heading::down
                                 : 0;
}

}  // namespace

// `pause` is asked again before each finger, so once one finger's action sets it, the fingers
// after it do nothing.
void console::on_begin_step() {
    const auto& touches = world().touches;
    // Both fingers' taps on the HUD come first, so that the weapon chosen by one is the one that the other fires.
    for (std::size_t finger = 0; finger < touches.size() && !pause; ++finger) {
        if (touches[finger].pressed && items_at_hand()) tap_hud(finger);
    }
    for (std::size_t finger = 0; finger < touches.size() && !pause; ++finger) {
        steer_by_pad(finger);
        if (touches[finger].pressed) press_buttons(finger);
    }
}

void console::tap_hud(std::size_t finger) {
    const Point at = world().touches[finger].in_view;
    // The borders lie 39 apart, like the circles that `draw_item_slots` puts at y 18, 57 and 96. A
    // tap at y 57 is not below 35 but is below 74, so it uses slot 1.
    if (at.x > 280 && at.y < 113) Item_use(game(), at.y < 35 ? 0 : at.y < 74 ? 1 : 2);
    const bool on_weapon = at.x > 15 && at.x < 60 && at.y > 10 && at.y < 90;
    // While `item_fireballs` exists the first finger cannot switch, but the second still can. Only
    // the first finger's switch is audible.
    if (on_weapon && (finger > 0 || !exists<item_fireballs>())) switch_weapon(finger == 0);
}

void console::steer_by_pad(std::size_t finger) {
    const Touch& touch = world().touches[finger];
    // `device` remembers for each finger the key it holds, under the same index as `touches`. It
    // is a reference, so the assignment below is what `release_pad_key` and the overlay later
    // read.
    PadKey& key = global().device[finger];
    if (!touch.held || touch.in_window.x >= pad_zone.x * window.x || touch.in_window.y <= pad_zone.y * window.y) {
        // Sliding out of the zone counts as lifting the finger. A held A or B is left alone,
        // because this finger is then on a button and outside the zone by rights.
        if (is_direction(key)) release_pad_key(finger);
        return;
    }

    // In a window of 1200 by 600 the pad's centre is (150, 500). A finger at (200, 520) is 50 to
    // the right and 20 below it, so the sector is right.
    const PadKey sector = sector_of(touch.in_window - control_centre(window, pad_across));
    const bool sideways = sector == PadKey::left || sector == PadKey::right;
    // Left and right follow the finger in every step, while up and down count only at the moment
    // of touching. A thumb that slides from left to up therefore keeps `left` as its key, and
    // lifting it ends the walk.
    if (!sideways && !touch.pressed) return;
    // Noted before the question of control, so the pad shows the key and its release is handled
    // even while the hero does not obey.
    key = sector;
    if (!hero().in_control()) return;
    switch (sector) {
        case PadKey::left: return Hero_walkleft(hero());
        case PadKey::right: return Hero_walkright(hero());
        case PadKey::down: return Hero_duck(hero());
        default: return Hero_up(hero());
    }
}

void console::press_buttons(std::size_t finger) {
    const Point at = world().touches[finger].in_window;
    // In a window 1200 wide, B reaches from 800 to 990 and A lies beyond that, both in the lowest
    // 0.3 of the height.
    if (at.y <= buttons_below * window.y || at.x <= b_from * window.x) return;
    const bool a = at.x > a_from * window.x;
    global().device[finger] = a ? PadKey::A : PadKey::B;

    // The other thumb holds him down, so the buttons move him.
    Hero& player = hero();
    // This comes on top of the button's own action below, not in its place.
    if (crawls(player)) a ? Hero_walkright(player) : Hero_walkleft(player);

    dialog* conversation = first<dialog>();
    if (!a) {
        Hero_weapon(player);
    } else if (conversation && conversation->hold != Hold::unlock) {
        conversation->on_use();
    } else if (player.in_control()) {
        Hero_jump(player);
    }
}

void console::release_pad_key(std::size_t finger) {
    // The key is cleared as it is read, so a second call for the same finger finds `none` and does
    // nothing.
    const PadKey key = std::exchange(global().device[finger], PadKey::none);
    if (key == PadKey::none) return;
    Hero& player = hero();
    if (key == PadKey::left || key == PadKey::right) {
        Hero_walkrelease(player);
    } else if (is_direction(key)) {
        // The directions that remain here are up and down.
        stop_climbing(player);
    } else if (crawls(player)) {
        player.velocity.set_x(0);
    } else if (key == PadKey::A) {
        cut_jump(player);
    }
}

bool console::shows_pad() const {
    // Nothing is steered on the title and game-over screens, nor behind a panel, which reads no pad.
    return !global().pc && room() != Room::Menu && room() != Room::Level_go && !exists<Panel>();
}

std::vector<Box> console::pad_in_view() const {
    if (!shows_pad()) return {};
    const Display& display = world().display;
    const Point per_view_pixel{display.picture_size.x / View::width, display.picture_size.y / View::height};
    std::vector<Box> boxes;
    using Control = std::pair<SpriteId, double>;
    for (const auto& [control, across] : {Control{Sprite::s_gamepad, pad_across}, Control{Sprite::s_buttona, a_across},
                                          Control{Sprite::s_buttonb, b_across}}) {
        // Drawn at the picture's scale, so in the view each has its own size. All three are round about their centre.
        const Point in_window = control_centre(window, across);
        const Point centre{(in_window.x - display.picture_corner.x) / per_view_pixel.x,
                           (in_window.y - display.picture_corner.y) / per_view_pixel.y};
        const PixelArea& picture = control->picture;
        const Point near{picture.left, picture.top}, far = near + Point{picture.width, picture.height};
        boxes.push_back(Box::between(centre + near, centre + far));
    }
    return boxes;
}

void console::on_draw_overlay(const Painter& painter) const {
    if (!shows_pad()) return;
    const Point picture = world().display.picture_size;
    const auto draw = [&](SpriteId control, bool pressed, double across, double turn) {
        // `pressed` serves as the frame: 0 for a free control, 1 for a pressed one. Positions here
        // are in window pixels, so the sprite is scaled up to match the picture.
        painter.sprite(control, pressed, control_centre(window, across),
                       {.alpha = 0.5, .scale = {picture.x / View::width, picture.y / View::height}, .rotation = turn});
    };
    const auto& held = global().device;
    // The first finger's direction wins. If neither holds one, this may be `none` or a button, and
    // the pad is then drawn free and unturned.
    const PadKey direction = is_direction(held[0]) ? held[0] : held[1];
    draw(Sprite::s_gamepad, is_direction(direction), pad_across, heading_of(direction));
    draw(Sprite::s_buttona, std::ranges::count(held, PadKey::A) > 0, a_across, 0);
    draw(Sprite::s_buttonb, std::ranges::count(held, PadKey::B) > 0, b_across, 0);
}

}  // namespace acornaut
