// The hero as the rest of the game sees him: his state, and the things that are done to him.
//
// He has three roles, and they are one object: `Hero` while the player steers, `Dummy` while something else does, and
// `HeroDead`. So a reference to him stays good whatever happens to him, and every test for `Hero` finds all three.
#pragma once

#include "core/body.h"

namespace acornaut {

class Carried;

enum HeroAttack {
    attack_free,
    attack_shoot,
    attack_roll,  ///< The double jump.
    attack_duck,
    attack_ladder,
    attack_hang,
    attack_launched,  ///< Thrown or driven: no walking until he lands.
};

enum HeroLock {
    blocked_free,
    blocked_pose,    ///< Somebody else chooses his sprite.
    blocked_frozen,  ///< Nor does he land, ride or feel gravity change: he moves by the speeds he is given.
};

enum class Special { none, fire, invincibility };
enum class Duck { going_down, down, getting_up };

class Hero final : public Body {
public:
    enum Timer : TimerId {
        action_ends = 0,
        shot_leaves = 2,
        blink_ends = 3,
        breathes_out = 4,
        drowns = 5,
        grab_pause = 6,
        ignites = 7,
        thaws = 10,
    };

    HeroAttack attack = attack_free;
    Duck index = Duck::going_down;
    HeroLock blocked = blocked_free;
    Special special = Special::none;
    bool hit = false;    ///< He cannot be hurt.
    bool sound = false;  ///< This blink has had its cry.
    double air = 100;
    bool off1 = false;  ///< The double jump is spent.
    bool off2 = false;  ///< This rise is his own jump, so letting go of the key cuts it short.
    bool pickedup = false;
    Ref<Carried> pickeditem;  ///< With `pickedup` but never set, he only strikes the carrying pose.
    bool slip = false;        ///< On ice.
    double slipspeed = 0;     ///< Taken from the ice into the air.
    bool brake = false;
    bool sliplock = false;  ///< Every floor is ice.

    /// The player steers him.
    bool in_control() const { return type() == type_of<Hero>(); }
    bool taken_over() const;
    /// A dead hero is out of play: he stays unseen where he fell, touches nothing, and is never taken over.
    bool dead() const;

    /// The standard hurt, unless he cannot be hurt now. True if it reached him.
    bool hurt(int blink = 30);
    /// The same from a projectile, which the shield power-up wards off.
    bool hurt_unless_shielded();
    void kill();
    /// He cannot be hurt for a while, and blinks without a cry.
    void blink_silently(int frames);

    /// Whether he comes down on top of something, with room to bounce. `slack` is how far he may have sunk into it
    /// beyond his own speed; a stomp allows 2 and the victim's vertical speed.
    bool lands_on(const Object& thing, double slack) const;
    bool stomps(const Object& victim) const { return lands_on(victim, 2 + std::abs(victim.velocity.y())); }
    /// Up at a speed that letting go of the key does not cut.
    void bounce(double speed = -5);
    /// Puts him on top of his victim, and bounces him with sparks and a thud.
    void bounce_off_head(const Object& victim);
    /// Throws him, curled up and deaf to the walking keys until he lands.
    void launch(double speed_x, double speed_y, HeroLock lock = blocked_pose);

    /// Makes him a `Dummy`, which resets his state even if he is one already.
    void take_over();
    /// Makes a `Dummy` the hero again, which resets his state. Does nothing to a free hero.
    void give_back();
    /// Physics go on; the sprite is the caller's.
    void pose(SpriteId picture, double speed);
    /// No physics, no speed, no gravity.
    void freeze();
    /// Frozen and not seen.
    void hide();

    void carry(Carried& thing);
    /// Forgets what he carries, without telling it.
    void empty_hands();

    /// Leaves a `HeroDie` in his place and becomes `HeroDead`.
    void die();

    void on_create() override;
    void on_destroy() override;
    void on_timer(TimerId timer) override;
    void on_keys(const Keyboard& keys) override;
    void on_step() override;
    void on_outside_room() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;
};

class Dummy : public RoleOf<Hero> {};
class HeroDead : public RoleOf<Hero> {};
/// The hero's spirit, rising. It exists from his death until the room is left.
class HeroDie;

}  // namespace acornaut
