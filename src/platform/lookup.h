// Finding and making objects. Every object can ask, and so can the world.
//
// A type stands for its active objects, children included. Sleeping and destroyed objects are not found, and a test
// of a place never finds the object that asks. A result is null if there is none, and is good until the frame ends:
// keep a `Ref` for longer. Terrain cells are found by all but `each` and `count`, and must not be written to.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/ref.h"
#include "platform/shape.h"

namespace acornaut {

class World;

namespace detail {
bool still_is(const Object& object, TypeId type);
}

/// The objects of a type at one moment, oldest first. Those that leave while it is walked are skipped.
template <class T>
class Selection {
public:
    Selection(std::span<Object* const> objects, TypeId type) : objects_(objects.begin(), objects.end()), type_(type) {}

    class Iterator {
    public:
        explicit Iterator(const Selection& selection) : selection_(selection) { skip_leavers(); }
        T& operator*() const { return static_cast<T&>(*selection_.objects_[place_]); }
        void operator++() {
            ++place_;
            skip_leavers();
        }
        bool operator==(std::default_sentinel_t) const { return place_ == selection_.objects_.size(); }

    private:
        void skip_leavers() {
            const auto& [objects, type] = selection_;
            while (place_ < objects.size() && !detail::still_is(*objects[place_], type)) ++place_;
        }

        const Selection& selection_;
        std::size_t place_ = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<Object*> objects_;
    TypeId type_;
};

class Lookup {
    template <class T>
    static ClassOf<T>* as(Object* object) {
        return static_cast<ClassOf<T>*>(object);
    }

public:
    /// Runs the create handler and returns the object, for its creator to overwrite fields.
    template <class T>
    ClassOf<T>& create(Point at) const {
        return *as<T>(&create(type_of<T>(), at));
    }
    Object& create(TypeId type, Point at) const;

    template <class T>
    bool exists() const {
        return first(type_of<T>()) != nullptr;
    }
    template <class T>
    int count() const {
        return static_cast<int>(members(type_of<T>()).size());
    }
    /// The oldest.
    template <class T>
    ClassOf<T>* first() const {
        return as<T>(first(type_of<T>()));
    }
    Object* first(TypeId type) const;
    template <class T>
    Selection<ClassOf<T>> each() const {
        return {members(type_of<T>()), type_of<T>()};
    }
    Selection<Object> each(TypeId type) const { return {members(type), type}; }
    /// Those whose boxes may meet the box, and perhaps a few more: each still has to be tested. Cheaper than `each`
    /// when there are many.
    Selection<Object> each_near(TypeId type, const Box& box) const { return {near(type, box), type}; }
    /// By origin. The object that asks counts too.
    template <class T>
    ClassOf<T>* nearest(Point to) const {
        return as<T>(nearest(type_of<T>(), to));
    }
    Object* nearest(TypeId type, Point to) const;
    /// The nearest that `accept` takes.
    template <class T>
    ClassOf<T>* nearest(Point to, const std::function<bool(const ClassOf<T>&)>& accept) const {
        return as<T>(
            nearest(type_of<T>(), to, [&](const Object& one) { return accept(static_cast<const ClassOf<T>&>(one)); }));
    }
    Object* nearest(TypeId type, Point to, const std::function<bool(const Object&)>& accept) const;

    template <class T>
    T* find(Ref<T> ref) const {
        return static_cast<T*>(find(ref.id(), type_of<T>(), false));
    }
    template <class T>
    T* find_even_asleep(Ref<T> ref) const {
        return static_cast<T*>(find(ref.id(), type_of<T>(), true));
    }
    Object* find(const Subject& subject) const;

    template <class T>
    ClassOf<T>* at_point(Point point) const {
        return in_box<T>(Box::between(point, point));
    }
    template <class T>
    ClassOf<T>* on_line(Point from, Point to) const {
        return as<T>(overlapping(type_of<T>(), Shape::line(from, to)));
    }
    template <class T>
    ClassOf<T>* in_box(const Box& box) const {
        return as<T>(overlapping(type_of<T>(), Shape(box)));
    }
    Object* overlapping(TypeId type, const Shape& shape) const;

    /// Reaches a sleeper too; does nothing if the object is gone.
    template <class T>
    void destroy(Ref<T> ref) const {
        destroy_by_id(ref.id());
    }
    template <class T>
    void destroy_all() const {
        destroy_all(type_of<T>());
    }
    template <class T>
    void wake_all() const {
        wake_all(type_of<T>());
    }

protected:
    World* world_ = nullptr;
    ObjectId id_ = ObjectId::none;

private:
    std::span<Object* const> members(TypeId type) const;
    std::vector<Object*> near(TypeId type, const Box& box) const;
    Object* find(ObjectId id, TypeId type, bool even_asleep) const;
    void destroy_by_id(ObjectId id) const;
    void destroy_all(TypeId type) const;
    void wake_all(TypeId type) const;
};

}  // namespace acornaut
