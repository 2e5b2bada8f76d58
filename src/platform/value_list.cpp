/*
 * Packs a list into one line of text and unpacks it again. Each value becomes a letter for its
 * kind, its content and a closing comma; texts are escaped, so a comma inside one becomes %2C and
 * cannot end it. Reading gives up on the whole list at the first bad value.
 */
#include "platform/value_list.h"

#include <cctype>
#include <charconv>

#include "platform/storage.h"

namespace acornaut {
namespace {

std::string escaped(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string result;
    for (const unsigned char byte : text) {
        // The test for 128 comes first, so that no locale can let a higher byte through as a
        // letter.
        if (byte < 128 && (std::isalnum(byte) || byte == '_' || byte == '-')) {
            result += static_cast<char>(byte);
        } else {
            result += {'%', hex[byte >> 4], hex[byte & 15]};
        }
    }
    return result;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const char* digits = &text[i + 1];
            // Both digits must be used: "%2G" stops after the 2 and is refused.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
            i += 2;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

std::optional<ListValue> read_value(std::string_view text) {
    if (text.starts_with('n')) return text_to_real(text.substr(1));
    if (text.starts_with('s')) return unescaped(text.substr(1));
    return std::nullopt;
}

}  // namespace

std::string serialise(const ValueList& list) {
    std::string text;
    for (const ListValue& value : list) {
        // Numbers must be finite, as text_to_real refuses others and the whole list would then
        // read back empty.
        const double* number = std::get_if<double>(&value);
        text += (number ? 'n' + real_to_text(*number) : 's' + escaped(std::get<std::string>(value))) + ',';
    }
    return text;
}

ValueList deserialise(std::string_view text) {
    ValueList list;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const auto value = read_value(text.substr(0, comma));
        // A missing last comma means the text was cut short: "n1" may be what is left of "n17,".
        if (!value || comma == text.npos) return {};
        list.push_back(*value);
        text.remove_prefix(comma + 1);
    }
    return list;
}

}  // namespace acornaut
