// A dozing flower. A touch wakes it: it says hello, tips the hero, and dances from then on.
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "sprites/world/plants.h"

namespace acornaut {

class Flower final : public Actor {
public:
    void wake_up() {
        if (sprite != Sprite::s_flower) return;
        remember();
        animate_from_start(Sprite::s_flowerup, 0.4);
        play(Sound::sound_hello);
    }

private:
    void on_create() override {
        take_save_id();
        frame_speed = 0.2;
    }

    void on_room_start() override {
        if (remembered()) dance();
    }

    void on_animation_end() override {
        if (sprite != Sprite::s_flowerup) return;
        dance();
        Coins(game(), position(), 3);
    }

    void dance() { animate(Sprite::s_flowerdance, 0.5); }
};

namespace {
const auto definition =
    define<Flower, Actor>("Flower").sprite(Sprite::s_flower).depth(30).touches<Hero>(&Flower::wake_up);
}

}  // namespace acornaut
