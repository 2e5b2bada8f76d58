// The boss of the Silver Mountains dances in and out of a spotlight in a dark hall. Nothing hurts him while the music
// plays: break his jukebox, and he stands stunned in the light for long enough to be stomped.
#pragma once

#include "bosses/boss.h"

namespace acornaut {

class Polarbear final : public boss {
public:
    /// What the spin that he is about to make leads to, or what he is doing instead of dancing.
    enum class Action { none, disappear, shoot, walk, gone, toappear, surprise, hit, done };

    Action action = Action::none;

    bool stunned() const { return action == Action::surprise || action == Action::hit; }
    /// Whether the spotlight is on and shows a place on the floor.
    bool lights(double place) const;
    /// The jukebox is broken.
    void stop_dancing() { start(stun_turns, 1); }
    void touch_hero(Hero& player);

    void appear() override;
    void stay_beaten() override;

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw(const Painter& painter) const override;

private:
    enum class Show { waiting, lights_coming, about_to_dance, dancing };
    enum Timer : TimerId { next_cue, spins, stun_turns };

    bool present() const;
    bool spotlight_on() const { return present() || fake; }
    /// With half his life gone he is quicker, and bluffs.
    bool rattled() const { return life <= 2; }

    void take_cue();
    void switch_rig_on();
    void start_dancing();
    void spin();
    void vanish();
    void choose_place();
    void flash_false_light();
    void step_into_light();
    void strut();
    void fire_beam();
    void groove();

    void freeze_in_surprise();
    void take_stomp();
    void recover();
    void fall();
    void open_way_out() const;

    void draw_darkness(const Painter& painter) const;

    Show index = Show::waiting;
    bool fake = false;   ///< The spotlight shines where he is not.
    bool shoot = false;  ///< This shooting pose has fired.
    double spotx = 0;    ///< The middle of the spotlight.
};

}  // namespace acornaut
