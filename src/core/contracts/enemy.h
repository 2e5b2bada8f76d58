// The contract between an enemy and everything that hurts, captures, removes or counts it.
// How enemies live by it is in enemies/creature.h.
#pragma once

#include "core/body.h"

namespace acornaut {

/// The attacks that an enemy can be immune to.
enum class Harm {
    acorn,
    thunder,
    explosion,
    dog,
    bubble,
    ice,
    rocket,
    dart,
    trap,
    spike,
    magic,
    zap,
    fireball,
    gum,
    thrown,  ///< Something that the hero carried.
    fire,    ///< The hero's touch in the fire mode.
};

class Resistances {
public:
    constexpr Resistances(std::initializer_list<Harm> harms = {}) {
        for (const Harm harm : harms) bits_ |= 1u << static_cast<int>(harm);
    }
    constexpr bool include(Harm harm) const { return bits_ >> static_cast<int>(harm) & 1; }

private:
    std::uint32_t bits_ = 0;
};

/// The parent of the hero's shots. Corpses fly away from the nearest.
class weapon : public Body {};

class enemy : public Body {
public:
    static constexpr TimerId hit_ends = 1;

    int life = 10;
    int coins = 1;
    Resistances res;
    bool hit = false;     ///< Blinking after a hit.
    bool freeze = false;  ///< Captured.
    bool frozen = false;  ///< It has noticed.
    bool spawn = true;    ///< False makes its end silent: no corpse, no coins, no kill, no memory.
    bool parked = false;  ///< Held unseen in the room's corner while a bubble or an ice block shows it.
    Ref<Actor> prison;    ///< That bubble or ice block.

    bool resists(Harm harm) const { return res.include(harm); }
    bool open_to(Harm harm) const { return !hit && !resists(harm); }
    /// The hit rule: wounds it unless it blinks or resists. True if it did. It dies in its own next step.
    bool strike(Harm harm, int damage, int blink = 10);
    void wound(int damage, int blink = 10);

    /// Stops it for good. The captor holds it, and ends the capture by setting its `life` to 0 or destroying it.
    void capture();
    /// A captor that will draw it itself calls this first, so that it can drop its loot or leave an odd pose.
    virtual void before_capture(Harm) {}
    /// Where its prison, or whatever it is turned into, stands: clear of the wall or the ceiling that it clings to.
    virtual Point standing_place(Harm) const { return position(); }

    void vanish();
    /// For killers that leave no corpse: remembers it, counts the kill and removes it. The coins are theirs to pay.
    virtual void vanish_as_killed();
    /// The burning hero touches it.
    virtual void burn(Hero& burner);
    /// It has burned: the burn paid for it, whether the hero steered himself or a scene drove him.
    bool scorched() const { return scorched_; }

    /// Where a homing missile steers.
    virtual Point aim_point() const { return beside(0, -10); }

    void on_outside_room() override { destroy(); }

private:
    bool scorched_ = false;
};

/// The nearest enemy that a homing shot or a hunter may go for: never one parked by its captor.
enemy* nearest_quarry(const Lookup& lookup, Point to);

}  // namespace acornaut
