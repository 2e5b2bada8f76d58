// What the story's scenes are made of.
//
// A scene is an `enum class` of stages in the order in which they play. A stage either waits for a time, and then
// `on_beat` ends it, or waits for something to happen, which `direct` looks for in every step.
#pragma once

#include "core/console/console.h"
#include "core/contracts/movie.h"
#include "core/effects/effects.h"
#include "core/hero/hero.h"
#include "core/presentation.h"
#include "core/speech/dialog.h"
#include "core/speech/messages.h"
#include "flow/services.h"

namespace acornaut {

/// A puppet or prop. Its maker gives it everything.
class npc final : public Actor {
public:
    std::string name;
    bool holds_last_frame = false;  ///< Plays its animation only once.

    void on_animation_end() override;
};

/// The camera follows it for as long as it exists, and then glides back to the hero.
class view_pan final : public Actor {
public:
    /// Stops each of its speeds once it has passed the goal's coordinate, and sets it back onto it. True once it stands
    /// still.
    bool stop_at(Point goal);

    void on_create() override;
    void on_destroy() override;
};

/// The parent of all scenes, as `define` names it. Derive from `Scene`.
class Cutscene : public Actor {
public:
    static constexpr TimerId beat = 0;

    /// Nothing of a scene goes on while the hero is dead.
    void on_step() final;
    void on_timer(TimerId timer) final;

protected:
    /// In its first step, before `direct`.
    virtual void set_up() {}
    virtual void direct() {}
    virtual void on_beat() {}
    /// Any timer but the beat: a flicker, a bobbing prop.
    virtual void on_side_timer(TimerId) {}

    bool talking() const { return exists<dialog>(); }
    /// The line now showing, from 1, or 0 if nobody talks.
    int line_shown() const;
    npc& prop(SpriteId picture, Point at, int prop_depth, double animation_speed = 0) const;
    /// For pure cinema.
    void hide_hero() const;
    /// Saves the game, unless this scene has done so before in this room. Needs a save id.
    void save_once() const;

private:
    bool begun_ = false;
};

template <class Stage>
class Scene : public Cutscene {
public:
    Stage index{};

    /// With frames, `on_beat` comes after them.
    void enter(Stage stage, int frames = 0) {
        index = stage;
        if (frames > 0) start(beat, frames);
    }
};

}  // namespace acornaut
