// A treasure chest, which opens when the hero lands on it.
#include "core/speech/messages.h"
#include "sprites/world/containers.h"
#include "world/containers/container.h"

namespace acornaut {

class Chest final : public Container {
public:
    void touch_hero() {
        // The order matters, because bounce_hero moves the hero as well as testing him. An open
        // chest is ruled out first and so no longer bounces him.
        if (opened || !bounce_hero()) return;
        effect(Layer::rear, Effect::smoke, EffectSize::small, colour::grey, beside(0, -20));
        open();
        teach();
        frame_speed = 0.6;
    }

private:
    void on_create() override {
        // The override replaces the base version, so this call is what takes the save id that
        // remembered needs later.
        Container::on_create();
        hold_frame(0);
    }

    void on_room_start() override {
        // A chest that held only a key or seed is not remembered on opening. It comes back closed
        // until the carried thing, which shares its save id, is remembered.
        opened = remembered();
        if (opened) hold_last_frame();
    }

    void on_step() override {
        // Once open it has to stay awake, as the lid is still moving and the icon timer has yet to
        // hand over the item.
        if (!opened) sleep_when_far_from_view();
    }

    void on_animation_end() override { hold_last_frame(); }

    void on_draw(const Painter& painter) const override {
        draw_self(painter);
        draw_rising_icon(painter, 40);
    }

    void teach() const {
        // The mode is tested because release_contents lets a star out in normal mode only.
        if (room() == Room::Level_1b && invitem.what == Contents::What::star && global().mode == Mode::normal) {
            Message(game(), "Keep bouncing on Starman for a bonus!");
        } else if (room() == Room::Level_1b && invitem.kind == Kind::acorns) {
            Message(game(), "Press 'SHIFT' to use weapons", "Press 'B' to use weapons");
        } else if (room() == Room::Level_1c && invitem.kind == Kind::dog) {
            Message(game(), "Press 'CTRL' to switch weapons", "Press the weapons icon# to switch weapons");
        }
    }
};

namespace {
const auto definition = define<Chest, Container>("Chest").sprite(Sprite::Chest).touches<Hero>(&Chest::touch_hero);
}

}  // namespace acornaut
