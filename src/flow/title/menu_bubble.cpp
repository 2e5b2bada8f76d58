// The round buttons of the title's menus. They fly in, pulse, and burst when picked; a menu takes one pick.
#include "core/console/console.h"
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "flow/save/save_file.h"
#include "flow/services.h"
#include "flow/tally/score.h"
#include "flow/title/title.h"
#include "items/collectibles/bell.h"
#include "sprites/core/hud.h"
#include "sprites/flow/tally.h"
#include "sprites/flow/title.h"
#include "sprites/items/coin.h"

namespace acornaut {

class level_select;

namespace {

constexpr Point circle_centre{182, 120};
constexpr double circle_radius = 180, flight_speed = 15;
constexpr double full_scale = 3, back_scale = 1.5;
/// The disc at full scale; a bubble's taps land within its disc.
constexpr double disc_radius = 34;

struct Binding {
    std::string_view label;
    Key key;
};
// Digits repeat because the main menu and the slot menu are never up together: building either one
// first destroys the bubbles of the other. key_for() compares whole labels, so a label missing
// from this table can only be tapped.
constexpr Binding bindings[]{
    {"New game", Key::digit1}, {"Slot 1", Key::digit1},    {"Time Trial", Key::digit1},   {"Load game", Key::digit2},
    {"Slot 2", Key::digit2},   {"Normal", Key::digit2},    {"Select level", Key::digit3}, {"Slot 3", Key::digit3},
    {"YOLO", Key::digit3},     {"Quit game", Key::digit4}, {"Back", Key::digit4},
};

/// 0 to 2 for "Slot 1" to "Slot 3".
std::optional<int> slot_of(std::string_view label) {
    for (int slot = 0; slot < save_slots; ++slot) {
        if (label == "Slot " + std::to_string(slot + 1)) return slot;
    }
    return std::nullopt;
}

// Labels that name no mode give nothing, which pick() turns into Mode::normal.
std::optional<Mode> mode_of(std::string_view label) {
    if (label == "Time Trial") return Mode::time;
    if (label == "Normal") return Mode::normal;
    if (label == "YOLO") return Mode::yolo;
    return std::nullopt;
}

// World 3 gives "level3", the key under which the Highscore, Yolo and Time sections each hold that
// world's record.
std::string world_key(int world) { return "level" + std::to_string(world); }

/// The key that picks a label, if any does.
std::optional<Key> key_for(std::string_view label) {
    for (const auto& [bound, key] : bindings) {
        if (bound == label) return key;
    }
    return std::nullopt;
}

}  // namespace

menu_bubble& make_bubble(const Actor& maker, Point home, std::string_view label, SpriteId picture, double offset,
                         double frame_speed) {
    menu_bubble& bubble = maker.create<menu_bubble>(home);
    bubble.text = label;
    // Without a picture the bubble keeps the s_slotchest sprite of its definition, as the slots
    // and "Back" do.
    if (picture) bubble.sprite = picture;
    bubble.offset = offset;
    bubble.frame_speed = frame_speed;
    return bubble;
}

void fly_in_bubbles(const Actor& sender) {
    for (menu_bubble& bubble : sender.each<menu_bubble>()) {
        // Each bubble draws its own angle, so they come in from different sides. Only bubbles that
        // exist by now are sent off, so a menu must be complete before this is called.
        bubble.send_off_to(circle_centre + polar(sender.looks().real(0, 360), circle_radius));
    }
}

void menu_bubble::send_off_to(Point start) {
    move_to(start);
    // From here on_step() flies it home, and pick() refuses it until it has arrived.
    resting_ = false;
}

void menu_bubble::on_create() {
    frame_speed = 0.3;
    set_scale(full_scale);
    // The delay gives the maker time to fill in `text` and `levelnr`, which decide what is read.
    start(reads_save_file, 2);
}

void menu_bubble::on_timer(TimerId) {
    // This has to wait for the label. Scale 1.5 brings radius() down to 17, the size at which
    // on_draw() paints the "Back" disc.
    if (text == "Back") set_scale(back_scale);
    read_save_file();
}

void menu_bubble::read_save_file() {
    // Qualified, because the plain name would find this member function instead of the free one.
    const IniDocument file = acornaut::read_save_file(game());
    // A bubble with a world reads that world's records, and a slot bubble reads its own section.
    // Other labels read nothing, and neither does a slot without a "lives" entry: its save_lives
    // stays -1, which on_draw() takes as no game to sum up.
    if (levelnr > 0) {
        highscore = std::max(0, whole(file.real("Highscore", world_key(levelnr), 0)));
        yolo_complete = file.real("Yolo", world_key(levelnr), 0) == 1;
        time_complete = file.real("Time", world_key(levelnr), 0) == 1;
    } else if (const auto slot = slot_of(text); slot && file.real(data_section(*slot), "lives", -1) > -1) {
        const std::string section = data_section(*slot);
        save_lives = whole(file.real(section, "lives", -1));
        save_level = Name_level_string(file.text(section, "level", "???"));
        // As the load will take it: a word that names no mode is a normal game.
        save_mode = name_of(mode_named(file.text(section, "mode", "normal")));
        save_coins = whole(file.real(section, "coins", 0));
    }
}

void menu_bubble::on_step() {
    // The pulse goes on at rest too, so it comes before the early return. Ten degrees a step make
    // a full beat in 36 steps.
    index = wrap(index + 10, 360);
    if (resting_) return;
    // The last stretch is a jump, so the bubble cannot overshoot and circle its home. From 100
    // away, six steps of 15 leave 10, and the seventh puts it exactly on the spot.
    if (distance_between(position(), home) <= flight_speed) {
        move_to(home);
        resting_ = true;
    } else {
        move_to(position() + polar(direction_between(position(), home), flight_speed));
    }
}

// Scale 3 gives 34, and the 1.5 of "Back" gives 17.
double menu_bubble::radius() const { return disc_radius * scale_x / full_scale; }

bool menu_bubble::tapped() const {
    const Touch& touch = world().touches[0];
    // The touch is measured from the view's corner and the bubble from the room's, so the corner
    // is added before they are compared.
    return touch.pressed && distance_between(view().corner() + touch.in_view, position()) < radius();
}

void menu_bubble::on_keys(const Keyboard& keys) {
    const auto key = key_for(text);
    if ((key && keys.pressed(*key)) || tapped()) pick();
}

void menu_bubble::ring_bell(const Actor& bubble) {
    // The qualifier picks the free function; without it this function would call itself.
    acornaut::ring_bell(bubble);
    Firework(bubble.game(), bubble.position(), colour::cyan, colour::blue);
}

void menu_bubble::pick() {
    // The first pick sets `off` on the whole menu, so a second key or tap finds nothing to do,
    // even in the same frame. A bubble still in flight cannot be picked either.
    if (off || !resting_ || !visible) return;
    startmenu* title = game().first<startmenu>();
    if (!title) return;
    ring_bell(*this);
    for (menu_bubble& bubble : each<menu_bubble>()) bubble.off = true;
    // Only hidden, not destroyed: the title clears the bubbles when the timer started below builds
    // the next menu.
    visible = false;

    // Tested ahead of the level check, because this bubble also carries a level, Room::Intro1, and
    // would otherwise be taken for a choice in the level select.
    if (text == "New game") {
        title->selectedlvl = level;
        title->open(startmenu::save_menu_due);
    } else if (level != Room::Menu) {
        // The slot menu clears only bubbles, so the level select has to go here.
        destroy_all<level_select>();
        global().mode = mode_of(text).value_or(Mode::normal);
        title->selectedlvl = level;
        title->open(startmenu::save_menu_due);
    } else if (text == "Load game") {
        title->open(startmenu::load_menu_due);
    } else if (text == "Select level") {
        title->open(startmenu::level_select_due);
    } else if (text == "Quit game") {
        world().quit();
    } else if (text == "Back") {
        title->open(startmenu::main_menu_due);
    } else if (const auto slot = slot_of(text); slot && title->menunr == TitleMenu::load_slot) {
        // An empty slot opens the load menu afresh. The bubbles on screen have all been switched
        // off above, so without new ones the player could choose nothing more.
        if (slot_is_empty(acornaut::read_save_file(game()), *slot)) {
            play(Sound::sound_hurt1);
            title->open(startmenu::load_menu_due);
        } else {
            global().savename = *slot;
            GameLoad(game());
        }
    } else if (slot && title->menunr == TitleMenu::save_slot) {
        global().savename = *slot;
        // Set before the fade, so that step_back() no longer swaps the menu while the new game is
        // coming. The room to fade to was stored by the earlier pick that led to this menu.
        title->new_game_chosen();
        Fade_level(game(), 1, title->selectedlvl);
    }
}

bool menu_bubble::badge_earned() const {
    if (text == "Normal") return levelnr > 0 && highscore == perfect_score;
    if (text == "YOLO") return yolo_complete;
    if (text == "Time Trial") return time_complete;
    return false;
}

void menu_bubble::draw_disc(const Painter& painter, double radius) const {
    // The sine moves the edge by one either way, so a disc of 34 swings between 33 and 35. The
    // area for taps does not pulse.
    painter.disc(position(), radius + sin_degrees(index), colour::cyan, colour::blue, 0.7);
}

void menu_bubble::on_draw(const Painter& painter) const {
    if (text == "Back") {
        draw_disc(painter, disc_radius / 2);
        painter.text("Back", position(), {.colour = colour::red});
        return;
    }
    draw_disc(painter, disc_radius);
    // Also false until the save file has been read, so a filled slot shows its plain label for its
    // first moments.
    const bool summary = save_lives > -1;
    // Behind a slot's summary its picture only hints.
    painter.sprite(sprite, frame, beside(0, -5 + offset), {.alpha = summary ? 0.3 : 1});
    if (badge_earned()) {
        painter.sprite(Sprite::s_complete, 0, position(),
                       {.alpha = 0.8, .scale = Point{1, 1} * (0.5 + 0.1 * sin_degrees(index))});
    }
    if (!summary) {
        painter.text(text, beside(0, 15), {.colour = colour::yellow});
        return;
    }
    painter.text(save_level, beside(0, -20), {.colour = colour::white});
    // A normal game gets no line for its mode.
    if (const Mode mode = mode_named(save_mode); mode != Mode::normal) {
        painter.text(mode == Mode::yolo ? "YOLO" : "Time Trial", beside(0, 22), {.colour = colour::red});
    }
    const TextStyle counter{.font = Font::font0, .colour = colour::cyan, .across = Align::start, .down = Align::start};
    painter.sprite(Sprite::s_coin, controller().frame, beside(-7, -1));
    painter.text("x", beside(0, -15), counter);
    painter.text(std::to_string(save_coins), beside(6, -15), counter);
    painter.sprite(Sprite::s_lives, 0, beside(-11, 0));
    painter.text("x" + std::to_string(save_lives), position(), counter);
}

/// Cycles the picture quality. It answers every tap, whatever the menu has been through.
class graphics_bubble final : public menu_bubble {
    static constexpr double own_scale = 1.9, own_radius = 20;

    // This replaces the base version, so no timer is started and the save file is not read for
    // this bubble.
    void on_create() override { set_scale(own_scale); }
    void on_keys(const Keyboard&) override {
        // It does not go through pick(), so neither `off` nor the flight home holds it back, and
        // the menu stays open.
        if (tapped()) {
            ring_bell(*this);
            Graphics_change(game());
        }
    }
    void on_timer(TimerId) override {}
    void on_draw(const Painter& painter) const override {
        draw_disc(painter, own_radius);
        painter.text("GFX:", beside(0, -8), {.colour = colour::yellow});
        static constexpr std::string_view names[]{"low", "med", "high"};
        // The value of the setting is the index, so the names must keep the order of the Graphics
        // enumerators.
        painter.text(names[static_cast<int>(global().graphics)], beside(0, 8), {.colour = colour::white});
    }
};

namespace {
const auto bubble = define<menu_bubble, Actor>("menu_bubble").sprite(Sprite::s_slotchest).depth(-30);
const auto graphics = define<graphics_bubble, menu_bubble>("graphics_bubble").depth(-30);
}  // namespace

}  // namespace acornaut
