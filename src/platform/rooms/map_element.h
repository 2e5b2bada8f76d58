// One element of a Tiled file (the map, a layer or an object) with its settings. See docs/content.md.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/settings.h"
#include "platform/xml_file.h"

namespace acornaut {

/// "3,4", or "3" for both.
void read_setting(std::string_view text, Point& value);

class MapElement {
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    /// Its settings are those `inherited`, then the words of its name, then its custom properties.
    MapElement(const XmlFile& file, pugi::xml_node node, Settings inherited = {});

    /// An object's type, or the first word of a layer's name.
    const std::string& kind() const { return kind_; }
    int line() const { return file_.line_of(node_); }
    [[noreturn]] void refuse(const std::string& reason) const { file_.refuse(node_, reason); }

    /// 0 if it is missing.
    double attribute(const char* name) const;
    Point position() const { return {attribute("x"), attribute("y")}; }
    Point size() const { return {attribute("width"), attribute("height")}; }
    bool is_polygon() const { return node_.child("polygon"); }
    /// The points of a polygon or polyline, in the room; none for any other shape.
    std::vector<Point> outline() const;

    /// Refuses a text that is no `T`, naming what it was for.
    template <class T>
    T read(std::string_view name, std::string_view text) const {
        try {
            return setting_as<T>(text);
        } catch (const std::invalid_argument& error) {
            refuse(std::string(name) + ": " + error.what());
        }
    }
    /// Removes a setting and returns its value.
    template <class T>
    std::optional<T> take(std::string_view name) {
        const auto text = take_text(name);
        return text ? std::optional(read<T>(name, *text)) : std::nullopt;
    }
    template <class T>
    T take(std::string_view name, T otherwise) {
        return take<T>(name).value_or(otherwise);
    }
    /// Those not taken so far.
    const Settings& settings() const { return settings_; }
    void refuse_other_settings() const;

    /// Takes the settings that make one object stand for a row, arc, ring or grid, and returns every place.
    std::vector<Point> take_places(Point first);

private:
    std::optional<std::string> take_text(std::string_view name);
    void read_words(std::string_view words);
    void set(std::string_view name, std::string_view value);

    const XmlFile& file_;
    pugi::xml_node node_;
    std::string kind_;
    Settings settings_;
};

}  // namespace acornaut
