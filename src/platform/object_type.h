// What the runtime knows of each kind of object. Types are described with `define` (define.h) while the program
// starts, and never change afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets.h"

namespace acornaut {

class Object;
struct ObjectType;

/// Null is no type.
using TypeId = const ObjectType*;

/// The events that are only worth visiting an object for if its class handles them.
enum class Event : std::uint8_t {
    begin_step,
    keys,
    tap,
    step,
    outside_room,
    outside_view,
    end_step,
    draw,
    overlay,
    animation_end,
};

struct TouchRule {
    TypeId other;
    std::function<void(Object& self, Object& other)> handler;
};

struct SettingRule {
    std::string_view name;
    /// Throws std::invalid_argument if the text is no such value.
    std::function<void(Object&, std::string_view)> assign;
};

/// Whatever a type does not give, it has from its parent.
struct TypeTraits {
    SpriteId sprite, mask;
    std::optional<int> depth;
    std::optional<bool> visible;
    int build_rank = 0;  ///< A room builds its objects by rising rank, and otherwise in the order of its file.
    bool outlives_room = false;
    std::vector<TouchRule> touches;
    std::vector<SettingRule> settings;
};

struct ObjectType {
    std::string_view name;  ///< Empty if the type is mentioned but was never defined.
    TypeId parent = nullptr;
    /// Types are numbered depth first, so that those descended from a type follow it, up to `last_descendant`.
    std::size_t index = 0, last_descendant = 0;
    std::uint16_t events = 0;
    TypeTraits* traits = nullptr;
    /// Null for an abstract type. The caller owns the result: a smart pointer here would be compiled for every type.
    Object* (*make)() = nullptr;
    Object* (*copy)(const Object&) = nullptr;

    bool handles(Event event) const { return events >> static_cast<int>(event) & 1; }
    /// Asked of every object near a test of a place, so it walks no chain of parents.
    bool is_a(TypeId ancestor) const {
        return ancestor && ancestor->index <= index && index <= ancestor->last_descendant;
    }
};

namespace detail {
template <class T>
inline constinit ObjectType type_record{};

bool enrol(ObjectType& type, const char* symbol);
template <class T>
inline const bool enrolled = enrol(type_record<T>, typeid(T*).name());
}  // namespace detail

/// Works on a mere forward declaration, so that asking whether something exists takes no include.
template <class T>
constexpr TypeId type_of() {
    static_cast<void>(&detail::enrolled<T>);
    return &detail::type_record<T>;
}

/// Base for a type that is no class of its own, but a role which an object of class `T` takes in place.
template <class T>
struct RoleOf {
    using Player = T;
};

namespace detail {
template <class T>
struct ClassFor {
    static_assert(sizeof(T) > 0, "include this type's header, or pass type_of<T>() instead");
    using type = T;
};
template <class T>
requires requires { typename T::Player; }
struct ClassFor<T> {
    using type = typename T::Player;
};
}  // namespace detail

/// The C++ class of the objects of type `T`.
template <class T>
using ClassOf = typename detail::ClassFor<T>::type;

/// Every type that the program mentions, by `index`.
std::span<const TypeId> all_types();
TypeId type_named(std::string_view name);
/// The compiler's names for the types that are mentioned but never defined. Each is a mistake.
std::vector<std::string> undefined_types();

/// Gives an object one of its room's settings. Throws std::invalid_argument for an unknown name or a bad value.
void apply_setting(Object& object, TypeId type, std::string_view name, std::string_view value);

}  // namespace acornaut
