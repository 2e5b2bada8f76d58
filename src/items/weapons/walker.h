// A weapon that is set down rather than shot, and hops toward the nearest enemy by itself.
#pragma once

#include "items/weapons/shot.h"

namespace acornaut {

class Walker : public Shot {
public:
    void on_step() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override { draw_on_whole_pixel(*this, painter, style()); }

protected:
    static constexpr TimerId runs_out = 0;
    static constexpr double hopping_speed = 2.5;

    void stand_still();

    bool hopping = true;

private:
    bool prey_is_near() const;
};

}  // namespace acornaut
