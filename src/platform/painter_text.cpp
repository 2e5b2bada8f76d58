/*
 * Splits a text into lines and turns them into placed, coloured glyphs for the canvas. The same
 * advances serve for wrapping, measuring and placing, so a line is as wide when drawn as when it
 * was broken. Characters outside printable ASCII are measured and drawn as '?', byte by byte. The
 * lines are views into the caller's text, which must outlive them.
 */
#include "platform/painter.h"

namespace acornaut {
namespace {

char printable(char character) { return character >= ' ' && character <= '~' ? character : '?'; }

double advance_of(Font font, char character) { return metrics_of(font).advance[printable(character) - ' ']; }

double line_width(Font font, std::string_view line) {
    double width = 0;
    for (const char character : line) width += advance_of(font, character);
    return width;
}

/// How much of a paragraph goes on its first line: whole words, and at least one.
std::size_t fitting_length(Font font, std::string_view paragraph, double wrap_at) {
    if (wrap_at <= 0 || line_width(font, paragraph) <= wrap_at) return paragraph.size();
    // The search starts at 1, so a space in front cannot end the line with nothing on it. A first
    // word that is too wide by itself is still taken whole, so that each line uses up some of the
    // text.
    std::size_t fitting = std::min(paragraph.find(' ', 1), paragraph.size());
    for (std::size_t end = fitting; end != paragraph.npos; end = paragraph.find(' ', end + 1)) {
        if (line_width(font, paragraph.substr(0, end)) > wrap_at) break;
        fitting = end;
    }
    return fitting;
}

double share_of(Align align) { return static_cast<int>(align) / 2.0; }

/// The slice of a line's colours that lies between two fractions of its width.
Corners slice(const Corners& line, double from, double to) {
    const auto& [top_left, top_right, bottom_right, bottom_left] = line.colours;
    return {blend(top_left, top_right, from), blend(top_left, top_right, to), blend(bottom_left, bottom_right, to),
            blend(bottom_left, bottom_right, from)};
}

}  // namespace

std::vector<std::string_view> break_lines(Font font, std::string_view text, double wrap_at) {
    std::vector<std::string_view> lines;
    // With `<=`, an empty text gives one empty line, and "a#" gives "a" and an empty one.
    for (std::size_t from = 0; from <= text.size();) {
        const auto paragraph = text.substr(from, text.find('#', from) - from);
        lines.push_back(paragraph.substr(0, fitting_length(font, paragraph, wrap_at)));
        // The 1 steps over the '#' or the space at which the line ended, so neither is drawn.
        from += lines.back().size() + 1;
    }
    return lines;
}

double text_width(Font font, std::string_view text) {
    double widest = 0;
    for (const auto line : break_lines(font, text, 0)) widest = std::max(widest, line_width(font, line));
    return widest;
}

void Painter::text(std::string_view text, Point at, const TextStyle& style) const {
    if (style.alpha <= 0 || opacity_ <= 0 || style.scale.x == 0 || style.scale.y == 0) return;
    const auto lines = break_lines(style.font, text, style.wrap_at);
    const double line_height = metrics_of(style.font).line_height;
    const double pitch = style.line_pitch > 0 ? style.line_pitch : line_height;

    std::vector<Glyph> glyphs;
    // Three lines at a pitch of 20 with a line height of 16 are 56 high; centred, they start at
    // -28.
    double top = -share_of(style.down) * (pitch * static_cast<double>(lines.size() - 1) + line_height);
    for (const auto line : lines) {
        const double width = line_width(style.font, line), left = -share_of(style.across) * width;
        double written = 0;
        for (const char character : line) {
            const Point pen = rotated({(left + written) * style.scale.x, top * style.scale.y}, style.rotation);
            const double before = std::exchange(written, written + advance_of(style.font, character));
            if (character == ' ') continue;
            glyphs.push_back(
                {printable(character), at - corner_ + pen, slice(style.colour, before / width, written / width)});
        }
        top += pitch;
    }
    canvas_.text(style.font, glyphs, style.outlined,
                 clamped({.alpha = style.alpha, .scale = style.scale, .rotation = style.rotation}));
}

}  // namespace acornaut
