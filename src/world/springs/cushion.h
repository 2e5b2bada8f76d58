// Something soft, which catches the falling hero for a moment and then throws him back up.
#pragma once

#include "core/hero/hero.h"

namespace acornaut {

class Cushion : public Actor {
public:
    void touch_hero(Hero& player);
    void on_timer(TimerId) override { throw_hero(hero()); }

protected:
    static constexpr TimerId throws = 0;

    /// Whether the hero, who is not rising, has come down on it.
    virtual bool catches(const Hero& player) const = 0;
    virtual void sag() = 0;
    virtual void throw_hero(Hero& player) = 0;

    /// Bounces him, with a boing.
    void toss(Hero& player, double speed) const;

    double savespeed = 0;  ///< His speed when it caught him.
};

}  // namespace acornaut
