// A running game: the room, its objects, and all else that one frame hands to the next.
//
// A world is a value. The same seed and input give the same run, and a copy runs on by itself, unheard and with its
// save file in memory.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/population.h"
#include "platform/scenery.h"
#include "platform/snapshot.h"
#include "platform/storage.h"
#include "platform/terrain.h"
#include "platform/view.h"

namespace acornaut {

/// All of them must outlive the world and its copies.
struct Devices {
    const RoomSource* rooms;
    Mixer* mixer = nullptr;
    Storage* storage = nullptr;
    bool touch_screen = false;
};

/// Shown by the host over the game, which goes on behind it.
struct Notice {
    std::string text;
    std::string accept, decline;  ///< With these it is the rating prompt, and accepting opens the store's page.
};

/// The part of a world that is copied as it stands.
struct WorldState {
    static constexpr int full_speed = 30;

    WorldState(const Devices& devices, std::uint64_t seed);

    View view;
    Scenery scenery;
    std::vector<ParticleLayer> particle_layers;
    Audio audio;
    SaveFile save_file;
    Random random;                ///< For the rules.
    Random looks;                 ///< For whatever is only seen or heard, so that a new effect changes no fight.
    bool shows_particles = true;  ///< Off in copies that nobody will look at.

    Keyboard keys;
    std::array<Touch, 2> touches;
    Display display;
    bool touch_screen;

    // For the host to act on.
    int frames_per_second = full_speed;
    Point picture_size{960, 720};  ///< At which the view is drawn before it is scaled to the window.
    std::vector<Notice> notices;   ///< The host removes those that it has taken.

protected:
    enum class Change { none, room, restart, quit };

    const RoomSource* rooms_;
    std::shared_ptr<const RoomPlan> plan_;
    std::shared_ptr<const Terrain> terrain_;
    Room room_{}, next_room_{};
    Change pending_ = Change::none;
    long frame_ = 0, rooms_entered_ = 0;
};

class World : public WorldState, public Lookup {
public:
    World(const Devices& devices, std::uint64_t seed);
    World(const World& original);
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    /// Starts a run in a room, at once.
    void begin(Room room);
    /// One frame. If a change is pending, that comes first, and the frame is the new room's.
    void advance(const Input& input);
    long frame() const { return frame_; }

    void draw(Canvas& canvas) const { draw(canvas, view.corner(), {View::width, View::height}); }
    /// Any part of the room, as for a map.
    void draw(Canvas& canvas, Point corner, Point size) const;
    void draw_overlay(Canvas& canvas) const;
    /// The game as it looks now, without the object that asks.
    Snapshot snapshot(const Object& without) const;

    Room room() const { return room_; }
    /// Rises with every room built, also with the same room again.
    long rooms_entered() const { return rooms_entered_; }
    int room_width() const { return plan_->width; }
    int room_height() const { return plan_->height; }
    const RoomPlan& plan() const { return *plan_; }
    /// One of the room's paths. Throws if it has none of that name.
    const Path& path(std::string_view name) const;

    // The frame ends with the handler that asks for a change. Of several requests the first one counts.
    void go_to(Room room) { request(Change::room, room); }
    void go_to_next_room();
    void restart() { request(Change::restart, Room{}); }
    void quit() { request(Change::quit, room_); }
    bool change_pending() const { return pending_ != Change::none; }
    /// The room that a pending change leads to.
    Room heading_for() const { return next_room_; }
    bool has_quit() const { return pending_ == Change::quit; }

    void wake_within(const Box& region) { population_.wake(region); }
    void sleep_all_but(const Object& sentry);
    /// Awake or asleep.
    std::size_t object_count() const { return population_.size(); }

    /// Keys and touches count as released until they are pressed again.
    void forget_input();

protected:
    /// Before the first room of a run is built.
    virtual void on_new_run() {}
    /// After every object has heard that the room starts.
    virtual void on_room_built() {}

private:
    friend class Lookup;
    friend class Object;

    void request(Change change, Room room);
    void carry_out_change();
    void leave_room(bool run_ends);
    void enter_room(Room room, bool run_begins);
    void place(const Placement& placement);

    auto until_a_change(auto& action);
    void visit(auto action);
    void visit(Round round, auto action);
    void run_phase(Round round, void (Object::*handler)());
    void each_after(const Object& object, auto action);
    void run_animation();
    void run_timers();
    void run_input();
    void run_contacts();
    void run_touch_rules(Object& object);
    void follow_with_view();
    void draw(Canvas& canvas, Point corner, Point size, const Object* without) const;

    Population population_;
    std::vector<Object*> touched_;  ///< Room for those that one object touches, not to be made anew for each.
};

}  // namespace acornaut
