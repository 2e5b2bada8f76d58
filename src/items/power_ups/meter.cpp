// Filling the vimble meter, and the boost that does so by itself.
#include "items/power_ups/meter.h"

#include "core/console/console.h"
#include "core/effects/effects.h"
#include "core/speech/messages.h"
#include "items/power_ups/power_up.h"
#include "sprites/core/effects.h"

namespace acornaut {

void fill_meter(Game& game, double points) {
    Globals& global = game.global;
    // The meter rises first, whatever state `hyper` is in. The rest runs only when the top is
    // reached while still filling, and since `hyper` then moves on, the announcement comes once
    // and not at every further call.
    if (!approach(global.score1, full_meter, points) || global.hyper != hyper_filling) return;
    global.hyper = hyper_ready;
    announce(game, "VIMBLED!");
    game.audio.play(Sound::sound_hyperready);
    game.controller().pulse_meter_icon();
}

class item_boost final : public object_powerup {
public:
    item_boost() : object_powerup(Kind::boost, 80) {}

private:
    static constexpr ParticleLook spark{.sprite = Sprite::s_glow,
                                        .colour = {colour::white, colour::red},
                                        .size = {0.3, 0.8},
                                        .life = {10, 20},
                                        .direction = {0, 360},
                                        .speed = {1, 2},
                                        .gravity = 0.1f};

    void begin() override {
        Firework(game(), view().at(5, 10), colour::white, colour::orange);
        play(Sound::sound_charge);
    }

    void act() override {
        fill_meter(game(), 1);
        // The spot follows the level of the meter: y is 87 when it is empty, 50.5 when half full
        // and 14 at the top.
        const Point top_of_fill{9, 87 - 73 * global().score1 / full_meter};
        emit(Layer::hud, spark, top_of_fill, 2);
    }

    // With only 80 frames to run and a warning that covers the last 70, the icon would otherwise
    // blink nearly all the time.
    bool blinks() const override { return false; }
};

namespace {
const auto definition = define<item_boost, object_powerup>("item_boost");
}

}  // namespace acornaut
