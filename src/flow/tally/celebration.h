#pragma once

#include "core/actor.h"

namespace acornaut {

/// What follows a beaten boss in every mode: the hero's victory pose, and a stamp that can be brought down.
class Celebration : public Actor {
protected:
    enum Timer : TimerId { pose_ends, next_stage };
    /// Words and stamps fall onto the screen from this size, shrinking by 1 a frame.
    static constexpr double falling_scale = 10;

    /// `stamp_place` is measured from the view's corner.
    explicit Celebration(Point stamp_place) : stamp_place_(stamp_place) {}

    void on_create() override;
    void on_timer(TimerId timer) final;
    void on_step() override;
    /// The `next_stage` timer has run out.
    virtual void on_next_stage() = 0;
    virtual void on_stamp_landed() = 0;

    /// 1 to 6, or 0 outside the bosses' rooms.
    int levelnr() const;
    /// The world's key among the records in the save file.
    std::string record_key() const { return "level" + std::to_string(levelnr()); }

    void drop_stamp() { stamp_scale_ = falling_scale; }
    bool stamped() const { return stamp_scale_ > 0; }
    void draw_stamp(const Painter& painter) const;
    void draw_heading(const Painter& painter, double height) const;

private:
    Point stamp_place_;
    double stamp_scale_ = 0;
    double pulse_ = 0;  ///< Degrees.
};

}  // namespace acornaut
