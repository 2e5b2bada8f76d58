// The Boss's cargo van. On the way down into the city it roars past and lets the green fairy out; in the warehouse
// it stands parked while the drillmen load it.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Van final : public Actor {
public:
    enum class Index { waiting, horn, driving, fairy_speaks };

    static constexpr double top_speed = 10;

    Index index = Index::waiting;

    void on_create() override;
    void on_timer(TimerId) override;
    void on_step() override;
    void on_destroy() override;

    void run_over();

private:
    static constexpr TimerId drives_off = 0;

    bool on_the_road() const { return room() == Room::Level_6a; }
    void puff() const;
    void honk();
    void drive_off();
    void let_fairy_speak();
    void see_fairy_off();
};

}  // namespace acornaut
