/*
 * Reduces an XML element to a kind and a list of named settings, which readers then take out by
 * name. The sources are applied in turn, and a later value replaces an earlier one of the same
 * name. Taking a setting removes it, so whatever is left at the end is something the reader did
 * not know. That is why refuse_other_settings has to be called last.
 */
#include "platform/rooms/map_element.h"

namespace acornaut {
namespace {

/// No room is near this size. A slip of the keyboard should be reported, not fill the memory.
constexpr double largest_measure = 32768;
constexpr int most_copies = 1000;

/// Removes the text up to the first `end`, and that too, and returns the text.
std::string_view cut(std::string_view& text, std::string_view end) {
    // Without `end` in the text, the piece is the whole text, and the minimum keeps the removal
    // within it: cutting "3" at "," returns "3" and leaves nothing.
    const auto piece = text.substr(0, text.find(end));
    text.remove_prefix(std::min(text.size(), piece.size() + end.size()));
    return piece;
}

}  // namespace

void read_setting(std::string_view text, Point& value) {
    value.x = setting_as<double>(cut(text, ","));
    value.y = text.empty() ? value.x : setting_as<double>(text);
}

MapElement::MapElement(const XmlFile& file, pugi::xml_node node, Settings inherited)
    : file_(file), node_(node), settings_(std::move(inherited)) {
    std::string_view words = node.attribute("name").value();
    // An object's name holds nothing but settings, because its kind has an attribute of its own.
    kind_ = node.name() == std::string_view("object") ? node.attribute("type").value() : cut(words, " ");
    read_words(words);
    for (const auto property : node.child("properties").children("property")) {
        // Tiled writes a text of several lines as the content of the property, without a value
        // attribute.
        const auto value = property.attribute("value");
        set(property.attribute("name").value(), value ? value.value() : property.child_value());
    }
}

void MapElement::read_words(std::string_view words) {
    // The space added here ends the last word, so a quote that closes at the very end is still
    // followed by one. The views below point into this string.
    const std::string padded = std::string(words) + ' ';
    for (words = padded; !words.empty();) {
        // A word is a flag if a space comes before the next '='. In "flip count=3" the space is at
        // 4 and the '=' at 10, so flip becomes "1".
        if (words.find('=') > words.find(' ')) {
            if (const auto flag = cut(words, " "); !flag.empty()) set(flag, "1");
            continue;
        }
        const auto name = cut(words, "=");
        const bool quoted = words.starts_with('\'');
        if (quoted) words.remove_prefix(1);
        // Only a quote with a space after it closes the value, so an apostrophe within a word is
        // kept.
        if (quoted && words.find("' ") == words.npos) refuse(std::string(name) + ": the quote is not closed");
        set(name, cut(words, quoted ? "' " : " "));
    }
}

void MapElement::set(std::string_view name, std::string_view value) {
    // Dropping the earlier value first keeps the names unique, which take_text relies on when it
    // removes a single entry.
    take_text(name);
    settings_.emplace_back(name, value);
}

std::optional<std::string> MapElement::take_text(std::string_view name) {
    const auto found = std::ranges::find(settings_, name, &Settings::value_type::first);
    if (found == settings_.end()) return {};
    std::string text = std::move(found->second);
    settings_.erase(found);
    return text;
}

void MapElement::refuse_other_settings() const {
    if (!settings_.empty()) refuse("unknown setting '" + settings_.front().first + "'");
}

double MapElement::attribute(const char* name) const {
    const auto value = read<double>(name, node_.attribute(name).as_string("0"));
    if (std::abs(value) > largest_measure) refuse(std::string(name) + " is too large");
    return value;
}

std::vector<Point> MapElement::outline() const {
    const auto shape = node_.child(is_polygon() ? "polygon" : "polyline");
    std::vector<Point> points;
    for (const auto text : split_setting(shape.attribute("points").value(), ' ')) {
        points.push_back(position() + read<Point>("points", text));
        // The limit is measured from the room's origin, not from the object.
        if (distance_between({}, points.back()) > largest_measure) refuse("a point lies too far out");
    }
    return points;
}

std::vector<Point> MapElement::take_places(Point first) {
    const int count = take("count", 1), rows = take("rows", 1);
    const auto step_text = take<std::string>("step", "16");
    // A lone number would be read as both coordinates, so ",0" makes it a step to the right: "24"
    // becomes {24, 0}.
    const Point step = read<Point>("step", step_text.find(',') == step_text.npos ? step_text + ",0" : step_text);
    const double row_step = take("row_step", 16.), arc = take("arc", 0.), ring = take("ring", 0.);
    if (std::min(count, rows) < 1 || std::max(count, rows) > most_copies) refuse("count or rows is out of range");

    std::vector<Point> places;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < count; ++i) {
            // Runs from 0 at the first copy to 1 at the last. A single copy stays at 0, which
            // avoids a division by zero.
            const double along = count > 1 ? i / (count - 1.) : 0;
            // A ring ignores step and arc, and divides the circle by count so that the last copy
            // does not land on the first. An arc is a parabola that is `arc` high in the middle:
            // five copies with an arc of 32 rise by 0, 24, 32, 24 and 0.
            const Point offset = ring > 0 ? polar(heading::up - 360. * i / count, ring)
                                          : step * i - Point{0, 4 * arc * along * (1 - along)};
            places.push_back(first + Point{whole(offset.x), whole(offset.y + row * row_step)});
        }
    }
    return places;
}

}  // namespace acornaut
