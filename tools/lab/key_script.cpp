/*
 * Turns key scripts into one KeySet per frame and back. parse_keys cuts the text into holds, and
 * append_hold repeats the keys of each for its count; format_keys gathers equal neighbouring
 * frames into lines again. Both directions use the same table of names.
 */
#include "lab/key_script.h"

#include <sstream>

#include "bake/text.h"
#include "lab/arguments.h"
#include "platform/content_error.h"

namespace acornaut::lab {
namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

// The order here is also the order in which format_keys writes keys held together.
constexpr KeyName key_names[]{
    {"left", Key::left},   {"right", Key::right}, {"up", Key::up},       {"down", Key::down},     {"space", Key::space},
    {"shift", Key::shift}, {"ctrl", Key::ctrl},   {"enter", Key::enter}, {"escape", Key::escape}, {"1", Key::digit1},
    {"2", Key::digit2},    {"3", Key::digit3},    {"4", Key::digit4}};

void append_hold(const std::string& text, std::vector<KeySet>& frames) {
    constexpr int longest_hold = 10'000'000;
    const auto words = bake::split(text, " \t+");
    // The first word is the count. A hold of fewer than two words gets -1 and so fails the range
    // test below; "12 right+space" splits into "12", "right" and "space".
    const int count = words.size() < 2 ? -1 : whole_number(words[0]);
    if (count < 0 || count > longest_hold) throw UsageError("expected a frame count and keys, as in '12 right+space'");
    KeySet keys;
    for (const auto& word : std::span(words).subspan(1)) {
        // A "-" adds no key, so "30 -" gives 30 frames with nothing held.
        if (word == "-") continue;
        const auto found = std::ranges::find(key_names, word, &KeyName::name);
        if (found == std::end(key_names)) throw UsageError("unknown key '" + word + "'");
        keys = keys | found->key;
    }
    frames.insert(frames.end(), count, keys);
}

}  // namespace

std::vector<KeySet> parse_keys(const std::string& text, const std::filesystem::path& source) {
    std::vector<KeySet> frames;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            // The comment is cut off before the split, so a ';' within it begins no new hold.
            // Without a '#', find gives npos and substr keeps the whole line.
            for (const auto& hold : bake::split(line.substr(0, line.find('#')), ";")) append_hold(hold, frames);
        } catch (const UsageError& error) {
            // Caught here because append_hold knows neither the source nor the line. Holds parted
            // by ';' share their line's number.
            throw ContentError(source, number, error.what());
        }
    }
    return frames;
}

std::vector<KeySet> read_keys(const std::filesystem::path& file) {
    // read_file returns empty text for a missing file, which would pass as a script of no frames.
    if (!exists(file)) throw ContentError(file, "cannot be read");
    return parse_keys(bake::read_file(file), file);
}

std::string format_keys(std::span<const KeySet> frames) {
    std::string text;
    while (!frames.empty()) {
        const KeySet keys = frames.front();
        // Length of the run of equal frames at the front. It is at least 1, as the first frame
        // equals itself, so the loop moves on. Two frames of right and one of nothing become "2
        // right" and "1 -".
        const auto count = std::ranges::find_if(frames, [=](KeySet other) { return other != keys; }) - frames.begin();
        std::string names;
        for (const auto& [name, key] : key_names) {
            if (keys.has_any(key)) names.append(names.empty() ? "" : "+").append(name);
        }
        text += std::to_string(count) + " " + (names.empty() ? "-" : names) + "\n";
        frames = frames.subspan(count);
    }
    return text;
}

}  // namespace acornaut::lab
