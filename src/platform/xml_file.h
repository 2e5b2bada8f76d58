/*
 * Reads an XML file whole, parses it from memory, and keeps the text so that a node's byte offset
 * can be turned into a line number for error messages. A file that cannot be opened or parsed
 * makes the constructor throw.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>

#include "platform/content_error.h"

namespace acornaut {

/// A parsed XML file that can say on which line a node stands.
class XmlFile {
public:
    explicit XmlFile(std::filesystem::path path) : path_(std::move(path)) {
        // Binary, so that no line ending is translated and the text holds the file's own bytes.
        std::ifstream in(path_, std::ios::binary);
        if (!in) throw ContentError(path_, "cannot be read");
        text_.assign(std::istreambuf_iterator<char>(in), {});
        const auto result = document_.load_buffer(text_.data(), text_.size());
        if (!result) {
            throw ContentError(path_, line_at(result.offset), std::string("malformed XML: ") + result.description());
        }
    }

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    int line_of(pugi::xml_node node) const { return line_at(node.offset_debug()); }

    [[noreturn]] void refuse(pugi::xml_node node, const std::string& reason) const {
        throw ContentError(path_, line_of(node), reason);
    }

private:
    int line_at(std::ptrdiff_t offset) const {
        const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
        return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
    }

    std::filesystem::path path_;
    std::string text_;
    pugi::xml_document document_;
};

}  // namespace acornaut
