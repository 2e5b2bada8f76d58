// The world's star, which waits at the end of the Starman's ride.
#include "core/effects/effects.h"
#include "core/presentation.h"
#include "items/collectibles/collectible.h"
#include "sprites/core/effects.h"
#include "sprites/items/collectibles.h"

namespace acornaut {

class Star_item final : public Collectible {
public:
    Star_item() : Collectible({.linger = 90}) {}

private:
    // Numbered from `first_own_timer` to stay clear of the parent's timers, which `on_timer`
    // passes on to `Collectible`.
    static constexpr TimerId music_returns = first_own_timer;
    static constexpr ParticleLook twinkle{.sprite = Sprite::s_twinkle,
                                          .colour = {colour::yellow, colour::orange, colour::white},
                                          .size = {0.1, 0.4},
                                          .life = {10, 20}};

    bool exists_in(Mode mode) const override { return mode == Mode::normal; }
    void set_up() override { frame_speed = 0.05; }

    void on_timer(TimerId timer) override {
        if (timer == music_returns) return fade_music(game(), music_gain, 0);
        Collectible::on_timer(timer);
    }

    void on_step() override {
        // Once the star is taken, the twinkles spread over a wider, flatter area to suit the line
        // of text shown in its place.
        emit(Layer::rear, twinkle,
             taken() ? Region::around(beside(0, -5), 40, 10) : Region::around(position(), 20, 15));
    }

    void on_room_end() override {
        // A timer still running when the room ends would never restore the music, so it is
        // restored here.
        if (running(music_returns)) fade_music(game(), music_gain, 0);
    }

    void reward() override {
        global().star = true;
        Firework(game(), position(), colour::yellow, colour::yellow);
        // The music drops to 0.3 to let the star's sound through. The timer below brings it back
        // after 85 frames, inside the 90 of `linger`.
        fade_music(game(), 0.3, 5);
        play(Sound::sound_star);
        start(music_returns, 85);
    }

    void draw_sign(const Painter& painter) const override {
        // The colour is picked anew at each drawing, which makes the text flicker.
        painter.text("10.000 POINTS!", position(), {.colour = painter.random().pick({colour::white, colour::orange})});
    }
};

namespace {
const auto definition = define<Star_item, Collectible>("Star_item").sprite(Sprite::s_star);
}

}  // namespace acornaut
