// Everything in a room is an object: a place, a motion, a picture, eleven timers, and handlers for the frame's events.
#pragma once

#include <array>
#include <limits>

#include "platform/colour.h"
#include "platform/lookup.h"
#include "platform/path.h"
#include "platform/place_grid.h"
#include "platform/velocity.h"

namespace acornaut {

class Keyboard;
class Painter;
struct Style;

/// 0 to 10. An object's timers fire in rising order; give each a name.
using TimerId = int;

/// How `step_around` may swerve. Left as it is, it takes the clear direction nearest to the goal's in every step, which
/// can waver for good in a corner between two ways round. One that keeps to its course turns from its present direction
/// by at most `most_turn` a step, on the spot toward the nearest clear way when it can go on in none, and so follows a
/// wall round instead.
struct Steering {
    double most_turn = 180;
    int look_ahead = 1;  ///< How many steps ahead must also be clear.
};

/// For a chaser that follows walls round to its quarry.
inline constexpr Steering keeping_course{.most_turn = 30, .look_ahead = 3};

class Object : public Lookup {
    // What each pass of a frame reads of every object comes first, beside its id, so that passing by costs little.
    enum class State : std::uint8_t { awake, asleep, gone, terrain };
    TypeId type_ = nullptr;
    State state_ = State::awake;
    std::uint16_t running_timers_ = 0;  ///< A bit for each timer, so that a frame passes by those with none running.
    GridCells filed_;                   ///< Where its world's grid has it, while it is awake.

public:
    virtual ~Object() = default;

    // Events, in the order of a life and of a frame. An override replaces its parent's handler.

    virtual void on_create() {}
    virtual void on_game_start() {}     ///< In the first room of a run, before the room starts.
    virtual void on_room_start() {}     ///< Once every placed object has its settings. Not for those made later.
    virtual void on_animation_end() {}  ///< The frame has just wrapped. Never while playing backwards.
    virtual void on_begin_step() {}
    virtual void on_timer(TimerId) {}
    virtual void on_keys(const Keyboard&) {}  ///< Every frame.
    virtual void on_tap() {}                  ///< A touch or click began on its mask.
    virtual void on_step() {}
    virtual void on_path_end() {}      ///< Objects move after the step; then come touches, as `define` lists them.
    virtual void on_outside_room() {}  ///< Every frame while its box lies wholly outside.
    virtual void on_outside_view() {}
    virtual void on_end_step() {}
    virtual void on_draw(const Painter& painter) const { draw_self(painter); }
    virtual void on_draw_overlay(const Painter&) const {}  ///< Over the scaled picture, in the window's pixels.
    virtual void on_use() {}  ///< Whoever wants something of it calls this: the hero at a door, a button on a dialog.
    virtual void on_destroy() {}
    virtual void on_room_end() {}  ///< Leaving a room destroys nothing: this is all that an object hears of it.

    // Identity and life

    ObjectId id() const { return id_; }
    TypeId type() const { return type_; }
    template <class T>
    bool is() const {
        return type_->is_a(type_of<T>());
    }
    template <class T>
    ClassOf<T>* as() {
        return is<T>() ? static_cast<ClassOf<T>*>(this) : nullptr;
    }

    bool awake() const { return state_ == State::awake; }
    /// Destroyed, or replaced through `become`. Its fields stay readable until the frame ends.
    bool gone() const { return state_ == State::gone; }
    /// Leaves every query, then runs the destroy handler; once only. The running handler goes on.
    void destroy();
    using Lookup::destroy;
    /// Takes no part in the game, timers included, until it is woken. The running handler goes on.
    void sleep();

    /// Runs the destroy handler, puts a `T` in this object's place, with its id, motion, looks and timers but the new
    /// type's sprite and mask, and runs that one's create handler. Go on with the result: this object is gone.
    template <class T>
    T& become() {
        return static_cast<T&>(become(type_of<T>()));
    }
    Object& become(TypeId type);

    // Place and motion

    double x = 0, y = 0;
    Point previous;  ///< Where it stood when this frame began.
    Point home;      ///< Where it was created.
    Velocity velocity;
    double friction = 0;  ///< Shortens the velocity every frame, never past 0.
    double gravity = 0;
    double gravity_direction = heading::down;
    std::optional<PathRide> ride;  ///< Reset it to leave the path. It resets itself at the end of an open one.

    Point position() const { return {x, y}; }
    /// The point so far right of and below the origin.
    Point beside(double dx, double dy) const { return {x + dx, y + dy}; }
    void move_to(Point place);
    void snap() { move_to({whole(x), whole(y)}); }
    /// No speed and no gravity.
    void halt();
    void head_for(Point goal, double speed) { velocity.aim(direction_between(position(), goal), speed); }
    void follow(PathRide path_ride);

    // Collision

    SpriteId mask;  ///< Collides with this sprite's mask instead of its own.

