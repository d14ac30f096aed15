#pragma once
// Places the glyphs and pictures of a label: flat arrays of quads ready for a vertex buffer.
// Positions are pixels with y down from the top-left corner of the label's box. Glyph quads
// sample the FontAtlas bitmap; picture quads name a picture of the label's picture set and are
// square, as tall as the text line of their size (ascent to descent). Lines stack downwards,
// each as tall as its largest style; alignment places each line in the box horizontally and
// the whole block vertically. A box of 0 x 0 aligns around the origin, which suits labels
// anchored at a point.
#include "platform/richtext/FontAtlas.h"
#include "platform/richtext/LayoutScratch.h"
#include "platform/richtext/Rgba.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace isles {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct LayoutParams {
    float fontSize = 36.0f; // the base size, pixels
    Rgba color{};           // the base colour
    bool bold = false;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float wrapWidth = 0.0f; // longer lines break at spaces (inside a word if it must); 0: never
    bool richText = true;   // false: tags are shown as written
};

struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Rgba color;
};

struct SpriteQuad {
    float x0, y0, x1, y1;
    std::int32_t sprite; // index in the label's picture set
    Rgba color;          // white: tags colour text, not pictures
};

struct TextLine {
    float x = 0.0f; // left edge after alignment
    float top = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f; // without trailing spaces
    float height = 0.0f;
};

struct RichTextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteQuad> sprites;
    std::vector<TextLine> lines;
    float width = 0.0f; // the measured text: the widest line
    float height = 0.0f; // and the lines' heights added up

    LayoutScratch scratch;
};

// Replaces `out`'s result with the layout of `text`. Never fails: an empty text gives no lines;
// with an atlas that failed to load there is nothing to draw.
void layoutRichText(const FontAtlas& atlas, std::string_view text, const LayoutParams& params, RichTextLayout& out);

} // namespace isles
