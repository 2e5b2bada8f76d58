// A patch of soil, and the beanstalk that shoots up from it, piece by piece, when a seed is dropped there.
#include "core/hero/hero.h"
#include "core/speech/messages.h"
#include "sprites/world/carried.h"
#include "sprites/world/plants.h"
#include "world/carried/pickup.h"

namespace acornaut {

// One piece of the stalk. It grows for 20 frames, then lays its ladder and creates the piece above
// with one less to come, until a piece with none above it ends the chain.
class Beanstalk final : public Actor {
public:
    /// The pieces still to come above this one. The last is the tip, which cannot be climbed.
    void carry(int pieces) {
        // Has to be set before the timer fires, or the piece would end the stalk as its tip.
        pieces_above = pieces;
        if (pieces_above == 0) sprite = Sprite::s_beanstalk2;
    }

private:
    static constexpr TimerId full_height = 0;
    static constexpr int rising_frames = 20, widening_frames = 52;
    static constexpr double piece_height = 32;

    void on_create() override {
        // The width grows towards 1 or -1, so a mirrored piece stays mirrored as it widens.
        mirror = looks().sign();
        set_scale(0);
        start(full_height, rising_frames);
    }

    void on_step() override {
        approach(scale_y, 1, 1. / rising_frames);
        // Slower than the height: when the next piece sprouts, this one is at full height but only
        // 20/52 of its width.
        approach(scale_x, mirror, 1. / widening_frames);
    }

    void on_timer(TimerId) override {
        // The tip stops here, before the ladder is laid, which is why it can't be climbed.
        if (pieces_above == 0) return;
        lay<ladder>(*this, beside(-8, -piece_height), 16, piece_height);
        create<Beanstalk>(beside(0, -piece_height)).carry(pieces_above - 1);
    }

    int pieces_above = 0;
    int mirror = 1;
};

// Takes a dropped seed, lets it sink in for 30 frames, then grows the stalk while the seed shrinks
// away.
class planting_ground final : public Actor {
public:
    int height = 6;  ///< In pieces, the tip included.

    void plant(pick_seed& seed) {
        // A seed still in the hero's hands doesn't count, so he can walk over the soil with it.
        if (seed.picked) return;
        play(Sound::sound_bubble);
        // Remembered at once and not when the stalk sprouts, so leaving the room in between
        // doesn't lose the plant.
        remember();
        seed.remember();
        seed.destroy();
        start(sprouts, sprouting_frames);
    }

    void teach_dropping(Hero& player) {
        if (room() != Room::Level_1c || !player.pickedup) return;
        Message(game(), "Press 'Shift' or 'down' to# throw or drop item", "Press 'B' or 'down' to# throw or drop item");
    }

private:
    enum Timer : TimerId { sprouts, seed_is_spent };
    static constexpr int sprouting_frames = 30, sinking_frames = 6, shrinking_frames = 20;

    void on_create() override {
        take_save_id();
        hold_frame(0);
    }

    void on_room_start() override {
        // The stalk itself isn't kept. It grows anew, piece by piece, whenever the room starts.
        if (remembered()) grow();
    }

    void on_step() override {
        if (room() != Room::Level_1c || hero().x <= 976 || hero().x >= 1088) return;
        Message(game(), "Hold 'up' and press 'Shift'#to shoot or throw upwards",
                "Hold 'up' and press 'B'#to shoot or throw upwards");
    }

    void on_timer(TimerId timer) override {
        // `seed_is_spent` needs no action when it ends, as `on_draw` only asks whether it is
        // running.
        if (timer != sprouts) return;
        grow();
        frame_speed = 0.3;
        play(Sound::sound_beanstalk);
        start(seed_is_spent, shrinking_frames);
    }

    void on_animation_end() override { hold_last_frame(); }

    void on_draw(const Painter& painter) const override {
        if (running(sprouts)) {
            // The seed starts 6 above the soil and sinks 1 a frame: with 30 frames left it is at
            // 6, with 27 at 3, and from 24 on it lies still.
            const int above_soil = std::max(0, frames_left(sprouts) - (sprouting_frames - sinking_frames));
            painter.sprite(Sprite::s_seed, 0, beside(0, -above_soil));
        } else if (running(seed_is_spent)) {
            // Shrinks from full size to 0.4 over the 20 frames, and is then no longer drawn.
            const double size = 1 - 0.03 * (shrinking_frames - frames_left(seed_is_spent));
            painter.sprite(Sprite::s_seed, 0, position(), {.scale = {size, size}});
        }
        draw_self(painter);
    }

    // The first piece is one of `height`, so 6 means 5 above it. Anything below 2 counts as 2, so
    // there is at least one piece to climb under the tip.
    void grow() const { create<Beanstalk>(position()).carry(std::max(height, 2) - 1); }
};

namespace {
const auto stalk_definition = define<Beanstalk, Actor>("Beanstalk").sprite(Sprite::Beanstalk).depth(50);
const auto patch_definition = define<planting_ground, Actor>("planting_ground")
                                  .sprite(Sprite::planting_ground)
                                  .depth(40)
                                  .touches<pick_seed>(&planting_ground::plant)
                                  .touches<Hero>(&planting_ground::teach_dropping)
                                  .setting("height", &planting_ground::height);
}  // namespace

}  // namespace acornaut
