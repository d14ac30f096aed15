#pragma once
// Working buffers of the rich-text layout, kept in each RichTextLayout between calls so that
// laying out a label again allocates nothing. Not part of the result.
#include "platform/richtext/FontAtlas.h"
#include "platform/richtext/RichTextParser.h"

#include <cstdint>
#include <vector>

namespace isles {

enum class LayoutItemKind : std::uint8_t { Glyph, Space, Sprite, Break };

// One character, picture or line break between parsing and placing.
struct LayoutItem {
    LayoutItemKind kind = LayoutItemKind::Glyph;
    FontFace face = FontFace::Regular;
    char32_t character = 0;   // Glyph and Space
    std::int32_t sprite = -1; // Sprite
    float scale = 1.0f;       // the style's size over the atlas base size
    float advance = 0.0f;
    float kern = 0.0f;        // against the character before, dropped at the start of a line
    Rgba color{};
};

// A line as a range of items.
struct LayoutSpan {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

struct LayoutScratch {
    std::vector<TextRun> runs;
    std::vector<LayoutItem> items;
    std::vector<LayoutSpan> spans;
};

} // namespace isles
