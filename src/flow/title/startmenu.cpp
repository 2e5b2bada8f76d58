// The title screen: the logo pops in, the main menu flies in, and the creatures of every world parade past.
#include "core/console/console.h"
#include "core/contracts/enemy.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "flow/title/title.h"
#include "sprites/core/hero.h"
#include "sprites/flow/title.h"
#include "sprites/world/carried.h"

namespace acornaut {

class level_select;

namespace {

constexpr double popped_scale = 5, logo_shrink = 0.25;
constexpr double parade_end = 368;
constexpr Point logo_place{192, 60};

/// How a parade entry is sent on its way.
enum class Start { faces_right, walks, still, stopped_timer, vortex, ice_beam, either_way };

struct Entry {
    std::string_view type;
    Point at;
    // Entries that give no start only have their scale_x set to 1.
    Start start = Start::faces_right;
    // Read for Start::walks alone.
    double speed = 0;
};

/// With r below 300, the weapons come in at 40 + r.
constexpr double anywhere = -1;

constexpr Entry parade[]{
    {"Eikel", {16, 256}, Start::walks, 1.5},
    {"Ballie", {16, 256}, Start::stopped_timer},
    {"Digger", {16, 256}},
    {"Spider", {16, 256}, Start::walks, 1},
    {"Mushroom", {16, 256}},
    {"Peer", {16, 224}},
    {"Runner", {16, 256}},
    {"Frog", {16, 256}},
    {"Sprout", {16, 256}},
    {"Caveman", {16, 256}},
    {"Skull", {16, 256}},
    {"Roller", {16, 256}},
    {"Tree", {16, 256}},
    {"Smallwitch", {16, 224}},
    {"Rabbit", {16, 256}},
    {"Thief", {16, 256}},
    {"Wolf", {16, 256}},
    {"Sabre", {16, 256}},
    {"Penguin", {16, 256}},
    {"Vortex", {192, 140}, Start::vortex},
    {"Trap", {anywhere, 140}, Start::still},
    {"Icebeam", {anywhere, 140}, Start::ice_beam},
    {"Bomb", {anywhere, 200}, Start::either_way},
    {"Dog", {anywhere, 200}, Start::either_way},
    {"Rocket", {anywhere, 140}, Start::still},
    {"Pogoboy", {16, 256}},
    {"Drillman", {16, 256}},
    {"Wheeler", {16, 256}},
    {"Car", {16, 256}},
};

// Positions in the parade, counted from 0. An entry added or moved ahead of "Bomb" shifts them,
// and the substitutions in send_in_parade_entry() would then hit the wrong creatures.
constexpr int vortex_case = 19, trap_case = 20, ice_beam_case = 21, bomb_case = 22;

}  // namespace

void startmenu::on_create() {
    controller().viewlock = true;
    // Until this goes off logo_scale_ is 0 and the logo has no size.
    start(logo_pops, 5);
    start(main_menu_due, 20);
    start(quality_check, 30);
    // The first creature comes after 50 to 150 frames; later ones follow 200 to 300 frames apart.
    start(parade_walks, 50 + random().real(0, 100));
    world().scenery.backgrounds[1].speed = {0.2, 0};
    world().scenery.backgrounds[2].speed = {0.3, 0};
}

void startmenu::on_timer(TimerId timer) {
    switch (timer) {
        // The timer runs once per start, so each entry has to start the wait for the next.
        case parade_walks: send_in_parade_entry(); return start(parade_walks, 200 + random().real(0, 100));
        case main_menu_due: return build_main_menu();
        case level_select_due:
            destroy_all<menu_bubble>();
            menunr = TitleMenu::level_select;
            create(type_named("level_select"), position());
            return;
        case load_menu_due: return build_slot_menu(TitleMenu::load_slot);
        case save_menu_due: return build_slot_menu(TitleMenu::save_slot);
        case logo_pops: logo_scale_ = popped_scale; return;
        case quality_check:
            // This only ever lowers the quality, and only off the PC: a display at 60 frames a
            // second gets low, one at 61 keeps its setting.
            if (!global().pc && world().display.frames_per_second <= 60) Graphics_set(game(), Graphics::low);
            return;
    }
}

void startmenu::build_main_menu() {
    destroy_all<menu_bubble>();
    destroy_all<level_select>();
    menunr = TitleMenu::main;
    menutext.clear();
    // Undoes the mode that a level select bubble may have set before the player turned back.
    global().mode = Mode::normal;
    // The one bubble here with a level of its own; pick() hands it to the title as selectedlvl.
    make_bubble(*this, {84, 160}, "New game", Sprite::Estand, 10, 0.4).level = Room::Intro1;
    make_bubble(*this, {156, 160}, "Load game", Sprite::Ewalk, 10, 0.4);
    make_bubble(*this, {228, 160}, "Select level", Sprite::s_key, 10, 0);
    make_bubble(*this, {300, 160}, "Quit game", Sprite::Edie, 10, 0.4);
    if (!global().pc) create(type_named("graphics_bubble"), {325, 245});
    // Last, since it moves only the bubbles that have already been made.
    fly_in_bubbles(*this);
}

void startmenu::build_slot_menu(TitleMenu menu) {
    // A level select needs no clearing here, as pick() has destroyed it before it asks for the
    // save menu.
    destroy_all<menu_bubble>();
    menunr = menu;
    menutext =
        menu == TitleMenu::load_slot ? "Select load slot" : "Select save slot#(Slot's progress will be overwritten)";
    make_bubble(*this, {72, 160}, "Slot 1");
    make_bubble(*this, {144, 160}, "Slot 2");
    make_bubble(*this, {216, 160}, "Slot 3");
    make_bubble(*this, {300, 156}, "Back");
    fly_in_bubbles(*this);
}

void startmenu::step_back() {
    // The menu changes when the timer goes off, not here, so pressing again before then merely
    // starts the same timer anew.
    if (menunr != TitleMenu::main && !new_game_chosen_) open(main_menu_due);
}

void press_title_pause(Game& game) {
    if (startmenu* title = game.first<startmenu>()) title->step_back();
}

void startmenu::on_step() {
    hide_the_hero();
    // The logo rises 100 in ten steps for the level select and sinks back the same way afterwards.
    approach(offsety, menunr == TitleMenu::level_select ? 100 : 0, 10);
    index_ = wrap(index_ + 10, 360);
    clear_the_parade();
    // From 5 down to 1 in steps of 0.25 takes 16 steps. Before the pop the scale is 0, so nothing
    // shrinks.
    if (above(logo_scale_, 1) && !running(logo_pops)) approach(logo_scale_, 1, logo_shrink);
}

/// He stays in the room, frozen and unseen, so that the parade has someone to look for.
void startmenu::hide_the_hero() {
    // This is called in every step, so the check keeps him from being taken over again while a
    // Dummy is in the room.
    if (exists<Dummy>()) return;
    hero().take_over();
    hero().hide();
}

/// Whatever has walked off the screen goes without a trace.
void startmenu::clear_the_parade() {
    for (enemy& walker : each<enemy>()) {
        if (walker.x > parade_end) walker.vanish();
    }
    // Cars are looked up by type name, apart from the enemies above, and are destroyed rather than
    // made to vanish.
    for (Object& car : each(type_named("Car"))) {
        if (car.x > parade_end) car.destroy();
    }
}

void startmenu::send_in_parade_entry() {
    int pick = random().between(0, std::ssize(parade) - 1);
    // With a vortex already in the room a trap comes instead, so the parade does not add a second
    // one.
    if (pick == vortex_case && world().first(type_named("Vortex"))) pick = trap_case;
    // Looked up before the new walker is created, so an ice beam aims at a creature that was
    // already there. Without one the pick becomes a bomb, and the aiming below can count on a
    // target.
    const enemy* target = first<enemy>();
    if (pick == ice_beam_case && !target) pick = bomb_case;

    const Entry& entry = parade[pick];
    Point at = entry.at;
    // The marker is compared exactly, which works because it is copied from the table and never
    // computed.
    if (at.x == anywhere) at.x = 40 + random().real(0, 300);
    Object& walker = create(type_named(entry.type), at);
    switch (entry.start) {
        case Start::faces_right: walker.scale_x = 1; break;
        case Start::walks: walker.velocity.set_x(entry.speed); break;
        case Start::stopped_timer:
            walker.scale_x = 1;
            // Timer 0 here is the walker's own, not the title's parade_walks.
            walker.cancel(0);
            break;
        case Start::ice_beam:
            // Aims one step ahead of the target and 10 above it: at x 100 and y 256, moving 1.5 a
            // step, it is shot at from `at` towards (101.5, 246).
            walker.velocity.set_direction(direction_between(at, {target->x + target->velocity.x(), target->y - 10}));
            break;
        case Start::either_way: {
            // One draw sets both the course and the facing, so that the two agree.
            const int way = random().sign();
            walker.velocity.set_x(way);
            walker.face(way);
            break;
        }
        case Start::still:
        case Start::vortex: break;
    }
}

void startmenu::on_room_end() {
    // A loaded game brings its own counts, which the reset below would wipe out. In any other case
    // the run starts from zero.
    if (global().load) return;
    Globals& run = global();
    run.money = run.statcoins = run.totcoins = run.statkills = run.totenemies = 0;
    if (run.mode == Mode::time) run.time = clock_not_started;
}

void startmenu::on_draw(const Painter& room_painter) const {
    // At the full rise of 100 the logo's y goes from 60 to -40.
    room_painter.sprite(Sprite::s_logo, 0, logo_place - Point{0, offsety}, {.scale = {logo_scale_, logo_scale_}});
    const Painter screen = room_painter.on_screen();
    if (menunr != TitleMenu::level_select) {
        screen.text("v1.5", {283, 60 - offsety}, {.font = Font::font0, .colour = colour::yellow});
    }
    if (global().pc && !world().display.full_screen) {
        // The hint fades in from 0 to 350/360 over 36 steps and then starts again from nothing.
        screen.text("Press ALT+Enter for full screen", {160, 215}, {.alpha = index_ / 360});
    }
    if (menunr == TitleMenu::load_slot || menunr == TitleMenu::save_slot) {
        screen.text(menutext, {160, 70}, {.colour = colour::yellow});
    }
}

namespace {
const auto definition = define<startmenu, Actor>("startmenu").depth(-20);
}

}  // namespace acornaut
