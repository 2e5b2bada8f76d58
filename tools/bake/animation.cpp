/*
 * Works out what an SVG `animate` or `animateTransform` element gives its attribute on one frame
 * of a sprite. The frame first becomes a time from 0 to 1, then the key values are gathered, and
 * the two on either side of that time are blended, after easing if the element has splines. A
 * transform's values are brought to one shape before they are blended, and its result is written
 * out as a whole transform. Nothing is kept between calls, and a malformed animation throws
 * std::invalid_argument. The parser for frame lists stands apart from this path.
 */
#include "bake/animation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <vector>

#include "bake/text.h"

namespace acornaut::bake {
namespace {

// Lets a time that rounding left just short of a key count as having reached it. It is also the
// width at which the search in eased() stops.
constexpr double tolerance = 1e-9;

using Colour = std::array<int, 3>;

// Knows white, black, #rgb and #rrggbb. Any other name gives nothing, so blend() treats it as
// plain text and switches from one to the other halfway.
std::optional<Colour> colour_of(std::string text) {
    if (text == "white") text = "#fff";
    if (text == "black") text = "#000";
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
    // Needed before std::stoi, which would stop at the first wrong character and accept what came
    // before it: "#12g" would pass as 12.
    if (!std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); })) return {};
    const int bits = std::stoi(text.substr(1), nullptr, 16);
    // Times 17 doubles a hex digit: f is 15 and becomes 255, 8 becomes 136, which is 88 in hex.
    if (text.size() == 4) return Colour{(bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17};
    return Colour{bits >> 16, bits >> 8 & 255, bits & 255};
}

/// A value as its numbers and the letters between them: "M0 1h2" is M, 0, 1, h, 2.
struct Token {
    std::string text;
    // Empty for a letter or sign that starts no number.
    std::optional<double> number;
};

std::vector<Token> tokens_of(const std::string& value) {
    std::vector<Token> tokens;
    for (const char* at = value.c_str(); *at;) {
        if (std::isspace(static_cast<unsigned char>(*at)) || *at == ',') {
            ++at;
            continue;
        }
        char* end = nullptr;
        // A sign ends the number before it, so the path shorthand "1-2" gives 1 and -2 without a
        // separator.
        const double number = std::strtod(at, &end);
        if (end == at) {
            tokens.push_back({std::string(1, *at++), {}});
        } else {
            tokens.push_back({std::string(at, end - at), number});
            at = end;
        }
    }
    return tokens;
}

/// Values of different shapes cannot be blended: as in a browser, they switch halfway.
std::string blend(const std::string& from, const std::string& to, double share) {
    // At either end the key's own text is returned, so a frame that falls on a key keeps its
    // spelling.
    if (share < tolerance || from == to) return from;
    if (share > 1 - tolerance) return to;
    if (const auto a = colour_of(from), b = colour_of(to); a && b) {
        const auto channel = [&](int i) { return std::to_string(std::lround(std::lerp((*a)[i], (*b)[i], share))); };
        return "rgb(" + channel(0) + "," + channel(1) + "," + channel(2) + ")";
    }
    const auto a = tokens_of(from), b = tokens_of(to);
    const auto alike = [](const Token& x, const Token& y) { return (x.number && y.number) || x.text == y.text; };
    // A colour that reaches this line has no colour to blend with, and its digits must not be
    // blended as a number. Looking in `from` is enough: a # in `to` alone has no equal token and
    // fails the comparison.
    if (from.find('#') != from.npos || !std::ranges::equal(a, b, alike)) return share < 0.5 ? from : to;

    std::string blended;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Halfway from "M0 1h2" to "M0 1h4" this builds "M 0 1h 3.000000". Tokens with the same
        // text are copied, so only pairs of numbers reach the lerp.
        if (i > 0 && a[i].number) blended += ' ';
        blended += a[i].text == b[i].text ? a[i].text : std::to_string(std::lerp(*a[i].number, *b[i].number, share));
    }
    return blended;
}

/// Spells out the arguments that a transform may leave off, so that any two key poses can be blended.
std::string with_all_arguments(std::string_view type, const std::string& arguments) {
    // "30" for a rotation becomes "30 0 0" and can then be blended with "90 8 8". A scale repeats
    // its number, since its second factor defaults to the first.
    if (numbers_in(arguments).size() != 1) return arguments;
    if (type == "translate") return arguments + " 0";
    if (type == "scale") return arguments + " " + arguments;
    if (type == "rotate") return arguments + " 0 0";
    return arguments;
}

