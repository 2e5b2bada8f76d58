// A button in the floor that sinks under the hero's weight, and springs back if he jumps off too soon.
#pragma once

#include "core/terrain/blocks.h"

namespace acornaut {

class Plunger : public Actor {
public:
    void on_create() override { hold_frame(0); }
    void on_step() override;
    void on_animation_end() override { hold_last_frame(); }

protected:
    enum class Action { normal, down, up, done };
    static constexpr double raised = 21, pressed = 11;  ///< The heights of its top.

    virtual void on_pressed_home(platform& top) = 0;
    void make_top(double height);
    void spring_back(platform& top, double speed, double animation_speed);

    Action action = Action::normal;

private:
    Ref<platform> thing;  ///< Its top.
};

}  // namespace acornaut
