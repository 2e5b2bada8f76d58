/*
 * Runs the part of a victory that its derived classes share: it poses the hero, stops the music
 * and lets a stamp fall. The `next_stage` timer belongs to the derived class, which starts it and
 * is called back through on_next_stage. After drop_stamp, each step shrinks the stamp until it
 * lands, and on_stamp_landed is then called once. A derived class that overrides on_create or
 * on_step must call the version here, or the pose or the stamp is lost.
 */
#include "flow/tally/celebration.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "items/services.h"
#include "sprites/core/hero.h"
#include "sprites/flow/tally.h"

namespace acornaut {

void Celebration::on_create() {
    Hero& victor = hero();
    if (victor.in_control()) victor.take_over();
    victor.freeze();
    victor.animate_from_start(Sprite::Ewin, 0.6);
    start(pose_ends, 60);

    stop_music(game());
    // A save made from now on writes "none" as the music, unless another track has been set by
    // then.
    global().musicname = {};
    end_power_ups(game());
}

void Celebration::on_timer(TimerId timer) {
    if (timer == next_stage) return on_next_stage();
    // Holds the victory pose at the frame it has reached after 60 frames.
    hero().frame_speed = 0;
}

void Celebration::on_step() {
    if (!stamped()) return;
    // Tested before the stamp is moved, so the landing below happens in one frame only; from the
    // next one on, the stamp just pulses.
    if (about(stamp_scale_, 1)) {
        pulse_ = wrap(pulse_ + 10, 360);
    } else if (approach(stamp_scale_, 1, 1)) {
        Firework(game(), view().corner() + stamp_place_, colour::lime, colour::white);
        play(Sound::sound_pop);
        Music(game(), Sound::music_race, 0);
        on_stamp_landed();
    }
}

int Celebration::levelnr() const {
    constexpr std::array arenas{Room::Level_1d, Room::Level_2c,    Room::Level_3d,
                                Room::Level_4g, Room::Level_5boss, Room::Level_6f};
    const auto found = std::ranges::find(arenas, room());
    // The position in the list gives the world: Level_3d is at index 2 and yields 3. The order of
    // the arenas therefore also decides the record's key.
    return found == arenas.end() ? 0 : static_cast<int>(found - arenas.begin()) + 1;
}

void Celebration::draw_stamp(const Painter& painter) const {
    if (!stamped()) return;
    // The pulse stays at 0 while the stamp falls. Once landed, it swings between 0.8 and 1.2, one
    // round taking 36 frames.
    const double size = stamp_scale_ + 0.2 * sin_degrees(pulse_);
    painter.on_screen().sprite(Sprite::s_complete, 0, stamp_place_, {.scale = {size, size}});
}

void Celebration::draw_heading(const Painter& painter, double height) const {
    painter.on_screen().text("LEVEL " + std::to_string(levelnr()), {160, height}, {.colour = colour::yellow});
}

namespace {
const auto definition = define<Celebration, Actor>("Celebration");
}

}  // namespace acornaut
