/*
 * Takes options out of the command's words by erasing what it recognises. The calls work on one
 * shared list, so operands has to come last: a word still there that starts with "--" is refused.
 * Wrong input ends in a UsageError.
 */
#include "lab/arguments.h"

#include <algorithm>
#include <charconv>

#include "bake/text.h"

namespace acornaut::lab {

bool Arguments::flag(const std::string& name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Arguments::option(const std::string& name) {
    const auto found = std::ranges::find(words_, name);
    if (found == words_.end()) return {};
    if (found + 1 == words_.end()) throw UsageError(name + " needs a value");
    std::string value = found[1];
    // Name and value go together, so that the value is not left over as an operand. It also lets
    // repeated_option end, since each round shortens the list.
    words_.erase(found, found + 2);
    return value;
}

std::vector<std::string> Arguments::repeated_option(const std::string& name) {
    std::vector<std::string> values;
    while (const auto value = option(name)) values.push_back(*value);
    return values;
}

int Arguments::number(const std::string& name, int otherwise) {
    const auto value = option(name);
    return value ? whole_number(*value) : otherwise;
}

std::vector<int> Arguments::numbers(const std::string& name, std::size_t count) {
    const auto value = option(name);
    if (!value) return {};
    std::vector<int> numbers;
    for (const auto& piece : bake::split(*value, ",")) numbers.push_back(whole_number(piece));
    if (numbers.size() != count) {
        throw UsageError(name + " needs " + std::to_string(count) + " numbers with commas between them");
    }
    return numbers;
}

std::vector<std::string> Arguments::operands(std::size_t at_least, std::size_t at_most) const {
    for (const auto& word : words_) {
        if (word.starts_with("--")) throw UsageError("unexpected option " + word);
    }
    if (words_.size() < at_least) throw UsageError("too few arguments");
    // The index is that of the first word too many: with at_most 1 it is words_[1].
    if (words_.size() > at_most) throw UsageError("unexpected argument " + words_[at_most]);
    return words_;
}

int whole_number(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end must be reached as
    // well: "12a" is refused, and so are "+12" and a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) throw UsageError(text + " is not a whole number");
    return number;
}

}  // namespace acornaut::lab
