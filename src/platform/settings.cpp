/*
 * Turns the text of a setting into a typed value, and throws through refuse when it does not fit.
 * Numbers and colours go through read_all, words through setting_among, while types, sprites and
 * rooms are looked up by name. A list is first cut up by split_setting, so that its parts can be
 * read one at a time.
 */
#include "platform/settings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace acornaut {
namespace {

[[noreturn]] void refuse(std::string_view text, const std::string& expected) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + expected);
}

// The whole text must be used up, or "12px" would pass as 12. std::from_chars skips no blanks and
// takes no leading plus. The value may have been written even when this returns false.
bool read_all(std::string_view text, auto& value, auto... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

void read_setting(std::string_view text, double& value) {
    if (!read_all(text, value) || !std::isfinite(value)) refuse(text, "a number");
}

void read_setting(std::string_view text, int& value) {
    if (!read_all(text, value)) refuse(text, "a whole number");
}

void read_setting(std::string_view text, bool& value) {
    static constexpr std::string_view words[]{"0", "1", "false", "true"};
    // The words alternate between no and yes, so an odd place means true: "true" is at 3, and 3 %
    // 2 is 1. New words must come in such pairs.
    value = setting_among(text, words) % 2 == 1;
}

void read_setting(std::string_view text, std::string& value) { value = text; }

void read_setting(std::string_view text, Colour& value) {
    unsigned rgb = 0;
    // Tested before the digits, because read_all alone would also take a short form such as #fff.
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    if (!shaped || !read_all(text.substr(1), rgb, 16)) refuse(text, "a colour");
    value = Colour::hex(rgb);
}

void read_setting(std::string_view text, TypeId& value) {
    value = type_named(text);
    if (!value) refuse(text, "an object type");
}

void read_setting(std::string_view text, SpriteId& value) {
    value = sprite_named(text);
    if (!value) refuse(text, "a sprite");
}

void read_setting(std::string_view text, Room& value) {
    const auto room = room_named(text);
    if (!room) refuse(text, "a room");
    value = *room;
}

std::size_t setting_among(std::string_view text, std::span<const std::string_view> words) {
    const auto found = std::ranges::find(words, text);
    if (found == words.end()) {
        std::string choices = "one of:";
        for (const auto word : words) choices.append(" ").append(word);
        refuse(text, choices);
    }
    return static_cast<std::size_t>(found - words.begin());
}

// The parts are views into the text, so its characters must outlive them.
std::vector<std::string_view> split_setting(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t to = std::min(text.find(separator, from), text.size());
        const auto part = text.substr(from, to - from);
        if (const auto first = part.find_first_not_of(' '); first != part.npos) {
            parts.push_back(part.substr(first, part.find_last_not_of(' ') - first + 1));
        }
        from = to + 1;
    }
    return parts;
}

}  // namespace acornaut
