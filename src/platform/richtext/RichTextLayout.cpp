/*
 * Lays out a string as glyph quads, sprite quads and line records inside a box, with y growing
 * downwards. The text is parsed into runs, the runs become one item per character, picture or
 * break, the items are split into lines, and the lines are measured and then placed. Each step
 * reads what the one before left in the output's scratch buffers, so their order is fixed.
 * Measuring and placing must add up advances and kerning alike, or alignment would not match the
 * drawn text.
 */
#include "platform/richtext/RichTextLayout.h"

#include "platform/richtext/Utf8.h"

#include <algorithm>

namespace isles {

namespace {

bool isCharacter(const LayoutItem& item) {
    return item.kind == LayoutItemKind::Glyph || item.kind == LayoutItemKind::Space;
}

// Vertical extent of an item's style, relative to the baseline (descent is negative).
struct LineMetrics {
    // Starting from zero and only widening, so the tallest style on a line decides its height.
    // With ascent 40, descent -10 and gap 2 at scale 1, adding an item at scale 0.5 leaves the
    // height at 52.
    float ascent = 0.0f;
    float descent = 0.0f;
    float gap = 0.0f;

    void include(const FontAtlas& atlas, float scale) {
        ascent = std::max(ascent, atlas.ascent() * scale);
        descent = std::min(descent, atlas.descent() * scale);
        gap = std::max(gap, atlas.lineGap() * scale);
    }
    float height() const { return ascent - descent + gap; }
};

// Step 1: runs to items, one per character, picture or line break.
void makeItems(const FontAtlas& atlas, std::string_view text, const std::vector<TextRun>& runs,
               std::vector<LayoutItem>& items) {
    items.clear();
    // The base size is 48 by default and 4..256 once loaded, so the division is sound even for an
    // empty atlas. A 24 px style over a 48 px base gives scale 0.5.
    const float toScale = 1.0f / atlas.baseSize();
    for (const TextRun& run : runs) {
        LayoutItem item;
        item.scale = run.style.size * toScale;
        item.color = run.style.color;
        item.face = run.style.bold ? FontFace::Bold : FontFace::Regular;
        if (run.kind == RunKind::LineBreak) {
            // A break keeps its style's scale, which placeLines uses for the height of an empty
            // line.
            item.kind = LayoutItemKind::Break;
            items.push_back(item);
            continue;
        }
        if (run.kind == RunKind::Sprite) {
            item.kind = LayoutItemKind::Sprite;
            item.sprite = run.sprite;
            // As wide as the style is tall from ascent to descent, which makes the quad built in
            // placeLines a square.
            item.advance = (atlas.ascent() - atlas.descent()) * item.scale;
            items.push_back(item);
            continue;
        }
        // Runs refer to the text by offset, so this must be the same text the parser was given.
        const std::string_view chars = text.substr(run.begin, run.length);
        for (std::size_t pos = 0; pos < chars.size();) {
            // The loop has no step of its own: decodeUtf8 moves pos past the character it read.
            char32_t c = decodeUtf8(chars, pos);
            if (c == '\t') c = ' ';
            if (c < 0x20 || c == 0x7F) continue; // carriage returns and other controls
            item.kind = c == ' ' ? LayoutItemKind::Space : LayoutItemKind::Glyph;
            item.character = FontAtlas::hasGlyph(c) ? c : FontAtlas::kFallbackChar;
            item.advance = atlas.glyph(item.face, item.character).advance * item.scale;
            // The item is reused for the whole run, so the previous character's kerning has to be
            // cleared.
            item.kern = 0.0f;
            if (!items.empty()) {
                const LayoutItem& before = items.back();
                // Kerning needs one face and one scale for both characters. The item before may
                // come from another run, so a change of colour alone does not interrupt it, while
                // a picture or a break does.
                if (isCharacter(before) && before.face == item.face && before.scale == item.scale) {
                    item.kern = atlas.kerning(item.face, before.character, item.character) * item.scale;
                }
            }
            items.push_back(item);
        }
    }
}

// The first item on a line has no neighbour to its left, so its kerning is left out. The same item
// can therefore measure differently once a wrap moves it to the start of a line.
float advanceAt(const std::vector<LayoutItem>& items, std::size_t i, std::size_t lineBegin) {
    return items[i].advance + (i > lineBegin ? items[i].kern : 0.0f);
}

// Step 2: items to lines, at line breaks and, when wrapping, at the last space that keeps the
// line inside the width (or before the character that overflows, in a word longer than a line).
void breakLines(const std::vector<LayoutItem>& items, float wrapWidth, std::vector<LayoutSpan>& spans) {
    spans.clear();
    // No items means no lines and zero height. A single line break, by contrast, gives two empty
    // lines.
    if (items.empty()) return;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t begin = 0;
    std::size_t lastSpace = kNone;
    float x = 0.0f;
    // Ends the line before end and starts the following one at next. Items between the two, such
    // as a break or the space wrapped at, belong to neither line.
    const auto close = [&](std::size_t end, std::size_t next) {
        spans.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
        begin = next;
        lastSpace = kNone;
        x = 0.0f;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = items[i];
        if (item.kind == LayoutItemKind::Break) {
            close(i, i + 1);
            continue;
        }
        // A space never forces a wrap, so trailing spaces may hang past the width. Requiring i >
        // begin keeps at least one item on the line, even when that item alone is wider than
        // wrapWidth.
        if (wrapWidth > 0.0f && item.kind != LayoutItemKind::Space && i > begin &&
            x + advanceAt(items, i, begin) > wrapWidth) {
            // The part of the word already read moves down and is measured again from the new
            // start. With "ab cd", 10 per character and a width of 40, 'd' would reach 50: the
            // lines become items 0..1 and 3..4, and x restarts at 10 for 'c'.
            if (lastSpace != kNone) {
                close(lastSpace, lastSpace + 1);
                for (std::size_t j = begin; j < i; ++j) x += advanceAt(items, j, begin);
            } else {
                // With no space to break at, the item itself opens the next line and nothing is
                // dropped: "abcde" at 10 each in a width of 25 gives "ab", "cd", "e".
                close(i, i);
            }
        }
        if (item.kind == LayoutItemKind::Space) lastSpace = i;
        x += advanceAt(items, i, begin);
    }
    // A text ending in a line break ends with an empty line.
    close(items.size(), items.size());
}

// Step 3: lines to quads.
void placeLines(const FontAtlas& atlas, const LayoutParams& params, RichTextLayout& out) {
    const std::vector<LayoutItem>& items = out.scratch.items;
    const float baseScale = params.fontSize / atlas.baseSize();

    // Measure every line: its height from the styles on it, its width without trailing spaces.
    for (const LayoutSpan& span : out.scratch.spans) {
        LineMetrics metrics;
        float x = 0.0f;
        float width = 0.0f;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            metrics.include(atlas, items[i].scale);
            x += advanceAt(items, i, span.begin);
            // Width moves up only at a visible kind of item, so "ab " at 10 each measures 20, and
            // centred or right-aligned text ignores the trailing space.
            if (items[i].kind != LayoutItemKind::Space) width = x;
        }
        if (span.begin == span.end) {
            // An empty line is as tall as the style of the line break that ends it.
            const bool endsInBreak = span.end < items.size();
            const bool afterBreak = span.begin > 0;
            // In "a", break, break, "b" the middle line takes the second break's scale. After a
            // final break there is no item at span.end, so the break just before the line supplies
            // it.
            const float scale = endsInBreak ? items[span.end].scale : afterBreak ? items[span.begin - 1].scale : baseScale;
            metrics.include(atlas, scale);
        }
        TextLine line;
        line.width = width;
        line.height = metrics.height();
        line.baseline = metrics.ascent; // relative to the top until the block is placed
        out.lines.push_back(line);
        out.width = std::max(out.width, width);
        out.height += line.height;
    }

