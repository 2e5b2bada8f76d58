/*
 * Holds what the bosses share: finding their arena, drawing their life, a thud in one of two
 * sounds, and handing a defeat over to the `Victim`.
 */
#include "bosses/boss.h"

#include "bosses/arena/victim.h"
#include "sprites/core/hud.h"

namespace acornaut {

boss_start& boss::arena() const {
    boss_start* found = first<boss_start>();
    // Throws rather than returning null, so callers can use the reference unchecked.
    if (!found) throw std::logic_error("a boss needs a boss_start in its room");
    return *found;
}

void boss::draw_life(const Painter& room_painter, int icons) const {
    const Painter painter = room_painter.on_screen();
    painter.text("Boss:", {140, 25}, {.colour = colour::yellow});
    // Three icons stand at 162, 170 and 178.
    for (int i = 0; i < icons; ++i) painter.sprite(Sprite::s_bosslife, 0, {162 + 8 * i, 26});
}

void boss::thud() const { play(looks().pick<SoundId>({Sound::sound_thud1, Sound::sound_thud2})); }

Object& boss::leave_victim(Point at, const Corpse& look) const {
    hero().take_over();
    auto& body = create<Victim>(at);
    look.dress(body);
    return body;
}

namespace {
const auto definition = define<boss, Body>("boss").depth(8);
}

}  // namespace acornaut
