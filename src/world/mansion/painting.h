// A haunted painting: its sitter steps out when the hero comes near. The frame round it is scenery.
#pragma once

#include "core/actor.h"

namespace acornaut {

class Painting final : public Actor {
public:
    /// The values of `active`.
    enum : int { dormant, lurking, pouncing };

    TypeId object = nullptr;  ///< The enemy that it shows.

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_timer(TimerId) override;
    void on_draw(const Painter& painter) const override;

private:
    Point floor_below() const;

    bool released = false;
};

}  // namespace acornaut
