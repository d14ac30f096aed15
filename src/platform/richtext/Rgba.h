#pragma once
// An 8-bit-per-channel colour, laid out as the four bytes a vertex colour attribute takes.
#include <cstdint>

namespace isles {

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba rgbaFromHex(std::uint32_t rrggbbaa) {
    return Rgba{static_cast<std::uint8_t>(rrggbbaa >> 24), static_cast<std::uint8_t>(rrggbbaa >> 16),
                static_cast<std::uint8_t>(rrggbbaa >> 8), static_cast<std::uint8_t>(rrggbbaa)};
}

} // namespace isles
