// The hero as an oven. It can only hop and hum; switched on after a dip in water, it blows up and frees him.
#pragma once

#include "core/body.h"

namespace acornaut {

/// The player steers it while it is `active`.
class Microwave final : public Body {
public:
    void on_create() override { frame_speed = 0; }
    void on_keys(const Keyboard& keys) override;
    void on_timer(TimerId timer) override;
    void on_step() override;
    void meet_block(block& ground);

private:
    enum Timer : TimerId { meal_is_done, blows_up };

    bool pad_held(PadKey key) const;
    bool pad_pressed(PadKey key) const;
    void switch_on();
    void free_hero();

    bool attack = false;  ///< It is switched on.
    Voice sound = Voice::none;
};

}  // namespace acornaut
