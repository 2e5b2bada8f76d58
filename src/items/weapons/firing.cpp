// Which shot each weapon makes, where it leaves the hero, and how it is aimed.
#include "core/contracts/movie.h"
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "items/services.h"

namespace acornaut {

class Bomb;
class Bubble;
class Dart;
class Dog;
class Eikeltje;
class Fireball;
class Icebeam;
class Magicbeam;
class Orb2;
class Rocket;
class Spike;
class Thunder;
class Trap;
class Zap;
class item_ammo;
class item_fireballs;

namespace {

/// All as for a hero who faces right.
struct Launch {
    Kind kind;
    TypeId shot;
    Point muzzle{0, -10};
    double level = 0, raised = 50;  ///< Its direction, and the same while he aims up.
    bool from_hand = false;         ///< It starts clear of a wall or a ceiling that he stands against.
    bool walks = false;             ///< It is tossed out to go its own way, and not aimed.
};

const Launch* launch_of(Kind kind) {
    static const Launch launches[]{
        {.kind = Kind::acorns,
         .shot = type_of<Eikeltje>(),
         .muzzle = {0, -4},
         .level = 10,
         .raised = 60,
         .from_hand = true},
        {.kind = Kind::thunder, .shot = type_of<Thunder>()},
        {.kind = Kind::zap, .shot = type_of<Zap>(), .muzzle = {4, -10}},
        {.kind = Kind::rocket, .shot = type_of<Rocket>()},
        {.kind = Kind::dart, .shot = type_of<Dart>(), .from_hand = true},
        {.kind = Kind::fireballs, .shot = type_of<Fireball>()},
        {.kind = Kind::spike, .shot = type_of<Spike>(), .level = 20, .raised = 60, .from_hand = true},
        {.kind = Kind::force_cannon, .shot = type_of<Orb2>(), .muzzle = {20, -11}},
        {.kind = Kind::bomb, .shot = type_of<Bomb>(), .from_hand = true, .walks = true},
        {.kind = Kind::dog, .shot = type_of<Dog>(), .from_hand = true, .walks = true},
        {.kind = Kind::trap, .shot = type_of<Trap>(), .from_hand = true, .walks = true},
        {.kind = Kind::bubble, .shot = type_of<Bubble>(), .muzzle = {7, -10}},
        {.kind = Kind::icebeam, .shot = type_of<Icebeam>()},
        {.kind = Kind::magicbeam, .shot = type_of<Magicbeam>()},
    };
    const auto found = std::ranges::find(launches, kind, &Launch::kind);
    return found == std::end(launches) ? nullptr : found;
}

Point clearance(const Hero& hero) {
    constexpr int margin = 3;
    const int ahead = margin * hero.facing();
    return {hero.touching<block>(ahead, 0) ? -ahead : 0, hero.touching<block>(0, -margin) ? margin : 0};
}

void shoot(const Hero& hero, Kind kind, bool aiming_up) {
    const Launch* launch = launch_of(kind);
    if (!launch) return;

    const int way = hero.facing();
    const Point muzzle = hero.beside(launch->muzzle.x * way, launch->muzzle.y);
    Object& shot = hero.create(launch->shot, launch->from_hand ? muzzle + clearance(hero) : muzzle);
    if (launch->walks) {
        shot.face(way);
        shot.velocity.set((aiming_up ? 2 : 4) * way, aiming_up ? -5 : -3);
    } else {
        const double elevation = aiming_up ? launch->raised : launch->level;
        shot.velocity.set_direction(way > 0 ? elevation : heading::left - elevation);
    }
}

}  // namespace

void fire_weapon(Game& game, bool aiming_up) {
    const Hero& hero = game.hero();
    // The gallery's game is played with its own free acorns, even while the fireball power-up runs.
    if (game.room() == Room::Level_6sh && game.exists<movie>()) return shoot(hero, Kind::acorns, aiming_up);
    if (game.exists<item_fireballs>()) return shoot(hero, Kind::fireballs, aiming_up);

    WeaponSlot& slot = game.global.weapon();
    if (slot.kind == Kind::none) return Message(game, "Out of ammo");
    if (hero.water) return;
    shoot(hero, slot.kind, aiming_up);
    if (game.exists<item_ammo>()) return;
    --slot.ammunition;
    Weapons_arrange(game, game.global.gun);
}

}  // namespace acornaut
