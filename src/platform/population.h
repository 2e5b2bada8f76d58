// Owns a world's objects and knows who is awake.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <memory>
#include <span>
#include <vector>

#include "platform/object.h"
#include "platform/place_grid.h"

namespace acornaut {

/// The phases of a frame that visit only the objects whose types handle them.
enum class Round : std::uint8_t { begin_step, keys, tap, step, contacts, end_step };
inline constexpr int round_count = static_cast<int>(Round::end_step) + 1;

namespace detail {
/// Every list of objects is kept in order of creation, by this.
inline constexpr auto id_of = [](const auto& object) { return object->id(); };
}  // namespace detail

class Population {
public:
    explicit Population(World& world);
    /// Awake objects are copied. Sleepers cannot change, so they are shared until somebody wakes them.
    Population(World& world, const Population& original);
    Population(const Population&) = delete;

    /// Without running any handler, as is true of everything here.
    Object& add(TypeId type, Point at);
    void remove(Object& object);
    Object& replace(Object& object, TypeId type);
    void retype(Object& object, TypeId type);
    /// Frees what was removed. No handler may be running.
    void sweep() { departed_.clear(); }
    void clear(bool spare_travellers);

    void put_to_sleep(Object& object);
    void wake(TypeId type);
    void wake(const Box& region);

    /// Those awake, oldest first.
    std::span<Object* const> members(TypeId type) const {
        const auto family = family_places_[type->index];
        return families_[family];
    }
    /// Appends those awake whose boxes may meet `box`, oldest first: all of a few, but of many only those near.
    void gather(TypeId type, const Box& box, std::vector<Object*>& found) const;
    /// Appends those awake but the object itself that it may meet (see `may_meet`), oldest first. Of a few it
    /// compares the cells alone, and never works out its box.
    void gather_meeting(TypeId type, const Object& object, std::vector<Object*>& found) const;
    /// The oldest awake object but `except` that overlaps `shape`.
    Object* overlapping(TypeId type, const Shape& shape, ObjectId except) const;
    Object* find(ObjectId id, bool even_asleep);
    /// False if two awake objects stand too far apart to overlap: their cells do not meet. Quicker than their shapes.
    bool may_meet(const Object& one, const Object& other) const {
        const bool may = !one.awake() || !other.awake() || PlaceGrid::cells_meet(one.filed_, other.filed_);
#ifdef ACORNAUT_CHECK_PLACES
        assert((may || !one.meets(other)) && "an object moved unseen by the grid");
#endif
        return may;
    }
    std::size_t size() const { return awake_.size() + sleepers_.size(); }
    /// To be told when an object may have moved or changed its looks, so that tests of a place find it where it is
    /// now: after each of its handlers, and whenever one object moves another.
    void moved(Object& object) {
        if (object.awake()) grid_.file(object);
        file_the_young();
        young_from_ = next_id_;
    }

    /// Visits those awake in order of creation, for as long as `action` returns true. It may add, remove and wake
    /// whom it likes; those that it creates are not visited.
    void visit(auto action) { visit_list(awake_, action); }
    /// The same, for those that take part in a round of the frame: whose types handle it.
    void visit(Round round, auto action) { visit_list(rounds_[static_cast<int>(round)], action); }

private:
    /// `list` is kept in order of creation, and may change while it is walked.
    void visit_list(const auto& list, auto action) {
        const ObjectId end = next_id_;
        for (std::size_t place = 0; place < list.size() && list[place]->id() < end;) {
            const ObjectId id = list[place]->id();
            if (!action(*list[place])) return;
            const bool stayed = place < list.size() && list[place]->id() == id;
            place = stayed ? place + 1 : place_after(list, id);
        }
    }

    struct Sleeper {
        Box box;
        ObjectId id;
        std::shared_ptr<Object> object;
    };

    /// Those made in the running handler: their makers may have given them another place or look.
    void file_the_young() const;
    bool looked_up_by_place(TypeId type) const;
    /// Those awake of the type that may meet the box, each once, oldest first; false if looking at each of the type
    /// would be as quick.
    bool near(TypeId type, const Box& box, std::vector<Object*>& found) const;
    static void in_order_of_creation(std::vector<Object*>& found, std::ptrdiff_t first);
    void check_found_near(TypeId type, const Shape& shape, std::span<Object* const> found, bool oldest,
                          ObjectId except) const;
    void admit(std::shared_ptr<Object> object);
    std::shared_ptr<Object> dismiss(Object& object);
    void join_families(Object& object);
    void leave_families(Object& object);
    void wake_those(auto chosen);
    Object& claim(Sleeper& sleeper);
    static std::size_t place_after(const auto& list, ObjectId id) {
        return static_cast<std::size_t>(std::ranges::upper_bound(list, id, {}, detail::id_of) - list.begin());
    }
    static bool takes_part(TypeId type, Round round);

    World& world_;
    ObjectId next_id_{1};
    std::vector<std::shared_ptr<Object>> awake_;  ///< By id.
    std::vector<Sleeper> sleepers_;
    std::vector<std::shared_ptr<Object>> departed_;
    /// A room uses few of the types, so only those get a list. The first stays empty and serves all the others.
    std::vector<std::vector<Object*>> families_{1};
    std::vector<std::uint16_t> family_places_;
    std::array<std::vector<Object*>, round_count> rounds_;  ///< By id, as families are.
    /// Filing anew changes nothing that anybody sees, so a test of a place may do it.
    mutable PlaceGrid grid_;
    ObjectId young_from_{1};
};

}  // namespace acornaut
