// The last boss: the mole's doorman, a steel ball on a claw arm with one big eye. It sweeps the floor with a laser,
// swings a saw, fires rockets and drops bouncing balls. Nothing the hero has can dent it: only the gadgets that Cassy
// brings from the storeroom do, one for each of its four lives.
#pragma once

#include "bosses/boss.h"

namespace acornaut {

class Robot final : public boss {
public:
    /// The intro's steps, in the order they play. Each waits for something, then does its work and moves on.
    enum class Intro {
        parked = -2,  ///< The arena was beaten already.
        first_frame = -1,
        waiting_for_roll,
        walking_in,
        crate_talk,
        pause_before_charge,
        charging,
        crystal_flies,
        bait_revealed,
        bait_talk,
        descending,
        screen_lowers,
        screen_lights,
        boss_talks,
        screen_rises,
        plan_talk,
        cassy_runs_off,
        waking,
        eye_open,
        alarm,
        fight,  ///< From here on the attacks run.
    };
    enum class Action { none, appear, start, normal, laser, saw, gun, balls, hit, die };
    enum class Walk { none, follow, middle, left, right };
    /// Where the eye looks. `at_hero` follows him.
    enum class Dir { middle, at_hero, left, right };

    static constexpr double floor_y = 272;

    Intro index = Intro::first_frame;
    int index2 = 0;  ///< The step of the running attack; `putting_away` while its tool folds up.
    Action action = Action::none;
    Walk walk = Walk::none;
    Dir dir = Dir::middle;
    double pupil_x = 0;  ///< From the body's centre: the laser starts here.
    double arm1_rot = 0, arm1_scale = 0, arm1_y = 26, arm2_rot = 0, arm2_scale = 0;

    static constexpr int putting_away = 99;

    /// Where the saw sits: the forearm's tip.
    Point forearm_tip() const;

    /// What a counter does to it. `pause` is how long it reels before it goes on; the mirror's blow, the last one,
    /// also lowers the spikes and silences the music.
    void take_hit(int pause, bool from_mirror = false);
    /// A counter has struck: the tools go, and the Robot reels.
    static void strike(const Actor& counter, int pause, bool from_mirror = false);

    void appear() override { action = Action::appear; }
    void stay_beaten() override;

    void on_create() override;
    void on_room_start() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_draw(const Painter& painter) const override;

    void shock(Hero& player);

private:
    enum Timer : TimerId {
        intro_step = 0,
        saw_step = 2,
        gun_step = 3,
        balls_step = 4,
        laser_step = 5,
        attack_ends = 6,
        tool_away = 7,
        delivery_step = 8,
    };

    // The intro (robot_intro.cpp)
    void play_intro();
    void intro_timer();
    void resume_after_reload();
    void shatter_bait();
    void end_intro();

    // Moving about (robot.cpp)
    void hover();
    void move_body();
    void move_eye();
    void fold_arms();
    void move_spikes() const;
    void pulse_alarm();
    void fall_apart();
    void die();

    // Attacks (robot_attacks.cpp)
    void laser_timer();
    void saw_timer();
    void gun_timer();
    void balls_timer();
    void end_attack();
    void put_tool_away();
    void recover();
    void arm_attack(Action attack, int frames);
    void aim_gun();
    void fire_rockets();
    void turn_arms();
    void watch_laser();
    void squash_before_drop();

    // Cassy's deliveries (robot_attacks.cpp)
    void delivery_timer();
    void throw_counter(Object& cassy);
    Object* cassy() const;

    void draw_arms(const Painter& painter) const;
    void draw_screen(const Painter& painter) const;

    Point gun_pivot() const { return beside(0, arm1_y + 62); }
    bool calm() const { return life > 2; }

    double move_speed = 0.25;
    double eye_x = 0, eye_img = 0, pupil_img = 0;
    bool pupil_open = false;
    double bob = 0;  ///< Phase of the hover, in degrees.
    double alarm = 0.2;
    bool lights_falling = false;
    double arm1_speed = 0, arm2_speed = 0;
    double gun_rot = 270, gun_scale = 0;
    bool spikes = false;
    double tv_offset = 0, tv_img = 0;
    bool screen_shown = true;
    bool swung_once = false;  ///< The saw's first swing has set the end of the attack.
    double cassy_post = 0;    ///< Where Cassy waits between deliveries.
    Ref<Object> npc1, npc2, screen_voice;
};

}  // namespace acornaut
