// One of the three crystals that the story is about. It sparkles, and scenes move it about.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Crystalitem final : public Actor {
public:
    enum class Type { red, green, blue };

    Type type = Type::red;

    void fall_into_water();

    void on_timer(TimerId) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

private:
    /// The red one waits behind the ladybug's arena, and goes to the hero when he comes for it.
    enum class Stage { waiting, rising, flying, taken };

    void sparkle() const;
    void await_hero();
    void fly_to_hero();
    void sink_into_the_caves();

    Stage index = Stage::waiting;
    bool sound = false;  ///< Its music has begun.
    bool water = false;
};

}  // namespace acornaut
