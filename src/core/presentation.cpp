/*
 * Runs the music, the black veil and the way out of a room. Fade_level only sets the veils to
 * leave and starts the music fading; it is a veil's own step that calls leave_room once the view
 * is black. The HUD painter reads the same veils to fade along with them.
 */
#include "core/presentation.h"

#include "core/console/console.h"
#include "core/hero/hero.h"
#include "flow/services.h"

namespace acornaut {

void Music(Game& game, SoundId track, double milliseconds) {
    // The old track must stop before global.music is overwritten, since that handle is what stops
    // it.
    stop_music(game);
    game.global.music = game.audio.loop(track, 1, 0);
    game.global.musicname = track;
    fade_music(game, music_gain, milliseconds);
}

void fade_music(Game& game, double gain, double milliseconds) {
    game.audio.fade(game.global.music, gain, milliseconds);
}

void stop_music(Game& game) { game.audio.stop(game.global.music); }

void fade_in::on_step() {
    // These are shares of opacity per step: with a time of 1, black is reached from clear in 30
    // steps, and the slower pace takes 40.
    const double slowly = 1 / (40 * time), quickly = 1 / (30 * time);
    switch (action) {
        case Action::lighten:
            if (above(alpha, number)) approach(alpha, number, slowly);
            break;
        case Action::darken:
            if (below(alpha, number)) approach(alpha, number, slowly);
            break;
        case Action::black_out: approach(alpha, 1, quickly); break;
        case Action::leave:
            if (approach(alpha, 1, quickly) && level) leave_room(game(), *level);
            break;
    }
}

void fade_in::on_draw(const Painter& painter) const { painter.veil(colour::black, alpha); }

Painter hud_painter(const Painter& painter, const Game& game) {
    double hidden = 0;
    for (const fade_in& veil : game.each<fade_in>()) {
        // The veil is as dark as the room at rest, and over that as dark again as it must be to look `alpha` in all.
        const double alpha = std::clamp(veil.alpha, 0., 1.), resting = std::min(alpha, veil.number);
        // A veil resting at 0.5 that has reached 0.75 hides (0.75 - 0.5) / (1 - 0.5) = 0.5 of the
        // HUD; at 0.5 or less it hides nothing. The test keeps the divisor above zero, and the
        // veil that hides most decides.
        if (resting < 1) hidden = std::max(hidden, (alpha - resting) / (1 - resting));
    }
    return painter.on_screen().faded(1 - hidden);
}

void fade(Game& game, fade_in::Action action, std::optional<double> time) {
    for (fade_in& veil : game.each<fade_in>()) {
        veil.action = action;
        veil.time = time.value_or(veil.time);
    }
}

void Fade_level(Game& game, double seconds, Room room) {
    if (game.hero().dead()) return;
    if (!game.exists<fade_in>()) game.create<fade_in>(game.view.corner());
    fade(game, fade_in::Action::leave, seconds);
    for (fade_in& veil : game.each<fade_in>()) veil.level = room;
    fade_music(game, 0, seconds * 1000);
}

void leave_room(Game& game, Room destination) {
    // The hero may die while the veil is closing, so Fade_level's own check is not enough.
    // Refusing while a change is pending keeps the totals from being added twice.
    if (game.change_pending() || game.hero().dead()) return;
    game.global.save.clear();
    game.global.totenemies += game.controller().enemycount;
    game.global.totfruit += game.controller().fruitcount;
    game.go_to(destination);
}

Room room_after(Room room) { return Room{static_cast<int>(room) + 1}; }

void Graphics_set(Game& game, Graphics level) {
    const double window = std::clamp(game.display.size.y, 1., 1080.);
    // Med is 480 rows, or the window's height if that is less. The width follows at 4:3, so low
    // gives 320 by 240.
    const double height = level == Graphics::low ? 240 : level == Graphics::med ? std::min(480., window) : window;
    game.picture_size = {whole(height * 4 / 3), height};
    game.global.graphics = level;
    store_graphics(game);
}

void Graphics_change(Game& game) { Graphics_set(game, Graphics{(static_cast<int>(game.global.graphics) + 1) % 3}); }

std::string Name_level_string(std::string_view room_name) {
    // The seventh character decides: "Prologue_2" has a "u" there, and "Level_3" its digit. A
    // shorter name leaves it empty.
    const std::string_view seventh = room_name.size() > 6 ? room_name.substr(6, 1) : "";
    return seventh == "u" ? "Prologue" : "Level " + std::string(seventh);
}

namespace {

const auto definition = define<fade_in, Actor>("fade_in")
                            .depth(depths::fade)
                            .setting("time", &fade_in::time)
                            .setting("number", &fade_in::number);

}  // namespace
}  // namespace acornaut