    /// As it would be, moved by (dx, dy).
    Shape shape(double dx = 0, double dy = 0) const;
    Box box() const { return worn_shape().box(); }
    bool overlaps(const Shape& other) const;
    /// Whether it would touch that object, moved by (dx, dy).
    bool meets(const Object& other, double dx = 0, double dy = 0) const { return other.overlaps(shape(dx, dy)); }
    /// A `T` that it would touch, moved by (dx, dy).
    template <class T>
    ClassOf<T>* meets(double dx = 0, double dy = 0) const {
        return static_cast<ClassOf<T>*>(overlapping(type_of<T>(), shape(dx, dy)));
    }
    /// The same, for a `T` that need only be declared.
    template <class T>
    bool touching(double dx = 0, double dy = 0) const {
        return overlapping(type_of<T>(), shape(dx, dy)) != nullptr;
    }
    double gap_to(const Object& other) const { return gap_between(box(), other.box()); }

    /// Pixel by pixel up to the limit, stopping before it would overlap a `T`. No move if it overlaps one already.
    template <class T>
    void move_to_contact(double direction, double limit) {
        move_to_contact(type_of<T>(), direction, limit);
    }
    /// Pixel by pixel until it is clear of every `T`, or up to the limit.
    template <class T>
    void move_out_of(double direction, double limit) {
        move_out_of(type_of<T>(), direction, limit);
    }
    /// Reverses the parts of its motion that lead into a `T`, first stepping back if it is inside one.
    template <class T>
    void bounce_off() {
        bounce_off(type_of<T>());
    }
    /// One step toward the goal, turning aside as little as it must to keep clear of `T`. True once it is there.
    template <class T>
    bool step_around(Point goal, double length, const Steering& steering = {}) {
        return step_around(type_of<T>(), goal, length, steering);
    }
    /// One step straight toward the goal, stopping short of a `T` in the way. True once it stands on the goal.
    template <class T>
    bool step_straight(Point goal, double length) {
        return step_straight(type_of<T>(), goal, length);
    }

    // Looks. Scale and rotation also shape the mask.

    SpriteId sprite;
    double frame = 0;  ///< Kept when the sprite changes.
    double frame_speed = 1;
    double scale_x = 1, scale_y = 1;
    double rotation = 0;
    double alpha = 1;
    Colour tint;
    int depth = 0;
    bool visible = true;

    /// 1 as drawn, -1 mirrored.
    int facing() const { return scale_x < 0 ? -1 : 1; }
    /// Faces the way of the sign; 0 changes nothing.
    void face(double way) {
        if (sign(way) != 0) scale_x = sign(way) * std::abs(scale_x);
    }
    void set_scale(double both) { scale_x = scale_y = both; }
    int last_frame() const { return sprite ? sprite->frames - 1 : 0; }
    /// Goes on from the present frame.
    void animate(SpriteId picture, double speed);
    void animate_from_start(SpriteId picture, double speed);
    void hold_frame(double still);
    void hold_last_frame() { hold_frame(last_frame()); }
    /// Its scale, rotation, tint and alpha.
    Style style() const;
    void draw_self(const Painter& painter) const;

    // Timers

    /// Fires in that many frames, rounded and at least 1. With 0 or less it is cancelled.
    void start(TimerId timer, double frames);
    void cancel(TimerId timer) {
        timers_.at(timer) = idle;
        running_timers_ &= ~(1u << timer);
    }
    /// False inside its own handler.
    bool running(TimerId timer) const { return timers_.at(timer) != idle; }
    /// -1 while idle.
    int frames_left(TimerId timer) const { return timers_.at(timer); }

    World& world() const { return *world_; }

protected:
    /// Takes a role (see `RoleOf`) in place: destroy handler, new type, create handler. Every field stays.
    void take_role(TypeId role);
    /// Called by `become` on the new object, for a base class to keep its own fields too.
    virtual void take_after(const Object&) {}

private:
    friend class PlaceGrid;
    friend class Population;
    friend class Terrain;
    friend class World;

    static constexpr int idle = -1, due = 0;

    void wear(TypeId type);
    /// True if it has just wrapped, and its animation end is due.
    bool advance_frame();
    void count_timers_down();
    void move();
    void move_along_path();
    void move_to_contact(TypeId type, double direction, double limit);
    void move_out_of(TypeId type, double direction, double limit);
    void bounce_off(TypeId type);
    bool step_around(TypeId type, Point goal, double length, const Steering& steering);
    bool step_straight(TypeId type, Point goal, double length);

    /// The sprite whose masks it collides with.
    SpriteId mask_source() const { return mask ? mask : sprite; }
    /// Whether showing another frame can change its mask: its sprite has one for each frame.
    bool mask_follows_frame() const { return mask_source() && mask_source()->masks.size() > 1; }
    const MaskShape* worn_mask() const;
    /// Its shape where it stands, remembered until it moves or changes its looks: most objects keep still between the
    /// many tests of a frame.
    const Shape& worn_shape() const;
    struct WornShape {
        static constexpr double never = std::numeric_limits<double>::quiet_NaN();  // Equal to nothing.
        const MaskShape* mask = nullptr;
        double x = never, y = never, scale_x = never, scale_y = never, rotation = never;
        Shape shape{Box{}};
    };

    mutable WornShape worn_;
    std::array<int, 11> timers_{idle, idle, idle, idle, idle, idle, idle, idle, idle, idle, idle};
};

}  // namespace acornaut
