/*
 * Builds a room plan in a single pass over a Tiled file. The map's own attributes are read first,
 * because objects need the room's height and the theme. Each layer then picks a reader by its
 * kind, and its other words become defaults for its objects. Backdrops, objects and paths go
 * straight into the plan, while terrain, scenery and platform tiles gather in the landscape, which
 * is finished after the last layer.
 */
#include "platform/rooms/room_loader.h"

#include "platform/rooms/landscape.h"
#include "platform/view.h"

namespace acornaut {
namespace {

constexpr int background_slots = 8;

/// Takes a setting whose value is one of four words: for neither of two things, the first, the second, or both.
std::pair<bool, bool> take_pair(MapElement& object, const char* name, std::string otherwise,
                                const std::array<std::string_view, 4>& words) {
    // The position in `words` doubles as two bits, so the order of the words matters. With none,
    // x, y and both, "y" is at 2 and gives {false, true}, while "both" is at 3 and gives {true,
    // true}.
    const auto choice = std::ranges::find(words, object.take(name, otherwise)) - words.begin();
    if (choice == std::ssize(words)) {
        object.refuse(std::string(name) + " must be none, " + std::string(words[1]) + ", " + std::string(words[2]) +
                      " or both");
    }
    return {choice & 1, choice & 2};
}

// The type's separate mask goes before the sprite that it shows. A mask without width is refused
// because fit_to_rectangle divides by the width and also steps by it.
PixelArea mask_of(const MapElement& object, TypeId type) {
    const SpriteId sprite = type->traits->mask ? type->traits->mask : type->traits->sprite;
    if (!sprite || sprite->masks.empty() || sprite->masks[0].area.width == 0) {
        object.refuse(object.kind() + " has no mask to fit to a width or a height");
    }
    return sprite->masks[0].area;
}

/// Stretches the object so that its mask covers its rectangle, or else covers that with copies.
std::vector<Placement> fit_to_rectangle(const MapElement& object, Placement placement, bool with_copies) {
    const Point extent = object.size();
    // An object without a size is a mere point and needs no mask.
    if (extent == Point{}) return {placement};
    const PixelArea mask = mask_of(object, placement.type);
    if (!with_copies && extent.x > 0) placement.scale.x = extent.x / mask.width;
    if (!with_copies && extent.y > 0) placement.scale.y = extent.y / mask.height;
    // Puts the edge of the mask, rather than the sprite's origin, on the corner of the rectangle.
    // With a mask that starts at 2 and is 16 wide, a width of 32 gives a scale of 2 and moves the
    // origin 4 to the left. A side of 0 leaves its axis as it was.
    if (extent.x > 0) placement.at.x -= mask.left * placement.scale.x;
    if (extent.y > 0) placement.at.y -= mask.top * placement.scale.y;
    if (!with_copies) return {placement};

    std::vector<Placement> copies;
    // The maximum gives one row or column where a side is 0. Copies are whole, so the last may
    // reach past the rectangle: a width of 40 with a mask of 16 puts them at 0, 16 and 32.
    for (int y = 0; y < std::max(1., extent.y); y += mask.height) {
        for (int x = 0; x < std::max(1., extent.x); x += mask.width) {
            copies.emplace_back(placement).at = placement.at + Point{x, y};
        }
    }
    return copies;
}

// Good for one load, since read moves the plan out at its end.
class RoomReader {
public:
    RoomReader(const std::filesystem::path& path, std::vector<std::string>* skipped)
        : file_(path),
          map_(file_, file_.root()),
          landscape_(map_.take<std::string>("theme", "none")),
          skipped_(skipped) {}

    RoomPlan read() {
        read_map();
        for (const auto node : file_.root().children()) {
            const std::string_view element = node.name();
            if (element == "objectgroup") {
                read_layer(node);
            } else if (element != "properties" && element != "editorsettings") {
                file_.refuse(node, "a room is made of object layers only");
            }
        }
        landscape_.finish(plan_);
        return std::move(plan_);
    }

private:
    void read_map() {
        plan_.file = file_.path().string();
        // Tiled counts a map's size in tiles, and the plan wants pixels: 50 tiles of 16 make 800.
        plan_.width = whole(map_.attribute("width") * map_.attribute("tilewidth"));
        plan_.height = whole(map_.attribute("height") * map_.attribute("tileheight"));
        if (plan_.width < View::width || plan_.height < View::height) map_.refuse("the room is smaller than the view");

        const std::string& theme = landscape_.theme();
        // A theme is known by its fill sprite, and "none" needs no sprite.
        if (theme != "none" && !sprite_named(theme + "_fill")) map_.refuse("unknown theme '" + theme + "'");
        plan_.view_start = map_.take<Point>("view");
        // This is an attribute of the map and not a setting, but reading it through the element
        // has a malformed colour refused with its line.
        plan_.colour =
            map_.read<Colour>("backgroundcolor", file_.root().attribute("backgroundcolor").as_string("#000000"));
        map_.refuse_other_settings();
    }

