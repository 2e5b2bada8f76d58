#pragma once

#include "core/hero/hero.h"

namespace acornaut {

/// What keeps the polar bear dancing. It can be seen and stomped only near the spotlight, and three stomps break it.
class Jukebox final : public Actor {
public:
    /// Whole again, somewhere else.
    void set_up_again();
    void touch_hero(Hero& player);

    void on_create() override { mend(); }
    void on_step() override;

private:
    static constexpr TimerId hit_ends = 1;

    void mend();
    void pulse();
    void break_down();

    int life = 0;
    bool swelling = true;
};

}  // namespace acornaut
