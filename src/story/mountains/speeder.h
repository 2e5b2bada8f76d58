// The villains' speeder hunts the skating hero through three rooms. Nothing hurts it, and its touch is death.
// The craft and the hunt are in speeder.cpp, its arrival in speeder_arrival.cpp and its end in speeder_crash.cpp.
#pragma once

#include "story/kit/scene.h"

namespace acornaut {

enum class Chase {
    // The first room
    lurking,
    overtaking,
    spotting,
    boasting,
    nothing_happens,
    explaining,
    ordering,
    arming,
    setting_off,
    // The second
    hunting,
    left_behind,
    // The third
    waiting,
    hunting_again,
    overheating,
    sinking,
    skimming,
    shoving,
    passing_under,
    wrecked,
};

class Boss_speeder final : public Scene<Chase> {
public:
    void run_over(Hero& player) const;

    void on_create() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;

private:
    enum Timer : TimerId { ground_leaps = 1, bobs, fires };

    static constexpr double skating_speed = 5;

    void set_up() override;
    void direct() override;
    void on_beat() override;
    void on_side_timer(TimerId timer) override;

    Subject bolton() const { return henchman; }
    /// Takes the hero for a scene in which he goes on skating.
    void start_film(double hero_speed) const;
    void join_hunt();
    void pursue();
    void fire();
    void climb_away();

    void launch_descent();
    void direct_arrival();
    void overtake();
    void spot_hero();
    void boast();
    void set_off();
    void roll_ground();
    void leap_ground();

    void direct_crash();
    void start_finale();
    void overheat();
    void lose_cannon();
    void level_out();
    void toss_hero();
    void crash();
    void trail_smoke() const;

    SpriteId boss_sprite;
    int boss_index = 0;
    double bolton_frame = 0;
    double cannon_length = 0;  ///< 1 is all the way out.
    Colour cannon_blend;
    int next_stretch = 0;  ///< Of the two that make the treadmill.
    Ref<npc> henchman;     ///< Unseen: it marks where Bolton's lines appear.
};

}  // namespace acornaut
