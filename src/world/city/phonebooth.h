#pragma once

#include "core/actor.h"

namespace acornaut {

/// The city's way to travel: the hero steps in, and it bounces and vanishes with him. One set to `arrive` plays the
/// show backwards and delivers him.
class Phonebooth final : public Actor {
public:
    enum class Action { idle, arrive, none, open, in, close, bouncedown, bounceup, done, appear, appear2, done2 };

    Action action = Action::idle;

    void on_create() override;
    void on_room_start() override;
    void on_use() override;
    void on_animation_end() override;
    void on_timer(TimerId) override;
    void on_step() override;

private:
    void enter(Action next, int frames);
    void stretch(double wider, double taller);
    void shut();
    void vanish();
    void take_hero_inside();
    void let_hero_out();
};

}  // namespace acornaut
