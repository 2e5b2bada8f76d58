// The base of every object in the game, with the small things that most of them do.
#pragma once

#include "core/game.h"
#include "platform/define.h"
#include "platform/painter.h"
#include "sounds.h"

namespace acornaut {

/// What a shot, a blast or a thrown thing takes an object for. Each of those has its own answer to each of these, and
/// so needs to know none of the objects.
enum class Quarry {
    none,
    boss,
    prison,          ///< An ice block or a bubble with an enemy inside. Gives way by breaking.
    blimp,           ///< Pops.
    ice_chest,       ///< Opens.
    stunnable,       ///< An enemy that turns into something to carry instead of being hurt.
    gallery_target,  ///< Is scored.
};

class Actor : public Object {
public:
    /// What switches set: 0 off, 1 on, and for some 2, done.
    int active = 0;
    /// Its name in the level memory. Those that are remembered take it with `take_save_id` when they are created.
    std::string save_id;

    virtual Quarry quarry() const { return Quarry::none; }
    /// Does what its `Quarry` says. False if it has given way already. It may be gone afterwards.
    virtual bool give_way() { return false; }

    Game& game() const { return static_cast<Game&>(world()); }
    Globals& global() const { return game().global; }
    Hero& hero() const { return game().hero(); }
    console& controller() const { return game().controller(); }
    View& view() const { return world().view; }
    Room room() const { return world().room(); }
    Audio& audio() const { return world().audio; }
    /// For whatever can change the course of the game.
    Random& random() const { return world().random; }
    /// For what is only seen or heard.
    Random& looks() const { return world().looks; }

    Voice play(SoundId sound, double pitch = 1, double gain = 1) const { return audio().play(sound, pitch, gain); }
    void emit(Layer layer, const ParticleLook& look, const Region& region, double count = 1) const {
        game().emit(layer, look, region, count);
    }
    void effect(Layer layer, Effect effect, EffectSize size, Colour colour, Point at) const {
        game().effect(layer, effect, size, colour, at);
    }

    void take_save_id() { save_id = get_saveid(position(), room()); }
    bool remembered() const { return global().save.holds(save_id); }
    void remember() const { global().save.add(save_id); }

    /// 1 if the hero is to its right, else -1.
    int toward_hero() const;
    void face_motion() { face(velocity.x()); }
    bool far_from_view(double margin) const { return view().far_from(position(), margin, margin); }
    /// The controller wakes it when the view comes near again.
    void sleep_when_far_from_view(double margin = 100) {
        if (far_from_view(margin)) sleep();
    }

    /// Sets `active` on the object of a type that is nearest to a point, and returns it, if there is one.
    Actor* switch_nearest(TypeId type, Point near, int value = 1) const;

protected:
    void take_after(const Object& former) override;
};

}  // namespace acornaut
