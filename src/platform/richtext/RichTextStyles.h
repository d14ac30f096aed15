#pragma once
// Colour values for `<color=...>` tags. A tag's value is a hex code ("#RGB", "#RGBA", "#RRGGBB",
// "#RRGGBBAA"), a stored value registered here by name, or one of the built-in names
// (red, green, blue, white, black, yellow, orange; any letter case). Stored values are matched
// exactly and win over built-in names. Main thread only, like all label work.
#include "platform/richtext/Rgba.h"

#include <optional>
#include <string_view>

namespace isles {

class RichTextStyles {
public:
    // Registers the value under `name`, replacing an earlier value of that name.
    static void setColor(std::string_view name, Rgba color);
    static void clearColors();

    // A stored value, else a built-in name.
    static std::optional<Rgba> findColor(std::string_view name);
    // The value of a colour tag; nothing for a value that is none of the forms above.
    static std::optional<Rgba> parseColor(std::string_view value);
};

} // namespace isles