    void read_layer(pugi::xml_node node) {
        const MapElement layer(file_, node);
        if (layer.attribute("offsetx") != 0 || layer.attribute("offsety") != 0) layer.refuse("a layer has no offset");
        const std::map<std::string, std::function<void(MapElement&)>> readers{
            {"backgrounds", [this](MapElement& object) { add_backdrop(object); }},
            {"scenery", [this](MapElement& object) { landscape_.add_scenery(object); }},
            {"terrain", [this](MapElement& object) { landscape_.add_terrain(object); }},
            {"objects", [this](MapElement& object) { add_object(object); }},
            {"paths", [this](MapElement& object) { add_path(object); }},
        };
        const auto reader = readers.find(layer.kind());
        if (reader == readers.end()) {
            layer.refuse("a layer's name begins with backgrounds, scenery, terrain, objects or paths");
        }
        for (const auto child : node.children("object")) {
            try {
                // Each object gets its own copy of the layer's settings, so taking one does not
                // deprive the next object. A word in the layer's name must therefore be known to
                // the reader of every object in it.
                MapElement object(file_, child, layer.settings());
                reader->second(object);
                object.refuse_other_settings();
            } catch (const ContentError& error) {
                // Only errors of a single object can be skipped. Those of the map or of a layer
                // arise outside this block and end the load.
                if (!skipped_) throw;
                skipped_->push_back(error.what());
            }
        }
    }

    void add_backdrop(MapElement& object) {
        Backdrop backdrop{.sprite = sprite_named(object.kind()),
                          .offset = object.position(),
                          .slot = object.take<int>("slot"),
                          .drift = object.take("drift", Point{}),
                          .tint = object.take("tint", colour::white),
                          .alpha = object.take("alpha", 1.),
                          .depth = object.take<int>("depth")};
        if (!backdrop.sprite) object.refuse("unknown sprite '" + object.kind() + "'");
        // A slot moves its backdrop during play, so parallax and anchor are taken only without
        // one. Given along with a slot, they are left over and refused.
        if (!backdrop.slot) {
            backdrop.parallax = object.take("parallax", Point{});
            // Makes the offset hold as a height within the view when the view's top is at the
            // anchor, by default at the bottom of the room. With an anchor of 400 and a parallax
            // of 0.25 this adds 100, and Scenery::draw adds the other 300.
            backdrop.offset.y += object.take("anchor", plan_.height - View::height) * backdrop.parallax.y;
        } else if (*backdrop.slot < 0 || *backdrop.slot >= background_slots) {
            object.refuse("slot must be 0 to 7");
        }
        std::tie(backdrop.repeat_x, backdrop.repeat_y) = take_pair(object, "repeat", "x", {"none", "x", "y", "both"});
        // The first backdrop, if it repeats sideways only, fills the space above and below it by
        // default. This has to be decided before the backdrop joins the plan.
        const bool is_sky = plan_.backdrops.empty() && backdrop.repeat_x && !backdrop.repeat_y;
        std::tie(backdrop.extend_top, backdrop.extend_bottom) =
            take_pair(object, "extend", is_sky ? "both" : "none", {"none", "up", "down", "both"});
        plan_.backdrops.push_back(backdrop);
    }

    void add_object(MapElement& object) {
        const TypeId type = type_named(object.kind());
        if (!type || !type->make) object.refuse("unknown type '" + object.kind() + "'");
        // Tiled turns objects clockwise, so its angle is negated, whereas a rotation setting is
        // used as written.
        Placement placement{.type = type,
                            .scale = object.take("scale", Point{1, 1}),
                            .rotation = object.take("rotation", -object.attribute("rotation")),
                            .line = object.line()};
        if (object.take("flip", false)) placement.scale.x *= -1;
        const bool with_copies = object.take("tiled", crumbles(type));
        const auto set = object.take("set", landscape_.theme());
        const auto places = object.take_places(object.position());

        // The settings known here are all taken by now, so the rest must belong to the type. The
        // loop goes over the copy because take removes entries from the object's own list.
        placement.settings = object.settings();
        for (const auto& [name, value] : placement.settings) {
            if (std::ranges::count(type->traits->settings, name, &SettingRule::name) == 0) {
                object.refuse(object.kind() + " has no setting '" + name + "'");
            }
            object.take<std::string>(name);
        }
        for (const Point place : places) {
            placement.at = place;
            for (const Placement& copy : fit_to_rectangle(object, placement, with_copies)) {
                landscape_.add_platform_tiles(object, set, copy);
                plan_.objects.push_back(copy);
            }
        }
    }

    void add_path(MapElement& object) {
        // A shape that is neither polygon nor polyline has no points, so the test for two catches
        // it as well.
        auto points = object.outline();
        if (points.size() < 2) object.refuse("a path is a polyline or a polygon");
        const Path::Form form{.closed = object.is_polygon(), .smooth = object.take("smooth", false)};
        if (!plan_.paths.emplace(object.kind(), Path(std::move(points), form)).second) {
            object.refuse("there is already a path '" + object.kind() + "'");
        }
    }

    // The order of these members matters: the map element refers to the file, and the landscape's
    // theme is taken from the map element.
    XmlFile file_;
    MapElement map_;
    Landscape landscape_;
    std::vector<std::string>* skipped_;
    RoomPlan plan_;
};

}  // namespace

RoomPlan load_room(const std::filesystem::path& file, std::vector<std::string>* skipped) {
    return RoomReader(file, skipped).read();
}

}  // namespace acornaut
