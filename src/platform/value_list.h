// A list of numbers and texts that fits into one value of the save file.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace acornaut {

using ListValue = std::variant<double, std::string>;
using ValueList = std::vector<ListValue>;

/// Such as "n42,s%20%2032%2016011,": no blanks, quotes or semicolons for a file format to trip over.
std::string serialise(const ValueList& list);
/// Empty for a text that is damaged anywhere.
ValueList deserialise(std::string_view text);

}  // namespace acornaut