    // Needs the total height, hence the separate measuring pass. A block taller than its box gets
    // a negative top: 60 in a box of 40, set to the middle, starts at -10 and sticks out equally
    // at both ends.
    float top = 0.0f;
    if (params.vAlign == VAlign::Middle) top = (params.boxHeight - out.height) * 0.5f;
    if (params.vAlign == VAlign::Bottom) top = params.boxHeight - out.height;

    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        TextLine& line = out.lines[l];
        // Lines and spans share an index because the measuring loop pushed one line per span.
        const LayoutSpan& span = out.scratch.spans[l];
        line.x = 0.0f;
        if (params.hAlign == HAlign::Center) line.x = (params.boxWidth - line.width) * 0.5f;
        if (params.hAlign == HAlign::Right) line.x = params.boxWidth - line.width;
        line.top = top;
        line.baseline += top;
        top += line.height;

        float pen = line.x;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const LayoutItem& item = items[i];
            // Same rule as advanceAt. The kerning is applied before the quad is built, so it
            // shifts this glyph and not just the next one.
            pen += i > span.begin ? item.kern : 0.0f;
            if (item.kind == LayoutItemKind::Glyph) {
                const GlyphInfo& g = atlas.glyph(item.face, item.character);
                if (g.visible()) {
                    const float s = item.scale;
                    // Glyph boxes are relative to the pen on the baseline: with the pen at 100,
                    // the baseline at 50 and scale 0.5, a corner at (-1, -36) lands at (99.5, 32).
                    out.glyphs.push_back(GlyphQuad{pen + g.x0 * s, line.baseline + g.y0 * s, pen + g.x1 * s,
                                                   line.baseline + g.y1 * s, g.u0, g.v0, g.u1, g.v1, item.color});
                }
            } else if (item.kind == LayoutItemKind::Sprite) {
                // Pictures get the default Rgba, opaque white, rather than the colour of the text
                // around them.
                out.sprites.push_back(SpriteQuad{pen, line.baseline - atlas.ascent() * item.scale, pen + item.advance,
                                                 line.baseline - atlas.descent() * item.scale, item.sprite, Rgba{}});
            }
            pen += item.advance;
        }
    }
}

} // namespace

// Replaces the previous result in out. Clearing the vectors keeps their capacity, so a label laid
// out again can reuse its storage.
void layoutRichText(const FontAtlas& atlas, std::string_view text, const LayoutParams& params, RichTextLayout& out) {
    out.glyphs.clear();
    out.sprites.clear();
    out.lines.clear();
    out.width = 0.0f;
    out.height = 0.0f;

    // The style the parser starts from; its size and colour reach the items through the runs.
    const TextStyle base{params.fontSize, params.color, params.bold};
    if (params.richText) {
        parseRichText(text, base, out.scratch.runs);
    } else {
        parsePlainText(text, base, out.scratch.runs);
    }
    makeItems(atlas, text, out.scratch.runs, out.scratch.items);
    breakLines(out.scratch.items, params.wrapWidth, out.scratch.spans);
    placeLines(atlas, params, out);
}

} // namespace isles
