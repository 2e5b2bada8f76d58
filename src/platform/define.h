// How a type introduces itself, at the foot of its own file:
//
//     const auto definition = define<Spring, Actor>("Spring")
//                                  .sprite(Sprite::s_spring)
//                                  .depth(10)
//                                  .touches<Hero>(&Spring::throw_hero)
//                                  .setting("strength", &Spring::strength);
//
// The second class is the base class. A base that is only a parent is defined likewise.
#pragma once

#include <concepts>

#include "platform/object.h"
#include "platform/settings.h"

namespace acornaut {

/// Writes into the one record of `T`; it has no state of its own.
template <class T>
class TypeDefinition {
    using Class = ClassOf<T>;

public:
    TypeDefinition(std::string_view name, TypeId parent) {
        static_cast<void>(type_of<T>());
        ObjectType& type = detail::type_record<T>;
        type = {.name = name, .parent = parent, .events = handled_events(), .traits = &traits()};
        if constexpr (std::default_initializable<Class>) {
            type.make = []() -> Object* { return new Class; };
            type.copy = [](const Object& original) -> Object* {
                return new Class(static_cast<const Class&>(original));
            };
        }
    }

    TypeDefinition& sprite(SpriteId sprite) { return set(traits().sprite, sprite); }
    /// Collides with another sprite's mask, whatever it shows.
    TypeDefinition& mask(SpriteId mask) { return set(traits().mask, mask); }
    /// A smaller depth is drawn over a greater one.
    TypeDefinition& depth(int depth) { return set(traits().depth, depth); }
    TypeDefinition& visible(bool visible) { return set(traits().visible, visible); }
    TypeDefinition& build_rank(int rank) { return set(traits().build_rank, rank); }
    TypeDefinition& outlives_room() { return set(traits().outlives_room, true); }
    /// Nothing ever moves its objects; checked builds fail if something does.

    /// Calls a member function, with the other object or without arguments, in every frame of contact with each
    /// `Other`. A rule for a child type beats one for its parent. Without arguments, `Other` may be just declared.
    template <class Other, class Handler>
    TypeDefinition& touches(Handler handler) {
        traits().touches.push_back({type_of<Other>(), [handler](Object& self, [[maybe_unused]] Object& other) {
                                        if constexpr (std::invocable<Handler, Class&>) {
                                            std::invoke(handler, static_cast<Class&>(self));
                                        } else {
                                            std::invoke(handler, static_cast<Class&>(self),
                                                        static_cast<ClassOf<Other>&>(other));
                                        }
                                    }});
        return *this;
    }
    /// Silences the rule for `Other` that it would inherit or that a parent of `Other` would bring.
    template <class Other>
    TypeDefinition& ignores() {
        return touches<Other>([](Class&) {});
    }

    /// Lets rooms set a field (see settings.h), or call a function of the object and the text.
    template <class Field>
    TypeDefinition& setting(std::string_view name, Field field) {
        traits().settings.push_back({name, [field](Object& object, std::string_view text) {
                                         if constexpr (std::is_member_object_pointer_v<Field>) {
                                             read_setting(text, static_cast<Class&>(object).*field);
                                         } else {
                                             std::invoke(field, static_cast<Class&>(object), text);
                                         }
                                     }});
        return *this;
    }
    /// Lets rooms set an enumeration by the names of its first enumerators, in order.
    template <class Enum, class Owner>
    TypeDefinition& setting(std::string_view name, Enum Owner::*field, std::vector<std::string_view> words) {
        return setting(name, [field, words](Class& object, std::string_view text) {
            object.*field = static_cast<Enum>(setting_among(text, words));
        });
    }

private:
    TypeDefinition& set(auto& trait, auto value) {
        trait = value;
        return *this;
    }

    static TypeTraits& traits() {
        static TypeTraits traits;
        return traits;
    }

    /// A handler that is still `Object`'s own does nothing. An override has another class, or is private.
    static constexpr std::uint16_t handled_events() {
        using Plain = void (Object::*)();
        using Drawing = void (Object::*)(const Painter&) const;
        // clang-format off
        const bool inherited[]{  // In the order of `Event`.
            requires { { &Class::on_begin_step } -> std::same_as<Plain>; },
            requires { { &Class::on_keys } -> std::same_as<void (Object::*)(const Keyboard&)>; },
            requires { { &Class::on_tap } -> std::same_as<Plain>; },
            requires { { &Class::on_step } -> std::same_as<Plain>; },
            requires { { &Class::on_outside_room } -> std::same_as<Plain>; },
            requires { { &Class::on_outside_view } -> std::same_as<Plain>; },
            requires { { &Class::on_end_step } -> std::same_as<Plain>; },
            requires { { &Class::on_draw } -> std::same_as<Drawing>; },
            requires { { &Class::on_draw_overlay } -> std::same_as<Drawing>; },
            requires { { &Class::on_animation_end } -> std::same_as<Plain>; },
        };
// clang-format on
std::uint16_t events = 0;
for (std::size_t event = 0; event < std::size(inherited); ++event) events |= !inherited[event] << event;
return events;
}  // namespace acornaut
}
;

template <class T, class Parent>
TypeDefinition<T> define(std::string_view name) {
    static_assert(std::derived_from<ClassOf<T>, ClassOf<Parent>>);
    return {name, type_of<Parent>()};
}

}  // namespace acornaut
