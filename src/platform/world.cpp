// Starting a run and changing rooms. The frame is in world_frame.cpp, the picture in world_draw.cpp.
#include "platform/world.h"

#include <stdexcept>

#include "platform/content_error.h"

namespace acornaut {

// The plan and terrain start empty instead of null, so the room's size can be asked for before a
// room is built. The complement of the seed keeps the two generators from starting alike.
WorldState::WorldState(const Devices& devices, std::uint64_t seed)
    : audio(devices.mixer),
      save_file(devices.storage),
      random(seed),
      looks(~seed),
      touch_screen(devices.touch_screen),
      rooms_(devices.rooms),
      plan_(std::make_shared<RoomPlan>()),
      terrain_(std::make_shared<Terrain>()) {}

World::World(const Devices& devices, std::uint64_t seed) : WorldState(devices, seed), population_(*this) {
    world_ = this;
}

// Lookup is built afresh and pointed at this world, since a copied base would go on looking into
// the original. Plan and terrain stay shared, which is possible because both are const.
World::World(const World& original) : WorldState(original), Lookup(), population_(*this, original.population_) {
    world_ = this;
}

void World::begin(Room room) {
    // Set directly, so that it replaces a change already pending, which request() would let stand.
    pending_ = Change::restart;
    next_room_ = room;
    carry_out_change();
}

const Path& World::path(std::string_view name) const {
    const auto found = plan_->paths.find(name);
    if (found == plan_->paths.end()) {
        throw std::runtime_error(std::string(name_of(room_)) + " has no path '" + std::string(name) + "'");
    }
    return found->second;
}

void World::go_to_next_room() {
    const int next = static_cast<int>(room_) + 1;
    // In the last room nothing happens: of 40 rooms the last has number 39, and 40 is not below
    // 40.
    if (next < std::ssize(all_room_names())) go_to(Room{next});
}

void World::sleep_all_but(const Object& sentry) {
    for (Object& object : each<Object>()) {
        if (&object != &sentry) object.sleep();
    }
}

void World::forget_input() {
    keys.forget();
    for (Touch& touch : touches) touch.forget();
}

void World::request(Change change, Room room) {
    if (change_pending()) return;
    pending_ = change;
    next_room_ = room;
}

void World::carry_out_change() {
    const bool new_run = pending_ == Change::restart;
    leave_room(new_run);
    // Cleared only here, so that requests made by on_room_end() are dropped, while those made as
    // the new room is built stand for the next advance().
    pending_ = Change::none;
    if (new_run) on_new_run();
    enter_room(next_room_, new_run);
}

void World::leave_room(bool run_ends) {
    // Sleepers must hear of it too: one may hold a looping sound.
    wake_all<Object>();
    for (Object& object : each<Object>()) object.on_room_end();
    population_.clear(!run_ends);
    for (ParticleLayer& layer : particle_layers) {
        layer.clear();
        layer.visible = true;
    }
    if (run_ends) audio.stop_all();
}

void World::enter_room(Room room, bool run_begins) {
    auto plan = rooms_->plan_of(room);
    // Entering a room with the same plan again keeps the terrain already built.
    if (plan != plan_) terrain_ = std::make_shared<Terrain>(plan->terrain);
    plan_ = std::move(plan);
    room_ = room;
    ++rooms_entered_;
    scenery = Scenery(*plan_);
    frames_per_second = full_speed;
    const Point corner = plan_->view_start.value_or(Point{});
    view = {.x = corner.x, .y = corner.y};

    std::vector<const Placement*> placements;
    for (const Placement& placement : plan_->objects) placements.push_back(&placement);
    // Lower ranks are built first, and equal ranks keep the plan's order: ranks 1, 0, 1 are placed
    // as second, first, third.
    std::ranges::stable_sort(placements, {}, [](const Placement* one) { return one->type->traits->build_rank; });
    for (const Placement* placement : placements) place(*placement);

    const auto placed = each<Object>();
    if (run_begins) {
        for (Object& object : placed) object.on_game_start();
    }
    for (Object& object : placed) object.on_room_start();
    on_room_built();
    population_.sweep();
}

void World::place(const Placement& placement) {
    Object& object = population_.add(placement.type, placement.at);
    object.scale_x = placement.scale.x;
    object.scale_y = placement.scale.y;
    object.rotation = placement.rotation;
    // Runs after scale and rotation are set, so it can read them, and before the settings, so that
    // these override its defaults.
    object.on_create();
    for (const auto& [name, value] : placement.settings) {
        try {
            apply_setting(object, placement.type, name, value);
        } catch (const std::invalid_argument& error) {
            throw ContentError(plan_->file, placement.line, name + ": " + error.what());
        }
    }
}

}  // namespace acornaut
