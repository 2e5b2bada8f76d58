// Reads the values of room settings. Each throws std::invalid_argument for a text that is no such value.
// A subsystem adds a type of its own by declaring one more `read_setting` beside that type.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"
#include "platform/object_type.h"

namespace acornaut {

void read_setting(std::string_view text, double& value);
void read_setting(std::string_view text, int& value);
void read_setting(std::string_view text, bool& value);  ///< 0, 1, false or true.
void read_setting(std::string_view text, std::string& value);
void read_setting(std::string_view text, Colour& value);  ///< #rrggbb, or the map editor's #aarrggbb.
void read_setting(std::string_view text, TypeId& value);
void read_setting(std::string_view text, SpriteId& value);
void read_setting(std::string_view text, Room& value);

template <class T>
void read_setting(std::string_view text, std::optional<T>& value) {
    read_setting(text, value.emplace());
}

template <class T>
T setting_as(std::string_view text) {
    T value{};
    read_setting(text, value);
    return value;
}

/// The place of a word among those allowed.
std::size_t setting_among(std::string_view text, std::span<const std::string_view> words);

/// The parts of a list such as "301 15; 303 20", without blanks around them and without empty ones.
std::vector<std::string_view> split_setting(std::string_view text, char separator);

}  // namespace acornaut
