/*
 * Answers searches from two places, the world's population of objects and its terrain. The typed
 * templates in the header cast what these functions return, so a result has to be of the type that
 * was asked for.
 */
#include "platform/lookup.h"

#include <limits>

#include "platform/world.h"

namespace acornaut {

bool detail::still_is(const Object& object, TypeId type) { return object.awake() && object.type()->is_a(type); }

Subject::Subject(const Object& object) : id(object.id()) {}

Object& Lookup::create(TypeId type, Point at) const {
    Object& object = world_->population_.add(type, at);
    // The object has already joined the population when its handler runs.
    object.on_create();
    return object;
}

std::span<Object* const> Lookup::members(TypeId type) const { return world_->population_.members(type); }

std::vector<Object*> Lookup::near(TypeId type, const Box& box) const {
    std::vector<Object*> found;
    world_->population_.gather(type, box, found);
    return found;
}

Object* Lookup::first(TypeId type) const {
    if (!type) return nullptr;
    // The population is asked first, so a terrain cell is returned only if no object of the type
    // is active.
    for (const auto objects : {members(type), world_->terrain_->members(type)}) {
        if (!objects.empty()) return objects.front();
    }
    return nullptr;
}

Object* Lookup::nearest(TypeId type, Point to) const {
    return nearest(type, to, [](const Object&) { return true; });
}

Object* Lookup::nearest(TypeId type, Point to, const std::function<bool(const Object&)>& accept) const {
    if (!type) return nullptr;
    Object* best = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (const auto objects : {members(type), world_->terrain_->members(type)}) {
        for (Object* object : objects) {
            const double distance = distance_between(object->position(), to);
            // Distance is compared first, so `accept` is asked only about an object that would
            // beat the best so far. Of two equally near, the earlier stays.
            if (distance >= least || !accept(*object)) continue;
            least = distance;
            best = object;
        }
    }
    return best;
}

Object* Lookup::find(ObjectId id, TypeId type, bool even_asleep) const {
    if (id == ObjectId::none) return nullptr;
    Object* object = world_->terrain_->find(id);
    if (!object) object = world_->population_.find(id, even_asleep);
    // An object of another type counts as not found, which keeps the callers' casts valid.
    return object && object->type()->is_a(type) ? object : nullptr;
}

Object* Lookup::find(const Subject& subject) const {
    // A subject with a type means the first of that type, and its id is then ignored.
    return subject.type ? first(subject.type) : find(subject.id, type_of<Object>(), false);
}

Object* Lookup::overlapping(TypeId type, const Shape& shape) const {
    // Passing `id_` leaves out the object that asks.
    if (Object* object = world_->population_.overlapping(type, shape, id_)) return object;
    return world_->terrain_->overlapping(type, shape);
}

void Lookup::destroy_by_id(ObjectId id) const {
    if (Object* object = find(id, type_of<Object>(), true)) object->destroy();
}

void Lookup::destroy_all(TypeId type) const {
    // `each` walks a copy of the list, so objects may leave the population, or take others with
    // them, during the loop.
    for (Object& object : each(type)) object.destroy();
}

void Lookup::wake_all(TypeId type) const { world_->population_.wake(type); }

}  // namespace acornaut
