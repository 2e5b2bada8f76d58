// The spike ball, which swells at its first touch and bursts into shards. Lizards throw such shards too.
#include "core/hero/hero.h"
#include "items/services.h"
#include "items/weapons/shot.h"
#include "sprites/items/shots.h"

namespace acornaut {

class item_shield;

class Spikey final : public Shot {
public:
    bool lethal = true;  ///< It hurts the hero, and not the enemies.

    void touch_hero(Hero& victim) {
        if (lethal && flying) victim.hurt_unless_shielded();
    }

    void touch_shield() {
        // The touch lasts for several steps, so without this pause the shard would turn again in
        // each of them.
        if (running(may_turn_again)) return;
        const bool passes_below = y > first(type_of<item_shield>())->y - 10;
        // It always turns away from the shield. Below it, a heading of 0 becomes -90 and one of
        // 180 becomes 270, which are the same. Above it, both become 90.
        velocity.set_direction(velocity.direction() + (passes_below == (velocity.x() > 0) ? -90 : 90));
        start(may_turn_again, 10);
    }

private:
    static constexpr TimerId may_turn_again = 0;

    void on_step() override {
        if (view().far_from(position(), 100, 10)) return destroy();
        // fly() may clear the flag, so a shard that sticks begins to fade in the same step. From
        // full alpha that takes 20 steps.
        if (flying) fly();
        if (!flying && approach(alpha, 0, 0.05)) destroy();
    }

    void on_end_step() override { point_ahead(); }

    void hit_enemy(enemy& victim) override {
        if (hurts_enemies()) victim.strike(Harm::spike, light_damage);
    }

    void hit_stunnable(enemy& victim) override {
        if (hurts_enemies()) victim.give_way();
    }

    void hit_thing(Actor& thing, Quarry quarry) override {
        if (quarry != Quarry::gallery_target) thing.give_way();
    }

    bool hurts_enemies() const { return !lethal && flying; }

    void fly() {
        // In a room with water the speed is set anew in each step: 3 for a lethal shard or 10 for
        // the hero's, and half that while under water. Elsewhere it keeps the speed it was thrown
        // with.
        if (exists<Waters>()) velocity.set_speed((lethal ? 3 : 10) * (at_point<Waters>(position()) ? 0.5 : 1));
        if (!at_point<block>(position() + velocity.step())) return;
        // The move needs the direction and speed, so the velocity is stopped only after it. The
        // shard then stays stuck to the wall.
        move_to_contact<block>(velocity.direction(), velocity.speed());
        velocity.stop();
        flying = false;
    }

    bool flying = true;
};

namespace {

// Both the spike ball and throw_shard() build their shards here. A shard starts out lethal to the
// hero, and a maker that wants otherwise must change it afterwards.
Spikey& make_shard(const Lookup& maker, Point from, double direction, double speed) {
    auto& shard = maker.create<Spikey>(from);
    shard.velocity.aim(direction, speed);
    shard.rotation = direction;
    return shard;
}

}  // namespace

void throw_shard(Game& game, Point from, double direction, double speed) { make_shard(game, from, direction, speed); }

class Spike final : public Shot {
    static constexpr TimerId bursts = 0;
    static constexpr double radius = 5;

    void on_create() override {
        velocity.set_speed(9);
        gravity = 0.4;
    }

    void on_step() override {
        rotation += 20;
        // Swelling comes before the wall test, so a ball set off by a wall in this step begins to
        // swell in the next.
        if (set_off) swell();
        // It looks two pixels beyond the coming move, so at a speed of 4 it tests 6 ahead. On a
        // wall it drops back at a speed of 1 with a slight lift.
        if (const int way = sign(velocity.x()); way != 0 && touching<block>(velocity.x() + 2 * way, 0)) {
            velocity.set(-way, -1);
            set_off = true;
        }
        velocity.cap_fall(12);
    }

    void on_timer(TimerId) override {
        Explode_small(game(), position());
        // Steps of 45 degrees give eight shards, evenly spread.
        for (int direction = 0; direction < 360; direction += 45) {
            Spikey& shard = make_shard(*this, position(), direction, 10);
            shard.sprite = Sprite::s_spike2;
            // This turns the shard against the enemies and makes it harmless to the hero.
            shard.lethal = false;
        }
        destroy();
    }

    void hit_enemy(enemy& victim) override {
        // Once set off, the ball does no more harm by touch, and only its shards do. An enemy that
        // the strike doesn't affect is passed through without setting it off.
        if (set_off || !victim.strike(Harm::spike, light_damage)) return;
        Hitweapon(game(), position());
        glance_off();
    }

    void hit_stunnable(enemy& victim) override {
        Hitweapon(game(), position());
        hit_thing(victim, Quarry::stunnable);
    }

    void hit_thing(Actor& thing, Quarry quarry) override {
        if (quarry == Quarry::gallery_target) return;
        thing.give_way();
        glance_off();
    }

    // A boss or water sets it off without changing its path.
    void hit_boss() override { set_off = true; }
    void hit_water() override { set_off = true; }

    void hit_block(block&) override {
        back_up_to_block();
        // Falling onto a block makes it hop. Otherwise it loses its vertical speed, so that it
        // doesn't keep pressing against a ceiling.
        if (velocity.y() > 0) return hop();
        velocity.set_y(0);
        set_off = true;
    }

    void land_on_ledge(owblock& floor) override {
        // The position is the ball's centre, so on a floor at 100 it is put at 95.
        y = floor.y - radius;
        hop();
    }

    void on_draw(const Painter& painter) const override {
        draw_on_whole_pixel(*this, painter, {.tint = tint, .scale = {swelling, swelling}, .rotation = rotation});
    }

    void swell() {
        swelling += 0.1;
        tint = colour::red;
        // The timer is started only once. Restarted in every step, it would never run out and the
        // ball would never burst.
        if (!running(bursts)) start(bursts, 5);
    }

    void hop() {
        // Only the side it was heading to is kept: the horizontal speed drops to 1, or stays 0.
        velocity.set(sign(velocity.x()), -3);
        set_off = true;
    }

    void glance_off() {
        // It comes back at half its horizontal speed, so 6 turns into -3, while its rise or fall
        // goes on unchanged.
        velocity.scale(-0.5, 1);
        set_off = true;
    }

    bool set_off = false;
    double swelling = 1;  ///< Of its picture only.
};

namespace {
const auto ball_definition = define<Spike, Shot>("Spike").sprite(Sprite::Spike);
const auto shard_definition = define<Spikey, Shot>("Spikey")
                                  .sprite(Sprite::Spikey)
                                  .touches<item_shield>(&Spikey::touch_shield)
                                  .touches<Hero>(&Spikey::touch_hero);
}  // namespace

}  // namespace acornaut
