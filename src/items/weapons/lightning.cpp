// The two electric weapons. A thunderbolt spends itself on the first thing it meets; a zap goes through a whole row.
#include "core/effects/remains.h"
#include "items/weapons/shot.h"
#include "sprites/core/blocks.h"
#include "sprites/items/shots.h"

namespace acornaut {

/// After a hit it is harmless for a moment, long enough for its victim to die, and then electrifies the corpse.
class Lightning : public Shot {
protected:
    void on_step() override { point_ahead(); }
    void on_outside_view() override { destroy(); }

    // By now the victim should have left a corpse. If there is none anywhere, nothing is
    // electrified.
    void on_timer(TimerId) override {
        if (const enemydie* corpse = nearest<enemydie>(position())) Electrify(*corpse, false, endless);
    }

    // A stunnable enemy is treated as a thing that may give way, so it is never struck for damage.
    void hit_stunnable(enemy& victim) override { hit_thing(victim, Quarry::stunnable); }

    void hit_boss() override {
        if (!charged()) return;
        Hitweapon(game(), position());
        burn_out();
    }

    void hit_block(block&) override {
        // A bolt that is waiting for its corpse still touches things. Without this test it would
        // flash again and be destroyed before its timer ran out.
        if (!charged()) return;
        // Going back to the wall's surface puts the flash there and not inside the block.
        back_up_to_block();
        burn_out();
    }

    void hit_water() override {
        if (!charged()) return;
        large_flash();
        destroy();
    }

    virtual void flash() const = 0;

    void large_flash() const {
        Firework(game(), position(), colour::yellow, colour::white);
        play(Sound::sound_burn);
    }

    // Each weapon supplies its own flash, so this shared ending looks different for the two.
    void burn_out() {
        flash();
        destroy();
    }

    void set_off(double pitch) {
        velocity.set_speed(15);
        play(Sound::sound_zap, pitch + 0.1 * looks().between(0, 2));
    }

    // There is no separate flag: the bolt counts as charged whenever the timer isn't running, and
    // so from the start. The same timer later sets off the search for the corpse.
    bool charged() const { return !running(recharges); }
    void discharge() { start(recharges, 2); }

private:
    static constexpr TimerId recharges = 0;
};

class Thunder final : public Lightning {
    void on_create() override { set_off(1.1); }

    void on_timer(TimerId timer) override {
        // The corpse is looked for from the bolt's position, so this has to come before the bolt
        // is destroyed.
        Lightning::on_timer(timer);
        destroy();
    }

    void hit_enemy(enemy& victim) override {
        if (!charged()) return;
        Hitweapon(game(), position());
        // A strike that succeeds makes the bolt wait for the corpse. One that fails ends it on the
        // spot.
        victim.strike(Harm::thunder, heavy_damage) ? linger() : burn_out();
    }

    void hit_thing(Actor& thing, Quarry quarry) override {
        if (quarry == Quarry::prison || quarry == Quarry::ice_chest) {
            // A prison or chest that doesn't give way leaves the bolt as it was, free to fly on.
            if (charged() && thing.give_way()) linger();
        } else if (quarry != Quarry::gallery_target) {
            // Here the answer doesn't matter: the bolt is spent whether or not the thing gives
            // way.
            thing.give_way();
            Hitweapon(game(), position());
            burn_out();
        }
    }

    void flash() const override { large_flash(); }

    // The bolt stays where it struck, unseen and uncharged, to be near the corpse when the timer
    // ends and on_timer() removes it.
    void linger() {
        flash();
        discharge();
        sprite = Sprite::s_blank;
        velocity.stop();
    }
};

class Zap final : public Lightning {
    static constexpr double pitch = 1.5;

    void on_create() override { set_off(pitch); }

    void hit_enemy(enemy& victim) override {
        if (!charged()) return;
        // The zap keeps its speed and is charged again after two frames, ready for the next enemy
        // in the row. If the strike fails it isn't discharged at all.
        if (victim.strike(Harm::zap, heavy_damage)) discharge();
        crackle();
    }

    void hit_thing(Actor& thing, Quarry quarry) override {
        if (quarry == Quarry::gallery_target) return;
        // The order matters: everything but a gallery target is asked to give way, and only an ice
        // chest that refuses ends the matter in silence.
        if (!thing.give_way() && quarry == Quarry::ice_chest) return;
        if (quarry == Quarry::prison) throw_sparks();
        crackle();
    }

    void flash() const override {
        throw_sparks();
        play(Sound::sound_burn);
    }

    void throw_sparks() const { Firework_small(game(), position(), colour::green, colour::white); }

    void crackle() const {
        play(Sound::sound_burn, pitch);
        Hitweapon(game(), position());
    }
};

namespace {
// It has no sprite, as it serves only as the parent of the two below.
const auto lightning_definition = define<Lightning, Shot>("Lightning");
const auto thunder_definition = define<Thunder, Lightning>("Thunder").sprite(Sprite::Thunder);
const auto zap_definition = define<Zap, Lightning>("Zap").sprite(Sprite::Zap);
}  // namespace

}  // namespace acornaut
