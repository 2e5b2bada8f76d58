// Which picture the hero shows.
#include "core/hero/scripts.h"
#include "sprites/core/hero.h"

namespace acornaut {
namespace {

constexpr double idle_animation = 0.4;

// A steered hero keeps the spin that jump_from_ground gave him; without that test the rising
// picture would replace it at once.
void show_flight(Hero& hero) {
    if (hero.blocked != blocked_free || (hero.in_control() && hero.sprite == Sprite::Espin)) return;
    const SpriteId rising = hero.pickedup ? Sprite::EPjump : Sprite::Ejump;
    const SpriteId falling = hero.pickedup ? Sprite::EPfall : Sprite::Efall;
    hero.animate(hero.velocity.y() < 0 ? rising : falling, idle_animation);
}

void show_stance(Hero& hero) {
    const bool steered = hero.in_control(), carrying = hero.pickedup;
    // A lock leaves the picture to whoever set it, except for a driven hero with a load, who still
    // gets his carrying pictures.
    if (hero.blocked != blocked_free && (steered || !carrying)) return;

    const double speed = std::abs(hero.velocity.x());
    if (hero.slip && speed > 3.5 && !carrying) {
        hero.animate(Sprite::Eskate, idle_animation);
        // The sound is started only when it is silent, so a long skate does not stack or restart
        // it.
        if (!hero.audio().playing(Sound::sound_skate)) hero.play(Sound::sound_skate);
    } else if (hero.brake) {
        hero.animate(carrying ? Sprite::EPslip : Sprite::Eslip, idle_animation);
    } else if (below(speed, carrying && !steered ? 1 : 0.2)) {
        hero.animate(carrying ? Sprite::EPstand : Sprite::Estand, idle_animation);
    } else {
        const SpriteId walking = carrying ? Sprite::EPwalk : Sprite::Ewalk;
        if (hero.sprite != walking) hero.frame = 0;
        // Standing has taken the speeds near zero, so the divisor is never zero. Water counts as 1
        // in it: walking at 3 gives 1.5 / 3 = 0.5, and wading at 1.5 gives 1.5 / 2.5 = 0.6.
        hero.animate(walking, steered ? 1.5 / (speed + hero.water) : carrying ? 0.5 : 0.4);
    }
}

}  // namespace

void choose_sprite(Hero& hero) {
    // Read before the switch changes the picture, so that the end of a skate can be noticed below
    // and its sound stopped.
    const bool skated = hero.sprite == Sprite::Eskate, sideways = hero.velocity.x() != 0;
    switch (hero.attack) {
        case attack_shoot:
        case attack_duck: break;  // The action has chosen.
        case attack_roll: hero.sprite = Sprite::Ecrawl; break;
        case attack_ladder: hero.animate(Sprite::Eclimb, hero.velocity.y() == 0 ? 0 : 0.6); break;
        case attack_hang: hero.animate(sideways ? Sprite::Eswing : Sprite::Ehang, sideways ? 0.6 : 0.4); break;
        default: hero.grounded() ? show_stance(hero) : show_flight(hero);
    }
    if (skated && hero.sprite != Sprite::Eskate) hero.audio().stop(Sound::sound_skate);
}

}  // namespace acornaut