// The spline is a Bézier curve from (0, 0) to (1, 1) with handles x1 y1 x2 y2. The curve's
// parameter is searched for where x equals the share, and y there is the eased share.
double eased(const std::string& spline, double share) {
    const auto handles = numbers_in(spline);
    if (handles.size() != 4) throw std::invalid_argument("each of keySplines needs four numbers");
    const auto curve = [](double p1, double p2, double t) {
        return 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
    };
    // Halving works because x rises along the curve while x1 and x2 lie from 0 to 1. It takes 30
    // steps.
    double low = 0, high = 1;
    while (high - low > tolerance) {
        const double middle = (low + high) / 2;
        (curve(handles[0], handles[2], middle) < share ? low : high) = middle;
    }
    return curve(handles[1], handles[3], low);
}

/// How far the animation has run, from 0 to 1. A loop's `begin` shifts its phase.
double progress(pugi::xml_node animation, FramePosition frame) {
    // An animation that plays once reaches 1 on its last frame: five frames give 0, 0.25, 0.5,
    // 0.75, 1. A loop divides by the count instead, so its last frame does not repeat the first.
    if (std::string_view(animation.attribute("repeatCount").value()) != "indefinite") {
        return frame.count > 1 ? double(frame.index) / (frame.count - 1) : 0;
    }
    const double duration = animation.attribute("dur").as_double();
    const double delay = duration > 0 ? animation.attribute("begin").as_double() / duration : 0;
    const double time = double(frame.index) / frame.count - delay;
    // With `dur` 2 and `begin` 0.5, frame 0 of 4 is at -0.25 and wraps to 0.75. A time a hair
    // below 1 is floored to 1, and the max turns the tiny negative rest into 0.
    return std::max(0.0, time - std::floor(time + tolerance));
}

std::vector<std::string> key_values(pugi::xml_node animation, const std::string& base) {
    auto values = split(animation.attribute("values").value(), ";");
    if (!values.empty()) return values;
    const auto to = animation.attribute("to");
    if (!to) throw std::invalid_argument("an animation needs `values` or `to`");
    return {animation.attribute("from").as_string(base.c_str()), to.value()};
}

std::string sample(pugi::xml_node animation, const std::vector<std::string>& values, double time) {
    const std::string_view mode = animation.attribute("calcMode").value();
    // A single value has no span to blend over, and counting it as discrete also avoids dividing 0
    // by 0 below.
    const bool discrete = mode == "discrete" || values.size() == 1;
    auto times = numbers_in(animation.attribute("keyTimes").value());
    if (times.empty()) {
        // Three blended values get the times 0, 0.5 and 1. Three discrete ones get 0, 1/3 and 2/3,
        // so that the last is also held for a third of the time.
        const double spans = discrete ? values.size() : values.size() - 1;
        for (std::size_t i = 0; i < values.size(); ++i) times.push_back(i / spans);
    }
    if (times.size() != values.size()) throw std::invalid_argument("keyTimes and values differ in number");

    std::size_t key = 0;
    while (key + 1 < times.size() && times[key + 1] <= time + tolerance) ++key;
    if (discrete || key + 1 == times.size()) return values[key];

    double share = (time - times[key]) / (times[key + 1] - times[key]);
    const auto splines = split(animation.attribute("keySplines").value(), ";");
    if (mode == "spline" && key < splines.size()) share = eased(splines[key], share);
    return blend(values[key], values[key + 1], share);
}

}  // namespace

// Lets through other elements whose names begin this way, such as animateMotion; animated_value()
// throws for those.
bool is_animation(pugi::xml_node node) { return std::string_view(node.name()).starts_with("animate"); }

std::string animated_value(pugi::xml_node animation, const std::string& base, FramePosition frame) {
    const std::string_view element = animation.name();
    const bool additive = std::string_view(animation.attribute("additive").value()) == "sum";
    const double time = progress(animation, frame);
    if (element == "animate") {
        const auto value = sample(animation, key_values(animation, base), time);
        // A sum reads one leading number from each side: "10" and "2.5" give "12.500000", and an
        // empty base counts as 0.
        return additive ? std::to_string(std::atof(base.c_str()) + std::atof(value.c_str())) : value;
    }
    if (element != "animateTransform") throw std::invalid_argument("only animate and animateTransform can be baked");

    const std::string type = animation.attribute("type").as_string("translate");
    // Without `from`, a transform starts at its neutral value, not at the base, which may hold a
    // whole list of transforms.
    auto values = key_values(animation, type == "scale" ? "1" : "0");
    for (auto& value : values) value = with_all_arguments(type, value);
    return (additive && !base.empty() ? base + " " : "") + type + "(" + sample(animation, values, time) + ")";
}

bool lists_frame(std::string_view list, int frame) {
    return std::ranges::any_of(split(list, " ,;"), [&](const std::string& range) {
        int first = 0, last = 0;
        // Gives 1 for "5" and 2 for "5-7", which tells a single frame from a range.
        const int given = std::sscanf(range.c_str(), "%d-%d", &first, &last);
        if (given < 1) throw std::invalid_argument("data-frame must read like \"0 2 5-7\"");
        return frame >= first && frame <= (given == 2 ? last : first);
    });
}

}  // namespace acornaut::bake
