// Cassy, the thief who becomes the hero's ally in the city. Scenes and the Robot fight only give her speeds: she runs,
// stops, hops over the edges of roofs and rides platforms by herself.
#pragma once

#include "core/body.h"

namespace acornaut {

class Cassy final : public Body {
public:
    static constexpr double ledge_hop = -7.5;
    static constexpr double fastest_fall = 12;

    void on_step() override;
    void on_end_step() override;
    void on_outside_room() override { destroy(); }

    /// Drillmen on guard fall over when she runs into them.
    void knock_out(Actor& guard);

private:
    void choose_picture();
    void hop_at_ledges();
};

}  // namespace acornaut
