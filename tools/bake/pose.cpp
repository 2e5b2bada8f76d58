/*
 * Writes each frame of a sprite as SVG text that needs no other file. A Poser walks the sprite's
 * group, leaves out elements not shown in this frame and replaces animations by their value at it.
 * Whenever an attribute refers to another element, that element is copied into the definitions by
 * the same walk, so references within references are followed too. Style sheets of the drawings
 * touched are gathered on the way, which is why the final text is put together last.
 */
#include "bake/pose.h"

#include <map>

#include "bake/animation.h"

namespace acornaut::bake {
namespace {

using Attributes = std::map<std::string, std::string>;

// The parser hands out text with its entities already resolved, so they must be put back.
// Attributes are written in double quotes, so an apostrophe can stay.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Ids are dropped because only borrowed copies get one, under a new name. Prefixed names go too,
// as the wrapper around the pose declares no prefixes; xlink:href survives as plain href. The map
// sorts by name, so the order of attributes in the drawing does not change the pose.
Attributes attributes_of(pugi::xml_node node) {
    Attributes attributes;
    for (const auto attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "xlink:href") {
            attributes["href"] = attribute.value();
        } else if (name != "id" && name != "xmlns" && !name.starts_with("data-") && name.find(':') == name.npos) {
            attributes[attribute.name()] = attribute.value();
        }
    }
    return attributes;
}

// Serves one frame of one sprite: the parts, styles and definitions it gathers belong to that pose
// alone.
class Poser {
public:
    Poser(DrawingLibrary& library, FramePosition frame) : library_(library), frame_(frame) {}

    std::string pose(const SpriteSource& sprite) {
        const Drawing& drawing = *sprite.drawing;
        styles_[drawing.path()] = drawing.style_sheet();

        // A leading shift only lays the sprite out on the page.
        auto attributes = attributes_of(sprite.group);
        // "translate(40 8) rotate(5)" keeps " rotate(5)". Without a closing bracket, find gives
        // npos, adding 1 wraps to 0 and nothing is erased. A missing transform becomes an empty
        // entry here, which opening_tag leaves out.
        if (auto& transform = attributes["transform"]; transform.starts_with("translate")) {
            transform.erase(0, transform.find(')') + 1);
        }
        std::string body = element(drawing, sprite.group, attributes);

        // Wraps the sprite in its ancestors from the inside out, so that it still inherits their
        // fill, font and the like. The loop ends at the document node, the only one without a
        // parent.
        for (auto outer = sprite.group.parent(); outer.parent(); outer = outer.parent()) {
            auto inherited = attributes_of(outer);
            for (const char* layout : {"transform", "viewBox", "width", "height", "display"}) inherited.erase(layout);
            if (outer == drawing.root()) inherited.erase("style");
            body = opening_tag(drawing, outer, "g", inherited) + body + "</g>";
        }
        std::string styles;
        for (const auto& [file, sheet] : styles_) styles += sheet;
        // Definitions and styles are complete only now, because writing the body and its ancestors
        // adds to both.
        return "<style>" + escaped(styles) + "</style><defs>" + definitions_ + "</defs>" + body;
    }

private:
    struct Part {
        std::string id;
        bool complete = false;
    };

    std::string element(const Drawing& drawing, pugi::xml_node node, Attributes attributes) {
        std::string content;
        // Tells a bad data-frame, which is the node's own fault, from a bad animation, which is
        // the child's.
        auto at_fault = node;
        try {
            const auto frames = node.attribute("data-frame");
            if (frames && !lists_frame(frames.value(), frame_.index)) return "";
            for (const auto child : node.children()) {
                at_fault = child;
                if (is_animation(child)) {
                    // Changes the attribute before the opening tag is written, which is why the
                    // tag comes last. Several animations of one attribute build on each other,
                    // each starting from the value the one before it left.
                    auto& value = attributes[child.attribute("attributeName").as_string("transform")];
                    value = animated_value(child, value, frame_);
                } else if (child.type() == pugi::node_element) {
                    content += element(drawing, child, attributes_of(child));
                } else {
                    content += escaped(child.value());
                }
            }
        } catch (const std::invalid_argument& error) {
            drawing.refuse(at_fault, error.what());
        }
        return opening_tag(drawing, node, node.name(), attributes) + content + "</" + node.name() + ">";
    }

    std::string opening_tag(const Drawing& drawing, pugi::xml_node node, const std::string& tag,
                            const Attributes& attributes) {
        std::string out = "<" + tag;
        for (auto [name, value] : attributes) {
            if (name == "href") value = "#" + borrow(drawing, node, value);
            // Only the reference between the brackets and quotes is replaced: "url('#glow')"
            // becomes "url('#part0')". The search goes on after each match, since one value may
            // hold several.
            for (auto at = value.find("url("); at != value.npos; at = value.find("url(", at + 1)) {
                const auto start = value.find_first_not_of("'\" ", at + 4);
                const auto end = value.find_first_of("'\" )", start);
                if (end == value.npos) drawing.refuse(node, "'" + value + "' lacks its closing bracket");
                value.replace(start, end - start, "#" + borrow(drawing, node, value.substr(start, end - start)));
            }
            if (!value.empty()) out += " " + name + "=\"" + escaped(value) + "\"";
        }
        return out + ">";
    }

    /// Copies what "#part" or "other.svg#part" names into the definitions, and returns the copy's id.
    std::string borrow(const Drawing& drawing, pugi::xml_node user, const std::string& reference) {
        const auto hash = reference.find('#');
        const auto file = drawing.path().parent_path() / reference.substr(0, hash);
        if (hash == reference.npos || (hash > 0 && !std::filesystem::exists(file))) {
            drawing.refuse(user, "'" + reference + "' names no part of a file that exists");
        }
        // A bare "#eye" stays within this drawing, while "parts.svg#eye" is looked up beside the
        // drawing that refers to it, not beside the sprite's own.
        const Drawing& owner = hash == 0 ? drawing : library_.open(file);
        const auto node = owner.element(reference.substr(hash + 1));
        if (!node) drawing.refuse(user, "there is no '" + reference + "'");

        // The part is entered before its content is copied, so that a second use finds it. Ids
        // count up from part0. The reference to the entry stays good while nested calls add parts,
        // because a std::map never moves its elements.
        const auto [entry, is_new] = parts_.try_emplace(node, Part{"part" + std::to_string(parts_.size())});
        Part& part = entry->second;
        if (is_new) {
            styles_[owner.path()] = owner.style_sheet();
            auto attributes = attributes_of(node);
            attributes["id"] = part.id;
            // Parts that this one borrows are added to the definitions during this call, so they
            // end up before it.
            const auto copy = element(owner, node, attributes);
            definitions_ += copy;
            part.complete = true;
        }
        // An unfinished part that is asked for again is still being copied further up the call
        // stack, as when a uses b and b uses a. Without this test the pose would hold a circular
        // reference.
        if (!part.complete) drawing.refuse(user, "'" + reference + "' refers to itself");
        return part.id;
    }

    DrawingLibrary& library_;
    FramePosition frame_;
    std::map<pugi::xml_node, Part> parts_;
    std::map<std::filesystem::path, std::string> styles_;
    std::string definitions_;
};

}  // namespace

std::vector<std::string> pose_frames(const SpriteSource& sprite, DrawingLibrary& library) {
    std::vector<std::string> frames;
    for (int i = 0; i < sprite.frames; ++i) frames.push_back(Poser(library, {i, sprite.frames}).pose(sprite));
    return frames;
}

}  // namespace acornaut::bake
