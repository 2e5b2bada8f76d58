/*
 * A crate rests with a solid block laid over it until `kick_passed_cargo` finds the kicker beyond
 * its middle. `knock_away` then removes the block, so that the way is free, and sets `active`,
 * which starts the tumbling in `on_step`. After a timer of 20 the crate fades and destroys itself.
 */
#include "world/traps/cargo.h"

#include "core/terrain/blocks.h"
#include "sprites/world/cargo.h"

namespace acornaut {

class Shipcargo : public Actor {
public:
    virtual void knock_away() {
        active = 1;
        destroy(body);
        velocity.set(random().between(2, 4), random().pick({-4, -5, -7}));
        gravity = 0.5;
        rotspeed = looks().pick({10, 20, 30});
        play(looks().pick<SoundId>({Sound::sound_hit1, Sound::sound_hit2}), looks().real(0.6, 1.2));
        start(starts_to_fade, 20);
    }

    void on_create() override {
        const Box crate = box();
        half_height = y - crate.top;
        body = lay<block>(*this, {crate.left, crate.top}, crate.width() + 1, crate.height() + 1);
    }

    void on_step() override {
        if (!active) return;
        rotation -= rotspeed;
        // Each bounce keeps two thirds of the speed: falling at 6 and drifting at 3, it leaves at
        // 4 and 2. Testing for a fall keeps it from being turned back down while it is still below
        // the floor line. Past the end of the hold there is no floor, and it drops on.
        if (velocity.y() > 0 && y + half_height >= hold_floor && x < hold_end) velocity.scale(1 / 1.5, -1 / 1.5);
        // The fade takes 0.02 a step, 50 steps from full.
        if (!running(starts_to_fade) && approach(alpha, 0, 0.02)) destroy();
    }

private:
    static constexpr TimerId starts_to_fade = 0;
    static constexpr double hold_floor = 272, hold_end = 3936;

    Ref<block> body;
    double half_height = 0;
    double rotspeed = 0;
};

class Shipcargo1 final : public Shipcargo {};
class Shipcargo2 final : public Shipcargo {};

class Shipcargo3 final : public Shipcargo {
    void on_create() override {
        // Picked first, because the base class measures the crate for its block.
        sprite = looks().pick<SpriteId>({Sprite::s_shipcargo3a, Sprite::s_shipcargo3b, Sprite::s_shipcargo3c});
        Shipcargo::on_create();
    }

    void knock_away() override {
        Shipcargo::knock_away();
        y -= 4;
    }
};

bool kick_passed_cargo(const Actor& kicker) {
    bool kicked = false;
    for (Shipcargo& crate : kicker.each<Shipcargo>()) {
        // A crate already flying is passed over, or it would be thrown afresh on every call.
        if (crate.active || kicker.x <= crate.x) continue;
        crate.knock_away();
        // No early return: all the crates he has passed go in the same call.
        kicked = true;
    }
    return kicked;
}

namespace {
const auto cargo_definition = define<Shipcargo, Actor>("Shipcargo").depth(20);
const auto large_definition = define<Shipcargo1, Shipcargo>("Shipcargo1").sprite(Sprite::s_shipcargo1);
const auto tall_definition = define<Shipcargo2, Shipcargo>("Shipcargo2").sprite(Sprite::Shipcargo2);
const auto small_definition = define<Shipcargo3, Shipcargo>("Shipcargo3").sprite(Sprite::s_shipcargo3a);
}  // namespace

}  // namespace acornaut
