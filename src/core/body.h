// Anything that stands, falls and rides platforms. Its origin is at its feet.
//
// The usual shape: `ground_step` in the step, before the runtime moves it; `ride_and_bump` in the end step.
#pragma once

#include "core/terrain/blocks.h"

namespace acornaut {

enum class Pos { ground, air };

/// How one kind of body differs from a walker.
struct Footing {
    double gravity = 0.5;
    std::optional<double> water_gravity;  ///< For those that keep track of `water`.
    bool platform_first = false;          ///< Prefers a platform to a still floor at the same height.
    bool climbs_out = false;              ///< Moves up out of solid ground before it lands on it.
    double move_out = 4;                  ///< How far a rider is pushed up when it meets solid ground.
    double ride_reach = 128;              ///< How far from a platform's x it can ride.
    /// Coming down across the corner of a ledge, with its feet already a little inside it, it lands on the ledge's top
    /// instead of sinking into it. It rises no further than its fall, and only where that frees it.
    bool tops_corners = false;
};

/// What the search for ground came to.
enum class Footfall {
    unchanged,
    on_block,    ///< Has just landed.
    on_one_way,  ///< Has just landed.
    lost_floor,  ///< Was on the ground, and now there is nothing under it.
};

constexpr bool landed(Footfall footfall) { return footfall == Footfall::on_block || footfall == Footfall::on_one_way; }

class Body : public Actor {
public:
    Pos pos = Pos::ground;
    Ref<owblock> owblock_id;  ///< The one-way floor under its feet.
    bool platformed = false;  ///< It rides that floor.
    bool water = false;
    double bouncev = 0;  ///< Its vertical speed when the ground last stopped it.

    bool grounded() const { return pos == Pos::ground; }

    /// `find_ground`, then `apply_weight`.
    Footfall ground_step(const Footing& footing = {});
    /// Decides `pos` by looking one frame's fall ahead, and puts a body that lands on the surface.
    Footfall find_ground(const Footing& footing = {});
    /// Gravity in the air; on the ground none, and no vertical speed.
    void apply_weight(const Footing& footing = {});

    void ride_and_bump(const Footing& footing = {});
    void ride_platform(const Footing& footing = {});
    void dismount();
    /// Drops out of a ceiling that its top, raised by `load`, has met. True if it did.
    bool bump_head(double load = 0);
    /// For those without a ground step: rides any platform just below its feet.
    void ride_loosely();

    /// The column of pixels just beyond its next step.
    double ahead() const;
    bool wall_ahead() const;
    bool ledge_ahead() const;
    /// Each is true if it turned.
    bool turn_at_walls();
    bool turn_at_ledges();

    /// Keeps `water` true to where it is, and splashes on the way in.
    void track_water();

protected:
    void take_after(const Object& former) override;

private:
    Footfall find_one_way_floor(const Footing& footing);
    void rise_clear_of_blocks(double limit);
    void carry_along(const Object& floor);
};

}  // namespace acornaut
