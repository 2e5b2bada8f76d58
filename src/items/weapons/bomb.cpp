// The walking bomb: it goes off when it reaches an enemy or its fuse burns down. The blast spares the hero.
#include "items/weapons/walker.h"
#include "sprites/core/effects.h"
#include "sprites/items/walkers.h"

namespace acornaut {
namespace {

constexpr ParticleLook fuse_sparks{
    .sprite = Sprite::s_flare, .colour = colour::yellow, .size = {0.1, 0.3}, .life = {10, 20}, .alpha = {1, 0}};

}  // namespace

// `hopping` tells the two phases apart: while it holds, the bomb walks and its fuse burns; after
// set_off() it stands and swells until it is destroyed.
class Bomb final : public Walker {
    static constexpr TimerId explodes = 3;
    static constexpr int fuse = 100;

    void on_create() override {
        frame_speed = 0.3;
        start(runs_out, fuse);
        hiss = audio().loop(Sound::sound_sis);
    }

    void on_step() override {
        Walker::on_step();
        emit(Layer::rear, fuse_sparks, beside(3 * facing(), -22), 1. / 3);
        if (!hopping) {
            scale_y += 0.1;
            // The sign of facing() keeps the picture mirrored as it swells.
            scale_x = facing() * scale_y;
        } else if (frames_left(runs_out) < fuse / 2) {
            tint = tint == colour::red ? colour::white : colour::red;
        }
    }

    void on_timer(TimerId timer) override { timer == explodes ? destroy() : set_off(); }
    void hit_enemy(enemy&) override { set_off(); }
    void hit_boss() override { set_off(); }
    void hit_water() override { set_off(); }

    void on_destroy() override {
        // The blast belongs to destruction itself, so whatever destroys the bomb sets it off. The
        // looping hiss must be stopped here and at the end of the room.
        Explode_nohit(game(), beside(0, -10));
        audio().stop(hiss);
    }

    void on_room_end() override { audio().stop(hiss); }

    void set_off() {
        // Further contact during the last five frames must not restart the countdown.
        if (!hopping) return;
        stand_still();
        tint = colour::red;
        start(explodes, 5);
    }

    Voice hiss = Voice::none;
};

namespace {
const auto definition = define<Bomb, Walker>("Bomb").sprite(Sprite::Bomb);
}

}  // namespace acornaut
