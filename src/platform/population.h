// Owns a world's objects and knows who is awake.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/object.h"
#include "platform/place_grid.h"

namespace acornaut {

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
    /// The oldest awake object but `except` that overlaps `shape`.
    Object* overlapping(TypeId type, const Shape& shape, ObjectId except) const;
    Object* find(ObjectId id, bool even_asleep);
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
    void visit(auto action) {
        const ObjectId end = next_id_;
        for (std::size_t place = 0; place < awake_.size() && awake_[place]->id() < end;) {
            const ObjectId id = awake_[place]->id();
            if (!action(*awake_[place])) return;
            const bool stayed = place < awake_.size() && awake_[place]->id() == id;
            place = stayed ? place + 1 : place_after(id);
        }
    }

private:
    struct Sleeper {
        Box box;
        ObjectId id;
        std::shared_ptr<Object> object;
    };

    /// Those made in the running handler: their makers may have given them another place or look.
    void file_the_young() const;
    bool looked_up_by_place(TypeId type) const;
    /// Those awake of the type that may meet the box, each once, oldest first; false if the box is too wide.
    bool near(TypeId type, const Box& box, std::vector<Object*>& found) const;
    void check_found_near(TypeId type, const Shape& shape, std::span<Object* const> found, bool oldest,
                          ObjectId except) const;
    void admit(std::shared_ptr<Object> object);
    std::shared_ptr<Object> dismiss(Object& object);
    void join_families(Object& object);
    void leave_families(Object& object);
    void wake_those(auto chosen);
    Object& claim(Sleeper& sleeper);
    std::size_t place_after(ObjectId id) const;

    World& world_;
    ObjectId next_id_{1};
    std::vector<std::shared_ptr<Object>> awake_;  ///< By id.
    std::vector<Sleeper> sleepers_;
    std::vector<std::shared_ptr<Object>> departed_;
    /// A room uses few of the types, so only those get a list. The first stays empty and serves all the others.
    std::vector<std::vector<Object*>> families_{1};
    std::vector<std::uint16_t> family_places_;
    /// Filing anew changes nothing that anybody sees, so a test of a place may do it.
    mutable PlaceGrid grid_;
    ObjectId young_from_{1};
};

}  // namespace acornaut
