/*
 * Runs a panel from its rise to its removal. on_step() moves `offset` and advances the stage,
 * on_use() thaws the world and starts the way out, and the timers carry a struck deal to
 * settle_deal(). Derived panels get presses and taps through virtual methods, until a deal is
 * struck or the panel slides out.
 */
#include "items/trade/stall.h"

#include "core/hero/hero.h"
#include "items/services.h"

namespace acornaut {
namespace {
constexpr double full_rise = 180, slide_speed = 18;

constexpr KeySet every_key() {
    KeySet keys;
    // Counts through the enumeration, so a key placed after Key::other would be left out and would
    // not close the panel.
    for (int key = 0; key <= static_cast<int>(Key::other); ++key) keys = keys | Key{key};
    return keys;
}
}  // namespace

void Stall::on_create() {
    start(freezes, 2);
    place_in_view();
}

void Stall::on_timer(TimerId timer) {
    if (timer == freezes) return freeze_world();
    if (timer == stays_open) return;
    play(Sound::sound_item);
    // Closing comes first because it thaws the world before the goods are handed over. If the
    // panel is already sliding out, on_use() does nothing and the deal is still settled.
    on_use();
    settle_deal();
}

void Stall::on_keys(const Keyboard& keys) {
    if (takes_presses()) press(keys);
    if (keys.held(every_key()) && !keys.held(own_keys())) on_use();
}

void Stall::on_step() {
    if (index == Stage::sliding_in && approach(offset, full_rise, slide_speed)) index = Stage::open;
    if (index == Stage::sliding_out && approach(offset, 0, slide_speed)) destroy();
    if (running(deal_settles)) ++*deal_age_;
    place_in_view();
    read_taps();
}

void Stall::on_use() {
    if (index != Stage::open || running(stays_open)) return;
    play(Sound::sound_menu2);
    thaw_world();
    index = Stage::sliding_out;
}

void Stall::on_draw(const Painter& painter) const {
    draw_frozen_world(painter);
    const Painter from_centre = painter.on_screen().shifted({160, 300 - offset});
    from_centre.sprite(sprite, 0, {});
    draw_wares(from_centre);
    if (index != Stage::sliding_out) draw_heading(painter.on_screen());
}

void Stall::strike_deal(int frames, int stays_open_for) {
    // Setting the age, even to 0, is what makes deal_struck() true and so shuts out a second deal.
    deal_age_ = 0;
    start(stays_open, stays_open_for);
    start(deal_settles, frames);
    play(Sound::sound_kching);
}

void Stall::hand_over(Kind kind, int amount, Point from) const {
    give_item(game(), kind, amount, position() + from, hero().beside(-12, -30));
}

void Stall::draw_amount(const Painter& painter, int amount, Point top_right) {
    painter.text("x" + std::to_string(amount), top_right,
                 {.colour = colour::red, .across = Align::end, .down = Align::start});
}

// The centre rises from y = 300 to 120 in the view, the same place from which on_draw() paints and
// read_taps() measures.
void Stall::place_in_view() { move_to(view().at(160, 300 - offset)); }

void Stall::read_taps() {
    for (const Touch& touch : world().touches) {
        if (!touch.pressed || index == Stage::sliding_out) continue;
        const Point at = view().corner() + touch.in_view;
        if (!box().contains(at)) {
            on_use();
        } else if (takes_presses()) {
            tap(at - position());
        }
    }
}

namespace {
const auto definition = define<Stall, Panel>("Stall");
}

}  // namespace acornaut
