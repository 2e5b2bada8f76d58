// Unseen zones that act on the hero (tube, updraft, damage, one-shot switch), and the block that a cannon breaks.
#include "core/effects/remains.h"
#include "core/effects/shockwave.h"
#include "core/hero/hero.h"
#include "sprites/core/blocks.h"
#include "sprites/core/hero.h"

namespace acornaut {

class suckblock final : public Actor {
public:
    // These two are the launch velocity that shoot() gives the hero, sideways and downwards, so a
    // tube that leads up has a negative yspeed. At their default of 0 the tube only holds him.
    double xspeed = 0, yspeed = 0;

    void shoot(Hero& player) {
        constexpr TimerId reloads = 0;
        // Nothing acts when this timer ends; it is only asked whether it runs. For 20 steps after
        // a launch, further contact does nothing, so a hero still overlapping the tube is not
        // pulled back and shot again.
        if (running(reloads)) return;
        start(reloads, 20);
        // His blocked state must be read before launch(), which is handed blocked_frozen. A hero
        // who arrives free gets 1, and one who is already blocked gets 1.4.
        play(Sound::sound_speedoff, player.blocked == blocked_free ? 1 : 1.4);
        player.move_to(beside(8, 13));
        player.launch(xspeed, yspeed, blocked_frozen);
        player.sprite = Sprite::Ecrawl;
        player.gravity = 0;
    }
};

class windblock final : public Actor {
public:
    double strength = 1;

    void lift(Hero& player) {
        if (player.attack == attack_ladder || player.attack == attack_hang) return;
        // This replaces his vertical speed outright. The lift is weakest 16 above this block's y
        // and grows with distance either way: with strength 1, a hero at y - 16 gets -1, at y gets
        // -2, and at y + 32 gets -4.
        player.velocity.set_y(-(strength + std::abs((player.y - y) / 16 + 1)));
    }
};

class hurtblock final : public Actor {
public:
    void hurt(Hero& player) { player.hurt(); }
};

class switchblock final : public Actor {
public:
    TypeId item = nullptr;
    double xpos = 0, ypos = 0;

    // The target's active flag is toggled, not set. The switch is spent even when it has no
    // target, since remember() and destroy() do not depend on finding one.
    void flip() {
        if (auto* target = static_cast<Actor*>(find_even_asleep(object))) target->active = target->active == 0;
        remember();
        destroy();
    }

private:
    void on_create() override {
        // Its own place is the starting point of the search, so without a setting it takes the
        // item nearest to itself.
        xpos = x;
        ypos = y;
        take_save_id();
    }
    void on_room_start() override {
        if (!remembered()) return;
        // No step has run yet, so the target must be picked here, or flip() would find none. A
        // switch used earlier thus repeats its effect on the target and goes.
        take_aim();
        flip();
    }
    void on_step() override { take_aim(); }

    /// It keeps to the one that was nearest its point when the room began, wherever that goes.
    void take_aim() {
        if (!object.is_set()) object = nearest(item, {xpos, ypos});
    }

    Ref<Object> object;  ///< Its target.
};

class xblock final : public Actor {
public:
    // Only a cannon's shockwave counts. In Level_4b one such blast shatters the xblocks together,
    // elsewhere just the one that it touches.
    void take_blast(shockwave& blast) {
        if (!blast.cannon) return;
        if (room() != Room::Level_4b) return shatter();
        for (xblock& other : each<xblock>()) other.shatter();
    }

private:
    void on_create() override {
        take_save_id();
        // This actor is no block itself, so a separate one makes the place solid. It must go when
        // this does, which on_destroy() sees to, or an obstacle would stay behind.
        thing = create<block>(beside(-8, -8));
    }
    void on_room_start() override {
        // A block broken earlier goes without shatter(), and so throws no chunk again.
        if (remembered()) destroy();
    }
    void on_destroy() override { destroy(thing); }

    void shatter() {
        remember();
        auto& chunk = create<eikel_bounce>(position());
        chunk.sprite = sprite;
        chunk.tint = tint;
        chunk.velocity.set_speed(looks().real(1, 3));
        chunk.velocity.set_direction(looks().real(0, 360));
        destroy();
    }

    Ref<block> thing;
};

namespace {

const auto tube_definition = define<suckblock, Actor>("suckblock")
                                 .sprite(Sprite::suckblock)
                                 .touches<Hero>(&suckblock::shoot)
                                 .setting("xspeed", &suckblock::xspeed)
                                 .setting("yspeed", &suckblock::yspeed);
const auto updraft_definition = define<windblock, Actor>("windblock")
                                    .sprite(Sprite::windblock)
                                    .touches<Hero>(&windblock::lift)
                                    .setting("strength", &windblock::strength);
const auto damage_definition =
    define<hurtblock, Actor>("hurtblock").sprite(Sprite::hurtblock).touches<Hero>(&hurtblock::hurt);
const auto switch_definition = define<switchblock, Actor>("switchblock")
                                   .sprite(Sprite::switchblock)
                                   .touches<Hero>(&switchblock::flip)
                                   .setting("item", &switchblock::item)
                                   .setting("xpos", &switchblock::xpos)
                                   .setting("ypos", &switchblock::ypos);
const auto breakable_definition =
    define<xblock, Actor>("xblock").sprite(Sprite::xblock).depth(30).touches<shockwave>(&xblock::take_blast);

}  // namespace
}  // namespace acornaut
