// A locked present. Carry a key to it, and it bursts into a spring, a cannon, a phone booth or worse.
#include "sprites/world/carried.h"
#include "sprites/world/containers.h"
#include "world/carried/pickup.h"

namespace acornaut {

class Balloontank;
class Mushroom;

// A fitting key starts the opening animation, its end starts 10 frames of shrinking, and 5 frames
// of swelling lead to the burst that creates the item.
class Suprise final : public Actor {
public:
    TypeId item = type_of<Mushroom>();

    void try_key(pickup& key) {
        // The key must be a carried one and close by: for a box at 100, 200 its x lies between 92
        // and 108 and its y below 168 on the screen, limits excluded.
        const bool fits = key.picked && key.sprite == Sprite::s_key && std::abs(key.x - x) < 8 && key.y > y - 32;
        if (!fits || stage != Stage::locked) return;
        // The key is remembered before it is destroyed, which also settles the chest whose save id
        // it may share.
        key.remember();
        key.destroy();
        // The box is remembered now and not at the burst. If the hero leaves in between, his next
        // visit finds the item already released.
        remember();
        stage = Stage::unlocking;
        frame_speed = 0.7;
        play(Sound::sound_click);
    }

private:
    enum class Stage { locked, unlocking, shrinking, swelling };
    static constexpr TimerId next_stage = 0;

    void on_create() override {
        take_save_id();
        lid = lay<owblock>(*this, beside(-16, -38), 32);
        hold_frame(0);
    }

    void on_room_start() override {
        if (remembered()) release();
    }

    void on_animation_end() override {
        stage = Stage::shrinking;
        start(next_stage, 10);
        // The lid is a separate object that does not scale with the box, so it goes before the
        // shrinking starts.
        destroy(lid);
        hold_last_frame();
        play(Sound::sound_surprise);
    }

    void on_step() override {
        if (stage == Stage::shrinking) {
            tint = tint == colour::white ? colour::red : colour::white;
            // Ten steps of 0.05 take the scale from 1 to 0.5, and five steps of 0.3 then take it
            // to 2.
            set_scale(scale_y - 0.05);
        } else if (stage == Stage::swelling) {
            set_scale(scale_y + 0.3);
        }
    }

    void on_timer(TimerId) override {
        // One timer ends both stages, so the stage decides whether it is time to burst or only to
        // start swelling.
        if (stage == Stage::swelling) return burst();
        stage = Stage::swelling;
        tint = colour::red;
        start(next_stage, 5);
    }

    void burst() {
        effect(Layer::front, Effect::firework, EffectSize::medium, colour::yellow, beside(0, -10));
        effect(Layer::front, Effect::ring, EffectSize::medium, colour::purple, beside(0, -10));
        play(Sound::sound_explosion2);
        release();
    }

    void release() {
        create(item, beside(item == type_of<Balloontank>() ? 5 : 0, 0));
        // On a return visit release runs straight from on_room_start, where the lid has just been
        // laid and no animation has removed it.
        destroy(lid);
        destroy();
    }

    Stage stage = Stage::locked;
    Ref<owblock> lid;
};

namespace {
const auto definition = define<Suprise, Actor>("Suprise")
                            .sprite(Sprite::Suprise)
                            .depth(30)
                            .touches<pickup>(&Suprise::try_key)
                            .setting("item", &Suprise::item);
}

}  // namespace acornaut
