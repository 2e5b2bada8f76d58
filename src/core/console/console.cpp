// The start of a run and of a room, the hotkeys and the camera.
#include "core/console/console.h"

#include "core/contracts/arena.h"
#include "core/contracts/movie.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "flow/services.h"
#include "items/services.h"

namespace acornaut {

class bonus_level;
class mode_time;
class start_music;

namespace {

constexpr int flicker_interval = 20;
constexpr double dead_zone_left = 140, dead_zone_right = 180;
// Well below the default margin of sleep_when_far_from_view, so what wakes at this edge is not
// sent straight back to sleep.
constexpr int waking_margin = 16;

}  // namespace

void console::on_create() {
    frame_speed = 0.4;
    // Noted now so that fit_window does not take the first frame for a change of size.
    window = world().display.size;
    start(flickers, flicker_interval);
}

void console::on_game_start() { Graphics_set(game(), check_save_file(game())); }

void console::on_room_start() {
    Globals& run = global();
    const bool title = room() == Room::Menu;
    run.backshift = !title;
    if (title) Music(game(), Sound::music_menu, 0);

    if (run.load) {
        // The room's own music starter goes, so that the saved music plays instead.
        destroy_all<start_music>();
        if (!title) Music(game(), run.musicname, 1000);
        if (const auto place = saved_hero_position(game())) hero().move_to(*place);
    } else {
        fade_music(game(), music_gain, 1000);
    }

    if (run.hyper >= hyper_ready) pulse_meter_icon();
    // Comes before the test for burning, which goes by the value left here.
    if (run.hyper >= hyper_triggered && (exists<bonus_level>() || exists<movie>())) run.hyper = hyper_filling;
    if (run.hyper == hyper_burning) {
        hero().special = Special::fire;
        hero().hit = true;
    }

    // Set again at the start of each room, so lives gained in the last one do not carry over.
    if (run.mode == Mode::yolo) run.lives = 0;
    if (run.mode == Mode::time && !title && room() != Room::Level_go) create(type_of<mode_time>(), position());
}

void console::open_view() {
    // The flag is used up before any return, or the next room would count as loaded too.
    // on_room_start reads it and therefore has to run earlier. A loaded hero may stand far from
    // the planned view, so the plan is passed over.
    const bool loaded = std::exchange(global().load, false);
    if (viewlock || (world().plan().view_start && !loaded)) return;
    view().x = hero().x - View::width / 2;
    follow_with_camera();
}

void console::on_timer(TimerId timer) {
    if (timer == flickers) {
        flicker = 1 - flicker;
        start(flickers, flicker_interval);
    } else if (timer == camera_returns) {
        // Undoes hand_camera_back: the view stops following by itself, and follow_with_camera
        // takes over again.
        view().follows = {};
        view().top_speed = {View::at_once, View::at_once};
        viewlock = false;
    } else {
        on_hud_timer(timer);
    }
}

bool console::items_at_hand() const { return !hero().dead() && !exists<movie>() && !exists<bonus_level>(); }

void console::switch_weapon(bool audibly) {
    pulse_weapon_icon();
    Weapon_next(global());
    if (audibly) play(Sound::sound_switch);
}

void console::on_keys(const Keyboard& keys) {
    if (!keys.any_pressed()) return;
    // A pause blocks weapons and items but not the keys below, one of which has to end it.
    if (items_at_hand() && !pause) {
        if (keys.pressed(Key::ctrl)) switch_weapon(true);
        constexpr Key slot_keys[]{Key::digit1, Key::digit2, Key::digit3};
        for (int slot = 0; slot < std::ssize(slot_keys); ++slot) {
            if (keys.pressed(slot_keys[slot])) Item_use(game(), slot);
        }
    }
    if (keys.pressed({Key::m, Key::escape, Key::backspace})) press_pause(game());
    if (keys.pressed(Key::end)) game().restart();
}

void console::on_step() {
    fit_window();
    animate_hud();
    if (!pause) world().wake_within(view().box().grown(waking_margin));
}

void console::fit_window() {
    const Point size = world().display.size;
    // The new size is stored even when it is empty, so a window that comes back from zero width
    // counts as changed and is fitted again.
    if (std::exchange(window, size) == size || size.x <= 0) return;
    Graphics_set(game(), global().graphics);
    world().forget_input();
}

void console::on_end_step() {
    if (!pause) {
        for (std::size_t finger = 0; finger < world().touches.size(); ++finger) {
            if (!world().touches[finger].held) release_pad_key(finger);
        }
        if (!viewlock) follow_with_camera();
    }
    if (!global().backshift) return;
    for (int slot = 0; slot < 3; ++slot)
        world().scenery.backgrounds[slot].position = view().corner() * (1. / (slot + 2));
}

void console::follow_with_camera() {
    View& camera = view();
    if (const Object* followed = find(viewobject); followed && !hero().dead()) {
        // With the followed object at 500, the camera may be anywhere from 320 to 360, and moves
        // only when that range leaves it behind.
        camera.x = std::clamp(camera.x, followed->x - dead_zone_right, followed->x - dead_zone_left);
        camera.y = followed->y - View::height / 2;
        camera.keep_inside(world().room_width(), world().room_height());
    }
    const boss_start* arena = first<boss_start>();
    // Applied last, and even when the hero is dead, so nothing above can move the view left of an
    // arena in this state.
    if (arena && arena->action == boss_start::Action::end) camera.x = std::max(camera.x, arena->x);
}

void console::hand_camera_back(Point top_speed, int frames) {
    view().follows = type_of<Hero>();
    view().margin = View().margin;
    view().top_speed = top_speed;
    // Keeps follow_with_camera out while the view itself glides to the hero at the given speed.
    // The timer started next lifts the lock.
    viewlock = true;
    take_camera_back_in(frames);
}

void console::take_camera_back_in(int frames) { start(camera_returns, frames); }

namespace {
const auto definition = define<console, Actor>("console").depth(depths::hud).build_rank(-2);
}

}  // namespace acornaut
