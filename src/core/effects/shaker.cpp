// An earthquake: the picture trembles, the ground rumbles, and dust and rocks may fall.
#include "core/actor.h"
#include "core/effects/effects.h"
#include "sprites/core/effects.h"

namespace acornaut {

class shaker final : public Actor {
public:
    enum Timer : TimerId { ends, rock_falls };

    // Brings the falling rocks as well as the dust.
    bool smoke = false;

private:
    static constexpr ParticleLook dust{.sprite = Sprite::s_puff,
                                       .colour = mix(colour::grey, colour::dark_grey),
                                       .size = {0.6, 1},
                                       .growth = 0.01,
                                       .life = {20, 40},
                                       .alpha = {0, 1, 0},
                                       .direction = heading::down,
                                       .speed = {0.5, 1}};

    void on_create() override { sound = audio().loop(Sound::sound_earthquake); }

    void on_step() override {
        view().shake = {looks().between(0, 4), looks().between(0, 3)};
        if (!smoke) return;
        // Dust starts above the view and up to 32 beyond its sides, so that it drifts into the
        // picture instead of appearing in it.
        emit(Layer::front, dust, {view().at(-32, -64), view().at(View::width + 32, -16)});
        // Starting the timer in every step would put the first rock off for ever. It falls after
        // 20 frames, and on_timer then drops one every 10.
        if (!running(rock_falls)) start(rock_falls, 20);
    }

    void on_timer(TimerId timer) override {
        if (timer == ends) return destroy();
        Object& rock = create(type_of<debris>(), view().at(looks().real(0, View::width), -16));
        // The debris keeps its launch speed of 13 and its own short timer; only its direction and
        // gravity are replaced.
        rock.velocity.set_direction(heading::down);
        rock.gravity = 0.1;
        start(rock_falls, 10);
    }

    void on_destroy() override {
        view().shake = {};
        audio().stop(sound);
    }
    // The shake belongs to the view and the sound to the mixer, so both must be reset when the
    // room ends too.
    void on_room_end() override { on_destroy(); }

    Voice sound = Voice::none;
};

void Shake(Game& game, int frames, bool smoke) {
    game.create<shaker>(game.view.corner());
    // Covers earlier quakes as well as the new one, so that all of them end together and agree on
    // the smoke.
    for (shaker& quake : game.each<shaker>()) {
        quake.start(shaker::ends, frames);
        quake.smoke = smoke;
    }
}

namespace {
const auto definition = define<shaker, Actor>("shaker");
}

}  // namespace acornaut
