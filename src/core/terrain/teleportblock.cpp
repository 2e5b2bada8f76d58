/*
 * Using the block darkens the screen and starts a timer; when that runs out, a living hero is
 * moved to the target point and the screen lightens. Uses in between are ignored. With a level
 * set, Fade_level does the darkening and the timer lasts 100 steps, not 5.
 */
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/messages.h"
#include "sprites/core/blocks.h"
#include "world/services.h"

namespace acornaut {

class Butler;

namespace {
constexpr TimerId passes = 0;
}

void teleportblock::on_create() {
    xpos = x;
    ypos = y;
}

void teleportblock::on_use() {
    if (running(passes)) return;
    if (level) {
        Fade_level(game(), 0.5, *level);
    } else {
        fade(game(), fade_in::Action::black_out, room() == Room::Level_6c ? 0.1 : 0.05);
    }
    start(passes, level ? 100 : 5);
}

void teleportblock::on_timer(TimerId) {
    if (hero().dead()) return;
    hero().move_to({xpos, ypos});
    fade(game(), fade_in::Action::lighten);

    // The look for a Butler must come before they are destroyed. The answer is kept, so once one
    // has been seen, each later pass summons one beside the arrival point.
    butler = butler || exists<Butler>();
    destroy_all<Butler>();
    if (butler) summon_butler(game(), {xpos + 2, ypos - 10});
    if (room() == Room::Level_6c) game().go_to(Room::Level_6sh);
}

void teleportblock::show_hint() {
    if (room() == Room::Level_6c) Message(game(), "Press 'up' to enter");
}

namespace {
const auto definition = define<teleportblock, Actor>("teleportblock")
                            .sprite(Sprite::teleportblock)
                            .touches<Hero>(&teleportblock::show_hint)
                            .setting("xpos", &teleportblock::xpos)
                            .setting("ypos", &teleportblock::ypos)
                            .setting("level", &teleportblock::level);
}

}  // namespace acornaut
