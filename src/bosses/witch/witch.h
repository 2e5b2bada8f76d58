// The boss on the mansion's roof. The hero cannot touch her: Dracula fetches the weights that she conjures, and drops
// them on her when he is told. Her attacks are in witch.cpp; her entrance, last spell and end in witch_scenes.cpp.
#pragma once

#include <optional>

#include "bosses/boss.h"
#include "core/speech/dialog.h"

namespace acornaut {

class Dracula;
class Smallwitch_beam;
class Weight;

class Witch final : public boss {
public:
    enum class Stage {
        asleep,
        count_boasts,
        count_is_shot,
        silence,
        flying_in,
        about_to_dive,
        // The round of attacks.
        away,
        sweeping_right,
        sweeping_left,
        hovering_in,
        big_spell,
        flames,
        conjuring,
        hit,
        // Her last spell.
        rain,
        gloating,
        healing,
        healed,
        charging,
        stone_falls,
        // Her end.
        flattened,
        count_descends,
        count_thanks,
        count_gone,
        frog,
        frog_leaves,
    };

    Stage stage = Stage::asleep;

    void appear() override;
    void stay_beaten() override;
    void touch_hero(Hero& player);
    void touch_weight(Weight& weight);

    void on_create() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_animation_end() override;
    void on_end_step() override;
    void on_draw(const Painter& painter) const override;

private:
    enum Timer : TimerId { stage_ends, bobs, rains, charges };
    static constexpr double big_bolt = 2;

    void enter(Stage next, int frames = 0);
    Dracula& the_count() const;
    void remark(std::vector<Line> lines) const;
    void play_varied(SoundId sound) const;
    void fly_from(Point in_view, double speed);
    void start_bobbing();
    void cast();
    Smallwitch_beam& bolt(Point at, double direction, double speed) const;
    void snuff_bolts() const;

    void end_attack();
    void dive();
    void sweep(Stage next, Point in_view, double speed);
    void bomb_marks();
    void hover_in();
    void light_flames();
    void go_on_conjuring();
    void conjure();
    void foil_count(std::string taunt) const;
    void take_hit(Weight& weight);
    void recover();

    void direct_scene();
    void end_scene_stage();
    void remove_perch() const;
    void shoot_count();
    void start_rain();
    void heal();
    void drop_stone();
    void be_crushed(Weight& stone);
    void hit_roof();
    void turn_into_frog();
    void call_broom();
    void carry_frog();
    void leave_hat();

    bool sound = false;    ///< Her music has begun.
    bool charged = false;  ///< Her wand glows.
    std::size_t marks_passed = 0, things_conjured = 0;
    std::optional<Point> frog_seat;  ///< Where the frog is on her broom, from the middle of its top.
};

}  // namespace acornaut
