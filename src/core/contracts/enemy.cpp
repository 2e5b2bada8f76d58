#include "core/contracts/enemy.h"

#include "core/effects/effects.h"
#include "core/hero/hero.h"

namespace acornaut {

bool enemy::strike(Harm harm, int damage, int blink) {
    if (!open_to(harm)) return false;
    wound(damage, blink);
    return true;
}

void enemy::wound(int damage, int blink) {
    life -= damage;
    hit = true;
    start(hit_ends, blink);
}

void enemy::capture() {
    freeze = true;
    halt();
}

void enemy::vanish() {
    spawn = false;
    destroy();
}

void enemy::vanish_as_killed() {
    remember();
    ++global().statkills;
    vanish();
}

void enemy::burn(Hero& burner) {
    if (resists(Harm::fire)) return;
    // A hero whom a scene drives burns it without a sound or a kill, and its coins drop where it stood.
    const bool driven = burner.taken_over();
    if (!driven) ++global().statkills;
    scatter_embers(game(), box(), driven ? 50 : 30);
    scorched_ = true;  // So that its death does not pay a second time.
    destroy();
    if (!driven) play(Sound::sound_burn);
    Coins(game(), driven ? position() : burner.position(), coins);
}

enemy* nearest_quarry(const Lookup& lookup, Point to) {
    return lookup.nearest<enemy>(to, [](const enemy& candidate) { return !candidate.parked; });
}

namespace {
const auto weapon_definition = define<weapon, Body>("weapon");
const auto enemy_definition = define<enemy, Body>("enemy").depth(10).setting("coins", &enemy::coins);
}  // namespace

}  // namespace acornaut
