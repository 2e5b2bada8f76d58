/*
 * Reads an SVG file in two passes over its tree: one indexes the ids and gathers the style sheets,
 * the next turns groups into sprites. Bad input ends in refuse, which does not return, so the
 * reading methods go on without a fallback. DrawingLibrary keeps the finished drawings and lends
 * them out by reference.
 */
#include "bake/drawing.h"

#include <cmath>

#include "bake/text.h"

namespace acornaut::bake {
namespace {

bool is_marked_as_sprite(pugi::xml_node node) {
    return node.attribute("id") &&
           (node.attribute("data-frames") || node.attribute("data-mask") || node.attribute("data-box"));
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& path) : XmlFile(path) {
    // Indexing first refuses repeated ids, so sprite names, which are ids, are unique within the
    // file.
    index(root());
    find_sprites(root(), true);
}

pugi::xml_node Drawing::element(const std::string& id) const {
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

void Drawing::index(pugi::xml_node node) {
    if (const auto id = node.attribute("id"); id && !elements_.emplace(id.value(), node).second) {
        refuse(node, std::string("the id '") + id.value() + "' is used twice in this file");
    }
    if (std::string_view(node.name()) == "style") style_sheet_ += node.text().get();
    for (const auto child : node.children()) index(child);
}

// A named group on the page is a sprite even without data attributes; in <defs> or in another sprite it is a part.
void Drawing::find_sprites(pugi::xml_node parent, bool plain_groups_count) {
    for (const auto node : parent.children()) {
        const bool is_group = std::string_view(node.name()) == "g";
        // An unmarked group that holds a marked one is only a container. A group "forest" around a
        // marked "tree" yields just the tree; without the mark, forest itself is the sprite.
        const bool is_sprite = is_marked_as_sprite(node) || (plain_groups_count && is_group && node.attribute("id") &&
                                                             !node.find_node(is_marked_as_sprite));
        if (is_sprite) sprites_.push_back(read_sprite(node));
        // The flag survives only through groups that are not sprites, while marked elements are
        // found at every depth.
        find_sprites(node, plain_groups_count && is_group && !is_sprite);
    }
}

SpriteSource Drawing::read_sprite(pugi::xml_node group) const {
    // The sprite points back to this drawing, which must therefore stay at its address. Without
    // data-frames there is one frame.
    SpriteSource sprite{this, group, group.attribute("id").value(), group.attribute("data-frames").as_int(1)};
    if (!is_identifier(sprite.name)) refuse(group, "'" + sprite.name + "' cannot name a sprite (parts go in <defs>)");
    if (sprite.frames < 1) refuse(group, "data-frames must be 1 or more");
    if (const auto box = group.attribute("data-box")) sprite.box = read_area(group, box.value());
    for (const auto& mask : split(group.attribute("data-mask").value(), ";")) {
        sprite.masks.push_back(read_mask(group, mask));
    }
    // With 3 frames, 0, 1 or 3 masks pass and 2 are refused.
    if (sprite.masks.size() > 1 && std::ssize(sprite.masks) != sprite.frames) {
        refuse(group, "data-mask must give one mask, or one for each frame");
    }
    return sprite;
}

MaskShape Drawing::read_mask(pugi::xml_node group, const std::string& text) const {
    // An empty shape still takes a place in the list, so later masks keep their frames.
    if (text == "none") return {};
    if (text.starts_with("rect")) return {MaskShape::Kind::rectangle, read_area(group, text)};
    if (text.starts_with("ellipse")) return {MaskShape::Kind::ellipse, read_area(group, text)};
    refuse(group, "a mask is \"rect X Y W H\", \"ellipse X Y W H\" or \"none\"");
}

PixelArea Drawing::read_area(pugi::xml_node group, const std::string& text) const {
    const auto n = numbers_in(text);
    const bool whole = std::ranges::all_of(n, [](double number) { return number == std::floor(number); });
    // The count is checked first because the indexes after it rely on it. X and Y may be negative,
    // but W and H must be at least 1.
    if (n.size() != 4 || !whole || n[2] < 1 || n[3] < 1) {
        refuse(group, "'" + text + "' must give X Y W H in whole pixels");
    }
    return {int(n[0]), int(n[1]), int(n[2]), int(n[3])};
}

const Drawing& DrawingLibrary::open(const std::filesystem::path& path) {
    const std::scoped_lock lock(mutex_);
    // Normal paths make "a/../b.svg" and "b.svg" one entry. If reading throws, the entry stays
    // empty and the next call tries again.
    auto& drawing = drawings_[path.lexically_normal()];
    if (!drawing) drawing = std::make_unique<Drawing>(path.lexically_normal());
    // The reference outlives the lock: entries are not removed, and each drawing stays put behind
    // its pointer as the map grows.
    return *drawing;
}

}  // namespace acornaut::bake
