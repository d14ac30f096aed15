#pragma once
// Turns label text into styled runs. The markup is forgiving: it never fails and never throws.
//   <b> </b>                   bold (also with stray spaces, "</b >"); names in any letter case
//   <size=N> </size>           size in pixels, int or float ("<SIZE=37>", "<size=28.8>"), or "N%" of the base
//   <color=V> </color>         V as RichTextStyles::parseColor reads it
//   <sprite=N>                 inline picture N of the label's picture set
//   a newline character        line break
// Each kind of tag has its own stack, so crossed closings ("<color=#0081FF><b>x</color></b>") work.
// Tags left open run to the end; a closing tag with nothing open is dropped. A known tag with an
// unusable value ("<size=abc>", "<color=nosuch>") changes nothing but still pairs with its closing
// tag; "<sprite>" without a usable index is dropped. Anything that is not a known tag, such as
// "<i>" or "a < b", is shown as it was written.
#include "platform/richtext/Rgba.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace isles {

struct TextStyle {
    float size = 36.0f; // pixels
    Rgba color{};
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

enum class RunKind : std::uint8_t { Text, Sprite, LineBreak };

struct TextRun {
    RunKind kind = RunKind::Text;
    TextStyle style;
    // Text: the characters, a byte range of the parsed string. Sprite and LineBreak: where the
    // tag or the newline stands.
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    std::int32_t sprite = -1; // Sprite runs only
};

// Replaces `runs` with the runs of `text`; `base` is the style outside every tag. Keeps the
// vector's capacity, so parsing a label again allocates nothing once it has grown.
void parseRichText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs);

// The same without markup: every character is shown, newlines still break lines.
void parsePlainText(std::string_view text, const TextStyle& base, std::vector<TextRun>& runs);

} // namespace isles
