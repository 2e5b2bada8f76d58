/*
 * Owns a world's objects and keeps each awake one in several lists at once: by id, by the rounds
 * it takes part in, by its type and each ancestor type, and by place in a grid. `admit` and
 * `dismiss` keep these in agreement, and a change of type has to leave and rejoin them. Object
 * lists other than the grid's are sorted by id, so a binary search finds an object and the oldest
 * comes first. Sleepers are in none of them, and may be shared with a copied population until one
 * claims them.
 */
#include "platform/population.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <stdexcept>

namespace acornaut {
namespace {

using detail::id_of;

// The list must be sorted by id. An absent id gives the place where it would go, so a lookup has
// to compare the id afterwards.
auto place_of(auto& objects, ObjectId id) { return std::ranges::lower_bound(objects, id, {}, id_of); }

/// Below this many, looking at each is as quick as looking up places.
constexpr std::size_t few = 8;

std::shared_ptr<Object> make(TypeId type) {
    if (!type || !type->make) {
        throw std::logic_error("no object can be made of the type '" + std::string(type ? type->name : "") + "'");
    }
    return std::shared_ptr<Object>(type->make());
}

}  // namespace

Population::Population(World& world) : world_(world), family_places_(all_types().size()) {}

// Awake objects are copied one by one, but of the sleepers only the pointers are; `claim`
// separates those when needed. The families are not copied either: `admit` builds them anew.
Population::Population(World& world, const Population& original)
    : world_(world), next_id_(original.next_id_), sleepers_(original.sleepers_), family_places_(all_types().size()) {
    awake_.reserve(original.awake_.size());
    for (const auto& object : original.awake_) admit(std::shared_ptr<Object>(object->type()->copy(*object)));
}

Object& Population::add(TypeId type, Point at) {
    const auto object = make(type);
    object->id_ = std::exchange(next_id_, ObjectId{static_cast<std::uint32_t>(next_id_) + 1});
    object->wear(type);
    object->move_to(at);
    object->previous = object->home = at;
    admit(object);
    return *object;
}

void Population::remove(Object& object) {
    // `dismiss` goes by the state to find the object, so the state changes afterwards. The
    // departed list owns it from here, which keeps references to it good until that list is
    // emptied.
    departed_.push_back(dismiss(object));
    object.state_ = Object::State::gone;
}

Object& Population::replace(Object& object, TypeId type) {
    const auto heir = make(type);
    *heir = object;  // Only the part that every object has.
    heir->wear(type);
    // This heir joins no list of the living, but the departed own it, so the returned reference
    // holds.
    if (object.gone()) return *departed_.emplace_back(heir);  // The dead do not come back as something else.
    remove(object);
    admit(heir);
    return *heir;
}

void Population::retype(Object& object, TypeId type) {
    if (!object.awake()) {
        object.type_ = type;
        return;
    }
    // The lists are left by the old type and joined by the new one. The grid stores the type
    // beside the cells and skips an object whose cells are unchanged, so without `unfile` it would
    // go on visiting it under the old type.
    leave_families(object);
    grid_.unfile(object);
    object.type_ = type;
    grid_.file(object);
    join_families(object);
}

void Population::clear(bool spare_travellers) {
    const auto stays = [&](TypeId type) { return spare_travellers && type->traits->outlives_room; };
    // Travellers are woken first, as the remaining sleepers are dropped next.
    wake_those([&](const Sleeper& sleeper) { return stays(sleeper.object->type()); });
    sleepers_.clear();
    // Family 0 stays empty and serves all types without members, whose place is 0.
    families_.assign(1, {});
    for (auto& list : rounds_) list.clear();
    grid_.clear();
    std::ranges::fill(family_places_, 0);
    // The old list is taken away first, so that `admit` fills an empty one; those that do not stay
    // are let go with it.
    for (auto& object : std::exchange(awake_, {})) {
        if (stays(object->type())) admit(std::move(object));
    }
    sweep();
}

void Population::put_to_sleep(Object& object) {
    // Braces evaluate from left to right, so box and id are read before the object leaves its
    // lists. The box stays as it was at this moment, and `wake` tests regions against it.
    sleepers_.push_back({object.box(), object.id(), dismiss(object)});
    object.state_ = Object::State::asleep;
}

void Population::wake_those(auto chosen) {
    for (std::size_t i = 0; i < sleepers_.size();) {
        if (!chosen(sleepers_[i])) {
            ++i;
            continue;
        }
        claim(sleepers_[i]);
        admit(std::move(sleepers_[i].object));
        // The last sleeper fills the gap and `i` stays put, so that it is tested next: of A, B and
        // C with A woken, C is looked at before B.
        std::swap(sleepers_[i], sleepers_.back());
        sleepers_.pop_back();
    }
}

void Population::wake(TypeId type) {
    wake_those([type](const Sleeper& sleeper) { return sleeper.object->type()->is_a(type); });
}

void Population::wake(const Box& region) {
    wake_those([&region](const Sleeper& sleeper) { return sleeper.box.overlaps(region); });
}

void Population::file_the_young() const {
    // Ids rise along the list, so the youngest are at its end and the walk stops at the first
    // older one.
    for (auto place = awake_.rbegin(); place != awake_.rend() && (*place)->id() >= young_from_; ++place) {
        grid_.file(**place);
    }
}

bool Population::looked_up_by_place(TypeId type) const { return members(type).size() >= few; }

// False leaves `found` as it was. True adds candidates by their cells only; their shapes are still
// to be tested.
bool Population::near(TypeId type, const Box& box, std::vector<Object*>& found) const {
    file_the_young();
    const auto first = static_cast<std::ptrdiff_t>(found.size());
    const bool looked_up =
        grid_.visit_near(box.grown(1), type, members(type).size(), [&](Object* object) { found.push_back(object); });
    if (looked_up) in_order_of_creation(found, first);
    return looked_up;
}

/// What a grid found from `first` on, each once: an object may be filed under several cells that were looked at.
void Population::in_order_of_creation(std::vector<Object*>& found, std::ptrdiff_t first) {
    // Sorting puts repeats side by side, which `unique` needs: ids 7, 3, 7 become 3, 7. What stood
    // before `first` is untouched.
    std::ranges::sort(found.begin() + first, found.end(), {}, id_of);
    found.erase(std::unique(found.begin() + first, found.end()), found.end());
}

void Population::gather(TypeId type, const Box& box, std::vector<Object*>& found) const {
    const auto first = static_cast<std::ptrdiff_t>(found.size());
    if (!looked_up_by_place(type) || !near(type, box, found)) {
        std::ranges::copy(members(type), std::back_inserter(found));
        return;
    }
    check_found_near(type, Shape(box), {found.begin() + first, found.end()}, false, ObjectId::none);
}

void Population::gather_meeting(TypeId type, const Object& object, std::vector<Object*>& found) const {
    const auto first = static_cast<std::ptrdiff_t>(found.size());
    // Those that it may meet are those filed under its own cells.
    if (object.awake() && looked_up_by_place(type)) {
        // This can refile `object` itself, so it comes before its cells are read.
        file_the_young();
        const bool looked_up = grid_.visit_cells(object.filed_, type, members(type).size(), [&](Object* other) {
            if (other != &object) found.push_back(other);
        });
        if (looked_up) {
            in_order_of_creation(found, first);
            check_found_near(type, object.shape(), {found.begin() + first, found.end()}, false, object.id());
            return;
        }
    }
    std::ranges::copy_if(members(type), std::back_inserter(found),
                         [&](const Object* other) { return other != &object && may_meet(object, *other); });
}

/// In checked builds, that nothing has moved or changed its looks without the grid being told (see `moved`): what was
/// found near is what a look at each would find, all of it or the oldest.
void Population::check_found_near(TypeId type, const Shape& shape, std::span<Object* const> found, bool oldest,
                                  ObjectId except) const {
#ifdef ACORNAUT_CHECK_PLACES
    for (Object* object : members(type)) {
        if (object->id() == except || !object->overlaps(shape) || std::ranges::count(found, object) > 0) continue;
        if (oldest && !found.empty() && found.front()->id() < object->id()) continue;
        std::fprintf(stderr, "a %s at %g,%g was filed at cells %d,%d-%d,%d\n",
                     std::string(object->type()->name).c_str(), object->x, object->y, object->filed_.left,
                     object->filed_.top, object->filed_.right, object->filed_.bottom);
        assert(!"an object moved unseen by the grid");
    }
#else
    (void)type, (void)shape, (void)found, (void)oldest, (void)except;
#endif
}

Object* Population::overlapping(TypeId type, const Shape& shape, ObjectId except) const {
    const auto meets = [&](const Object* object) { return object->id() != except && object->overlaps(shape); };
    if (looked_up_by_place(type)) {
        file_the_young();
        Object* oldest = nullptr;
        const bool looked_up = grid_.visit_near(shape.box().grown(1), type, members(type).size(), [&](Object* object) {
            // Cells come in no order of age, so the lowest id is kept. Comparing ids first saves
            // the shape test for younger objects and for repeats of the one already kept.
            if ((!oldest || object->id() < oldest->id()) && meets(object)) oldest = object;
        });
        if (looked_up) {
            check_found_near(type, shape, {&oldest, oldest ? 1u : 0u}, true, except);
            return oldest;
        }
    }
    const auto family = members(type);
    // The family is sorted by id, so the first hit is the oldest, as in the search by place.
    const auto first = std::ranges::find_if(family, meets);
    return first == family.end() ? nullptr : *first;
}

Object* Population::find(ObjectId id, bool even_asleep) {
    if (const auto place = place_of(awake_, id); place != awake_.end() && (*place)->id() == id) return place->get();
    if (!even_asleep) return nullptr;
    const auto sleeper = std::ranges::find(sleepers_, id, &Sleeper::id);
    // The caller may change what it gets, so a shared sleeper is made this world's own first. It
    // stays asleep.
    return sleeper == sleepers_.end() ? nullptr : &claim(*sleeper);
}

void Population::admit(std::shared_ptr<Object> object) {
    object->world_ = &world_;
    object->state_ = Object::State::awake;
    object->filed_ = {};  // A copy comes with its original's cells.
    grid_.file(*object);
    join_families(*object);
    const auto place = place_of(awake_, object->id());
    awake_.insert(place, std::move(object));
}

std::shared_ptr<Object> Population::dismiss(Object& object) {
    std::shared_ptr<Object> owner;
    if (object.awake()) {
        grid_.unfile(object);
        leave_families(object);
        const auto place = place_of(awake_, object.id());
        // Taken out before the erase, which could otherwise destroy an object that the callers
        // still use.
        owner = std::move(*place);
        awake_.erase(place);
    } else {
        const auto sleeper = std::ranges::find(sleepers_, object.id(), &Sleeper::id);
        owner = std::move(sleeper->object);
        sleepers_.erase(sleeper);
    }
    return owner;
}

bool Population::takes_part(TypeId type, Round round) {
    switch (round) {
        case Round::begin_step: return type->handles(Event::begin_step);
        case Round::keys: return type->handles(Event::keys);
        case Round::tap: return type->handles(Event::tap);
        case Round::step: return type->handles(Event::step);
        case Round::contacts:
            return !type->traits->touches.empty() || type->handles(Event::outside_room) ||
                   type->handles(Event::outside_view);
        case Round::end_step: return type->handles(Event::end_step);
    }
    return true;
}

void Population::join_families(Object& object) {
    for (int round = 0; round < round_count; ++round) {
        if (!takes_part(object.type(), Round(round))) continue;
        auto& list = rounds_[round];
        // A new object has the highest id and goes straight to the end; an older one that wakes
        // has its place looked up.
        const bool youngest = list.empty() || list.back()->id() < object.id();
        list.insert(youngest ? list.end() : place_of(list, object.id()), &object);
    }
    for (TypeId type = object.type(); type; type = type->parent) {
        auto& place = family_places_[type->index];
        if (place == 0) {
            place = static_cast<std::uint16_t>(families_.size());
            families_.emplace_back();
        }
        // Taken only now, as `emplace_back` may have moved the families in memory.
        auto& family = families_[place];
        const bool youngest = family.empty() || family.back()->id() < object.id();
        family.insert(youngest ? family.end() : place_of(family, object.id()), &object);
    }
}

void Population::leave_families(Object& object) {
    for (int round = 0; round < round_count; ++round) {
        // The type must still be the one that the object joined with: the erase relies on
        // `place_of` to find it and does not compare ids.
        if (takes_part(object.type(), Round(round))) rounds_[round].erase(place_of(rounds_[round], object.id()));
    }
    for (TypeId type = object.type(); type; type = type->parent) {
        auto& family = families_[family_places_[type->index]];
        family.erase(place_of(family, object.id()));
    }
}

/// Makes a sleeper this world's own before anybody can change it.
Object& Population::claim(Sleeper& sleeper) {
    // A count above 1 means that another owner, such as a copied population, holds the same
    // sleeper, so this one gets a copy and the other keeps the original.
    if (sleeper.object.use_count() > 1) sleeper.object.reset(sleeper.object->type()->copy(*sleeper.object));
    sleeper.object->world_ = &world_;
    return *sleeper.object;
}

}  // namespace acornaut
