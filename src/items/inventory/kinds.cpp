/*
 * Maps each kind of item or weapon to the short English text shown for it.
 */
#include "items/inventory/kinds.h"

namespace acornaut {

// The views point at string literals, which live as long as the program, so callers may keep them.
std::string_view Item_message(Kind kind) {
    switch (kind) {
        case Kind::heart: return "Restore health";
        case Kind::shield: return "Projectile shield";
        case Kind::multiplyer: return "Fruit multiplyer";
        case Kind::invincibility: return "Invincibility";
        case Kind::health: return "Increased healthbar";
        case Kind::fireballs: return "Shoot fireballs";
        case Kind::ammo: return "Infinite ammo";
        case Kind::regen: return "Regeneration";
        case Kind::magnet: return "Coin magnet";
        case Kind::coin: return "Spawn more coins";
        case Kind::bovimax: return "Bovimax!";
        case Kind::boost: return "Vimble boost";
        case Kind::vortex: return "Summon a vortex";
        case Kind::acorns: return "Acorns";
        case Kind::thunder: return "Thunderbolts";
        case Kind::bomb: return "Walking bomb";
        case Kind::dog: return "Doggie";
        case Kind::bubble: return "Bubblegun";
        case Kind::icebeam: return "Icebeam";
        case Kind::rocket: return "Homing missiles";
        case Kind::dart: return "Dart arrows";
        case Kind::trap: return "Claw trap";
        case Kind::spike: return "Exploding spike ball";
        case Kind::magicbeam: return "Magic beam";
        case Kind::zap: return "Zapgun";
        case Kind::force_cannon: return "Force cannon";
        // Catches every kind without a case, among them `Kind::none` and `Kind::no_item`. A newly
        // added kind also ends up here, with no error, until it gets its own line above.
        default: return "???";
    }
}

}  // namespace acornaut
