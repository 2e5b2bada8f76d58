#pragma once

#include "platform/geometry.h"

namespace acornaut {

/// One vector seen two ways: across and down, or speed and direction.
/// The direction survives a stop, and stays exact for as long as nothing bends it.
class Velocity {
public:
    double x() const { return step_.x; }
    double y() const { return step_.y; }
    Point step() const { return step_; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    bool still() const { return about(speed_, 0); }

    void set(double x, double y);
    void set_x(double x) { set(x, step_.y); }
    void set_y(double y) { set(step_.x, y); }
    void add(double x, double y) { set(step_.x + x, step_.y + y); }
    /// `scale(-1, 1)` turns round; `scale(-0.5, 1)` rebounds at half speed.
    void scale(double x, double y) { set(step_.x * x, step_.y * y); }
    void cap_fall(double fastest) {
        if (step_.y > fastest) set_y(fastest);
    }

    void aim(double direction, double speed);
    void set_speed(double speed) { aim(direction_, speed); }
    void set_direction(double direction) { aim(direction, speed_); }
    void stop() { set_speed(0); }

private:
    Point step_;
    double speed_ = 0, direction_ = 0;
};

}  // namespace acornaut
