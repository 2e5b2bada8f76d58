// The count's butler, a moth's ghost with a candle. He invites the hero in, lights his way through the dark, and
// sees him off to the mountains.
#pragma once

#include "core/speech/dialog.h"

namespace acornaut {

class Torch;

class Butler final : public Actor {
public:
    enum class Action {
        none,
        start,   ///< Shows up in his next step.
        level5,  ///< The same, to say farewell.
        active,
    };

    Action action = Action::none;
    bool greets = false;  ///< The hero has only just come in.

    Point candle() const { return beside(28 * facing(), -37); }
    void go_up_in_smoke() const;

    void on_create() override;
    void on_room_start() override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void on_end_step() override;
    void on_destroy() override;

private:
    enum class Duty {
        idle,
        about_to_welcome,
        welcoming,
        leading_to_door,
        holding_door,
        about_to_greet,
        following,
        awaiting_victor,
        sending_off,
        about_to_part,
        parting,
        gone,
    };

    void show_up();
    void take_up_duty();
    void prepare(Duty speech, int frames);
    void speak();
    void serve();
    void follow_hero();
    void give_hints();
    void hint(std::string text);
    void fade_to(Room destination);
    void vanish();
    void open_world5();

    Duty index = Duty::idle;
    bool speech = false;  ///< He has given his one hint.
    Ref<Torch> thing;
};

}  // namespace acornaut
