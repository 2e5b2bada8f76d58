/*
 * Holds a colour as three bytes and offers ways to make one: from a single number, from real
 * channel values, or by blending two others. blend goes through rgb and so shares its clamping and
 * rounding, while the named colours are built with hex.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace acornaut {

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255;

    /// From 0xRRGGBB, as pictures and rooms write it.
    static constexpr Colour hex(unsigned rgb) {
        // Each cast keeps the lowest 8 bits: 0xffa040 shifted by 8 is 0xffa0, which leaves 0xa0
        // for green.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    /// From channels of 0 to 255, which are clamped.
    static constexpr Colour rgb(double red, double green, double blue) {
        // The cast cuts off the fraction, so adding 0.5 first rounds to the nearest: 99.6 becomes
        // 100. The top value, 255.5, still fits as 255.
        const auto channel = [](double value) { return static_cast<std::uint8_t>(std::clamp(value, 0., 255.) + 0.5); };
        return {channel(red), channel(green), channel(blue)};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// `from` at 0, `to` at 1.
constexpr Colour blend(Colour from, Colour to, double amount) {
    // Bytes are widened to int before the subtraction, so a channel can also fall: 200 to 100 at
    // 0.25 gives 175.
    return Colour::rgb(from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
                       from.b + (to.b - from.b) * amount);
}

namespace colour {
inline constexpr Colour white = Colour::hex(0xffffff), light_grey = Colour::hex(0xc0c0c0), grey = Colour::hex(0x808080),
                        dark_grey = Colour::hex(0x404040), black = Colour::hex(0), red = Colour::hex(0xff0000),
                        dark_red = Colour::hex(0x800000), orange = Colour::hex(0xffa040),
                        yellow = Colour::hex(0xffff00), lime = Colour::hex(0x00ff00), green = Colour::hex(0x008000),
                        cyan = Colour::hex(0x00ffff), blue = Colour::hex(0x0000ff), navy = Colour::hex(0x000080),
                        magenta = Colour::hex(0xff00ff), purple = Colour::hex(0x800080);
}

}  // namespace acornaut
