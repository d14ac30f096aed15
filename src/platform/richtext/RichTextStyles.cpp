/*
 * Resolves the value of a colour tag to an Rgba. Hex codes are tried first, then the colours
 * registered at run time, then a fixed table of names. The registered colours are one list shared
 * by the whole process, so a change affects later lookups but not colours already handed out.
 */
#include "platform/richtext/RichTextStyles.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace isles {

namespace {

std::vector<std::pair<std::string, Rgba>>& storedColors() {
    // Built on first use, so the list is ready even for a call made during another file's static
    // initialisation.
    static std::vector<std::pair<std::string, Rgba>> colors;
    return colors;
}

struct NamedColor {
    std::string_view name;
    Rgba color;
};

constexpr std::array<NamedColor, 7> kBuiltInColors{{
    {"red", rgbaFromHex(0xFF0000FF)},
    {"green", rgbaFromHex(0x00FF00FF)},
    {"blue", rgbaFromHex(0x0000FFFF)},
    {"white", rgbaFromHex(0xFFFFFFFF)},
    {"black", rgbaFromHex(0x000000FF)},
    {"yellow", rgbaFromHex(0xFFFF00FF)},
    {"orange", rgbaFromHex(0xFF8000FF)},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Rgba> parseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> d{};
    for (std::size_t i = 0; i < n; ++i) {
        d[i] = hexDigit(digits[i]);
        if (d[i] < 0) return std::nullopt;
    }
    // Alpha starts at 255 and stays so for the forms with 3 or 6 digits.
    std::array<std::uint8_t, 4> channel{255, 255, 255, 255};
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < channels; ++c) {
        // A short digit is doubled, and 17 * d equals 16 * d + d: "F80" gives 255, 136, 0.
        channel[c] = static_cast<std::uint8_t>(shortForm ? d[c] * 17 : d[2 * c] * 16 + d[2 * c + 1]);
    }
    return Rgba{channel[0], channel[1], channel[2], channel[3]};
}

} // namespace

void RichTextStyles::setColor(std::string_view name, Rgba color) {
    // Replacing in place keeps each name in the list once, so findColor can stop at its first
    // match.
    for (auto& [storedName, value] : storedColors()) {
        if (storedName == name) {
            value = color;
            return;
        }
    }
    storedColors().emplace_back(std::string(name), color);
}

void RichTextStyles::clearColors() { storedColors().clear(); }

std::optional<Rgba> RichTextStyles::findColor(std::string_view name) {
    for (const auto& [storedName, value] : storedColors()) {
        if (storedName == name) return value;
    }
    for (const auto& named : kBuiltInColors) {
        if (equalsIgnoringCase(named.name, name)) return named.color;
    }
    return std::nullopt;
}

std::optional<Rgba> RichTextStyles::parseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        // A valid hex code wins over a stored name spelled the same. After a failed parse the
        // lookup gets the value with its '#', so such a name must be stored with it.
        if (auto hex = parseHex(value.substr(1))) return hex;
    }
    // Anything that is not a valid hex code is looked up as a name.
    return findColor(value);
}

} // namespace isles
