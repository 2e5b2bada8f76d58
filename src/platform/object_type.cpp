/*
 * Gathers types as they register during start-up and joins them into one numbered table on first
 * use. `enrol` merely appends to a list; `all_types` then sorts by name, numbers each family depth
 * first and passes traits down from parent to child. That happens once, so a type enrolled
 * afterwards would be absent from the table.
 */
#include "platform/object_type.h"

#include <algorithm>
#include <stdexcept>

namespace acornaut {
namespace {

struct Enrolment {
    ObjectType* type;
    const char* symbol;
};

std::vector<Enrolment>& enrolments() {
    // Created on the first call, so initialisers in other files can enrol types in whatever order
    // they run.
    static std::vector<Enrolment> list;
    return list;
}

void inherit(TypeTraits& child, const TypeTraits& parent) {
    if (!child.sprite) child.sprite = parent.sprite;
    if (!child.mask) child.mask = parent.mask;
    if (!child.depth) child.depth = parent.depth;
    if (!child.visible) child.visible = parent.visible;
    // A rank of 0 counts as not given, so a child cannot return to 0 under a parent with another
    // rank.
    if (!child.build_rank) child.build_rank = parent.build_rank;
    child.outlives_room |= parent.outlives_room;
    // The child's settings stay in front, so a search by name finds its own version before the
    // parent's.
    child.settings.insert(child.settings.end(), parent.settings.begin(), parent.settings.end());

    auto place = child.touches.begin();
    for (const TouchRule& rule : parent.touches) {
        if (std::ranges::count(child.touches, rule.other, &TouchRule::other) > 0) continue;
        // Parent rules go ahead of the child's, except where the child has one for the same type:
        // A, B joined to B, C gives A, B, C with the child's B. Inserting may move the storage, so
        // `place` is taken anew.
        place = child.touches.insert(place, rule) + 1;
    }
}

/// Numbers the type, then each of its children by name followed by its own descendants.
void number_depth_first(ObjectType& type, std::span<ObjectType* const> by_name, std::vector<ObjectType*>& numbered) {
    type.index = numbered.size();
    numbered.push_back(&type);
    for (ObjectType* child : by_name) {
        if (child->parent == &type) number_depth_first(*child, by_name, numbered);
    }
    // If a root has child A, and A has child B, their ranges are 0 to 2, 1 to 2 and 2 to 2. `is_a`
    // relies on these being unbroken.
    type.last_descendant = numbered.size() - 1;
}

/// The order in which files are initialised is the linker's whim, so families are only joined on first use.
std::vector<TypeId> join_families() {
    static TypeTraits no_traits;
    std::vector<ObjectType*> types;
    for (const auto& enrolment : enrolments()) types.push_back(enrolment.type);
    std::ranges::stable_sort(types, {}, &ObjectType::name);

    std::vector<ObjectType*> numbered;
    for (ObjectType* type : types) {
        if (!type->parent) number_depth_first(*type, types, numbered);
    }
    for (ObjectType* type : numbered) {  // Parents first, with what they inherited themselves.
        if (!type->traits) type->traits = &no_traits;
        if (type->parent) inherit(*type->traits, *type->parent->traits);
    }
    return {numbered.begin(), numbered.end()};
}

}  // namespace

bool detail::enrol(ObjectType& type, const char* symbol) {
    // The address is kept rather than a copy, so details filled in later are still seen.
    enrolments().push_back({&type, symbol});
    return true;
}

std::span<const TypeId> all_types() {
    static const std::vector<TypeId> types = join_families();
    return types;
}

TypeId type_named(std::string_view name) {
    const auto types = all_types();
    const auto found = std::ranges::find(types, name, &ObjectType::name);
    // Undefined types have empty names too, so an empty search must not return one of them.
    return found == types.end() || name.empty() ? nullptr : *found;
}

std::vector<std::string> undefined_types() {
    std::vector<std::string> symbols;
    for (const auto& [type, symbol] : enrolments()) {
        if (type->name.empty()) symbols.emplace_back(symbol);
    }
    return symbols;
}

void apply_setting(Object& object, TypeId type, std::string_view name, std::string_view value) {
    // Inherited settings are present only once `all_types` has joined the families.
    const auto& rules = type->traits->settings;
    const auto rule = std::ranges::find(rules, name, &SettingRule::name);
    if (rule == rules.end()) {
        throw std::invalid_argument(std::string(type->name) + " has no setting '" + std::string(name) + "'");
    }
    rule->assign(object, value);
}

}  // namespace acornaut
