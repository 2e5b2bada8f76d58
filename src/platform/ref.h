// Objects hold on to each other by number, never by address, so that a copy of the game runs on by itself.
#pragma once

#include <concepts>
#include <cstdint>

#include "platform/object_type.h"

namespace acornaut {

/// Rises with creation and is never reused.
enum class ObjectId : std::uint32_t { none = 0 };

/// Names one object, or none. `Lookup::find` gives the object for as long as it is there and still a `T`.
template <class T = Object>
class Ref {
public:
    Ref() = default;
    Ref(const T& object) : id_(object.id()) {}
    Ref(const T* object) : id_(object ? object->id() : ObjectId::none) {}
    template <std::derived_from<T> Child>
    Ref(Ref<Child> other) : id_(other.id()) {}

    ObjectId id() const { return id_; }
    /// Whether it was ever given an object, even one that is gone by now.
    bool is_set() const { return id_ != ObjectId::none; }
    bool operator==(const Ref&) const = default;

private:
    ObjectId id_ = ObjectId::none;
};

/// Who speaks or is followed: one object, whichever is the oldest of a type, or nobody.
struct Subject {
    ObjectId id = ObjectId::none;
    TypeId type = nullptr;

    Subject() = default;
    Subject(TypeId family) : type(family) {}
    Subject(const Object& object);
    template <class T>
    Subject(Ref<T> object) : id(object.id()) {}

    bool is_set() const { return type || id != ObjectId::none; }
    bool operator==(const Subject&) const = default;
};

}  // namespace acornaut
