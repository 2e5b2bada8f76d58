// The penguin as a load: seeing stars for a moment, or frozen for good.
#include "sprites/enemies/snow/penguin.h"
#include "world/carried/stunned.h"

namespace acornaut {

class Penguin;
class Scale;

class pick_penguin final : public Stunned {
    int stunned_frames() const override { return 60; }

    /// On a scale it gets up without the hop, so that the gate stays open.
    void wake_up() override {
        if (!touching<Scale>(0, 3)) velocity.set_y(-3);
        become(type_of<Penguin>());
    }

    void on_step() override {
        Stunned::on_step();
        kicking = wrap(kicking + 0.4, 7);
    }

    void on_draw(const Painter& painter) const override {
        if (!picked) return draw_self(painter);
        painter.sprite(Sprite::s_penguin, kicking, beside(0, -20), {.scale = {facing(), -1}});
    }

    double kicking = 0;  ///< The frame of its feet while it is carried upside down.
};

/// Stays wherever it is left.
class pick_penguin2 final : public pickup {
    void on_timer(TimerId) override {}

    void on_step() override {
        move_freely();
        depth = picked ? 18 : 19;
    }
};

namespace {
const auto stunned_definition = define<pick_penguin, Stunned>("pick_penguin").sprite(Sprite::pick_penguin);
const auto frozen_definition = define<pick_penguin2, pickup>("pick_penguin2").sprite(Sprite::pick_penguin2);
}  // namespace

}  // namespace acornaut
