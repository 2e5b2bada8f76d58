#pragma once

#include "core/body.h"

namespace acornaut {

/// What the hero needs of a thing that he can lift and throw. How such things behave is `pickup`'s business.
class Carried : public Body {
public:
    /// Runs from the moment he lets go.
    static constexpr TimerId left_alone = 1;

    bool picked = false;
    bool hurt = false;  ///< Thrown, and has hit nothing yet.

    void put_down() { let_go(0, 0); }
    void throw_at(double speed_x, double speed_y);

private:
    void let_go(double speed_x, double speed_y);
};

}  // namespace acornaut
