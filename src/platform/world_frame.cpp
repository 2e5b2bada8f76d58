// One frame, phase by phase. Each phase visits the objects in order of creation, and most only those whose types
// handle it.
#include "platform/world.h"

namespace acornaut {
namespace {

/// Whether the rule gives way to one for a type that is closer to the touched object's own.
bool overruled(const TouchRule& rule, std::span<const TouchRule> rules, TypeId touched) {
    for (TypeId type = touched; type != rule.other; type = type->parent) {
        if (std::ranges::count(rules, type, &TouchRule::other) > 0) return true;
    }
    return false;
}

/// How far one edge of the view has to move to keep its margins to a coordinate.
double catch_up(double edge, int size, double followed, double margin, double top_speed) {
    margin = std::min(margin, size / 2.0);
    // With margins of half the view the two bounds meet, and rounding can cross them by a hair.
    const double lowest = followed + margin - size, highest = std::max(lowest, followed - margin);
    const double move = std::clamp(edge, lowest, highest) - edge;
    return top_speed < 0 ? move : std::clamp(move, -top_speed, top_speed);
}

}  // namespace

/// The action, for a visit that a request for another room ends.
auto World::until_a_change(auto& action) {
    return [this, &action](Object& object) {
        if (change_pending()) return false;
        action(object);
        return true;
    };
}

void World::visit(auto action) { population_.visit(until_a_change(action)); }

void World::visit(Round round, auto action) { population_.visit(round, until_a_change(action)); }

void World::advance(const Input& input) {
    if (has_quit()) return;
    display = input.display;
    keys.read(input);
    for (std::size_t i = 0; i < touches.size(); ++i) touches[i].read(input.fingers[i], display);
    if (change_pending()) carry_out_change();

    ++frame_;
    audio.advance(1000.0 / frames_per_second);
    scenery.advance();
    for (ParticleLayer& layer : particle_layers) layer.advance();

    run_animation();
    run_phase(Round::begin_step, &Object::on_begin_step);
    run_timers();
    run_input();
    run_phase(Round::step, &Object::on_step);
    visit([](Object& object) { object.move(); });
    run_contacts();
    run_phase(Round::end_step, &Object::on_end_step);
    follow_with_view();
    population_.sweep();
}

void World::run_phase(Round round, void (Object::*handler)()) {
    visit(round, [this, handler](Object& object) {
        (object.*handler)();
        population_.moved(object);
    });
}

/// Calls `action` for each awake object younger than `object`, oldest first. No handler may be running.
void World::each_after(const Object& object, auto action) {
    const auto everybody = population_.members(type_of<Object>());
    const auto younger = std::ranges::upper_bound(everybody, object.id(), {}, detail::id_of);
    std::for_each(younger, everybody.end(), [&](Object* other) { action(*other); });
}

void World::run_animation() {
    const auto keep_place = [](Object& object) { object.previous = object.position(); };
    // Everybody keeps his place before any handler can move him. Until the first animation ends, that is so in the
    // same pass as the frames move on.
    if (change_pending()) {
        for (Object* object : population_.members(type_of<Object>())) keep_place(*object);
        return;
    }
    bool all_placed = false;
    visit([&](Object& object) {
        if (!all_placed) keep_place(object);
        if (object.frame_speed == 0) return;
        const bool ends = object.advance_frame() && object.type()->handles(Event::animation_end);
        if (ends) {
            if (!std::exchange(all_placed, true)) each_after(object, keep_place);
            object.on_animation_end();
        }
        // Without a handler, only a mask that changes with the frame can have changed its place in the grid.
        if (ends || object.mask_follows_frame()) population_.moved(object);
    });
}

void World::run_timers() {
    if (change_pending()) return;
    // All count down before any fires, so that a timer set by another's handler never loses a frame. Until the first
    // fires, that is so in the same pass.
    bool all_counted = false;
    visit([this, &all_counted](Object& object) {
        if (!all_counted) object.count_timers_down();
        if (object.running_timers_ == 0) return;
        for (TimerId timer = 0; timer < std::ssize(object.timers_); ++timer) {
            if (object.timers_[timer] != Object::due) continue;
            if (!object.awake() || change_pending()) return;
            if (!std::exchange(all_counted, true)) each_after(object, [](Object& other) { other.count_timers_down(); });
            object.cancel(timer);
            object.on_timer(timer);
            population_.moved(object);
        }
    });
}

void World::run_input() {
    visit(Round::keys, [this](Object& object) {
        object.on_keys(keys);
        population_.moved(object);
    });
    for (const Touch& touch : touches) {
        if (!touch.pressed) continue;
        const Point place = view.corner() + touch.in_view;
        const Shape finger(Box::between(place, place));
        visit(Round::tap, [&](Object& object) {
            if (!object.overlaps(finger)) return;
            object.on_tap();
            population_.moved(object);
        });
    }
}

void World::run_contacts() {
    const Box room{0, 0, room_width() - 1, room_height() - 1};
    visit(Round::contacts, [&](Object& object) {
        if (!object.type()->traits->touches.empty()) run_touch_rules(object);
        // Worked out only for those that handle leaving, and afresh for each: a handler may move the view.
        const auto leaves = [&](Event event, auto bounds) {
            return object.type()->handles(event) && object.awake() && !change_pending() &&
                   !object.box().overlaps(bounds());
        };
        if (leaves(Event::outside_room, [&] { return room; })) {
            object.on_outside_room();
            population_.moved(object);
        }
        if (leaves(Event::outside_view, [this] { return view.box(); })) {
            object.on_outside_view();
            population_.moved(object);
        }
    });
}

void World::run_touch_rules(Object& object) {
    const TypeId type = object.type();
    const auto& rules = type->traits->touches;
    std::vector<Object*>& touched = touched_;
    for (const TouchRule& rule : rules) {
        const bool no_terrain = terrain_->members(rule.other).empty();
        if (population_.members(rule.other).empty() && no_terrain) continue;

        // Most find nobody near, and need not make their shapes.
        touched.clear();
        population_.gather_meeting(rule.other, object, touched);
        if (touched.empty() && no_terrain) continue;
        const Shape shape = object.shape();
        std::erase_if(touched, [&](const Object* other) { return !other->overlaps(shape); });
        terrain_->gather(rule.other, shape, touched);

        // Any handler may move, change or destroy either side, so everything is tested again before each call.
        for (Object* other : touched) {
            const bool there = other->awake() || other->state_ == Object::State::terrain;
            if (!there || !other->type()->is_a(rule.other) || !object.meets(*other)) continue;
            if (!overruled(rule, rules, other->type())) {
                rule.handler(object, *other);
                population_.moved(object);
                population_.moved(*other);
            }
            if (!object.awake() || object.type() != type || change_pending()) return;
        }
    }
}

void World::follow_with_view() {
    const Object* followed = find(view.follows);
    if (!followed) return;
    view.x += catch_up(view.x, View::width, followed->x, view.margin.x, view.top_speed.x);
    view.y += catch_up(view.y, View::height, followed->y, view.margin.y, view.top_speed.y);
    view.keep_inside(room_width(), room_height());
}

}  // namespace acornaut
