/*
 * Lays out marked-up text with a real font atlas and compares the resulting lines, glyph quads and
 * sprite quads with positions worked out from the atlas metrics. Metrics are given at the atlas
 * base size, so expected values are multiplied by the text size over that base. One atlas serves
 * the whole suite, while each test has its own output object that is refilled by every layout
 * call. Results must therefore be read or copied before the next call.
 */
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RichTextStyles.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace isles {
namespace {

class RichTextLayoutTest : public ::testing::Test {
protected:
    // Baking is done once per suite, not per test. The tests treat the atlas as read-only, so they
    // do not affect each other.
    static void SetUpTestSuite() {
        atlas_ = new FontAtlas;
        ASSERT_TRUE(atlas_->loadDefault()) << atlas_->error();
    }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    // Stored colours are shared state outside the fixture, so a colour set by one test would
    // otherwise reach the next.
    void TearDown() override { RichTextStyles::clearColors(); }

    // The returned reference is to out_, so a second call changes what an earlier reference shows.
    const RichTextLayout& layout(std::string_view text, const LayoutParams& params = {}) {
        layoutRichText(*atlas_, text, params, out_);
        return out_;
    }
    // With a base size of 48, text of size 36 is scaled by 0.75 and text of size 72 by 1.5.
    static float scaleOf(float size) { return size / atlas_->baseSize(); }
    static float lineHeightAt(float size) { return atlas_->lineHeight() * scaleOf(size); }

    static FontAtlas* atlas_;
    RichTextLayout out_;
};

FontAtlas* RichTextLayoutTest::atlas_ = nullptr;

TEST_F(RichTextLayoutTest, SecondLineIsPlacedBelowTheFirst) {
    const RichTextLayout& r = layout("ab\ncd");
    ASSERT_EQ(r.lines.size(), 2u);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(r.lines[0].top, 0.0f);
    // Lines stack without a gap, so the second top equals the first height.
    EXPECT_FLOAT_EQ(r.lines[1].top, r.lines[0].height);
    EXPECT_FLOAT_EQ(r.lines[0].height, lineHeightAt(36.0f));
    // Both lines start at the left edge, the second one line lower.
    EXPECT_FLOAT_EQ(r.glyphs[2].x0, r.glyphs[0].x0 + (atlas_->glyph(FontFace::Regular, 'c').x0 -
                                                      atlas_->glyph(FontFace::Regular, 'a').x0) * scaleOf(36.0f));
    // Equal sizes put both baselines at the same depth in their lines, so they differ by exactly
    // one line height.
    EXPECT_FLOAT_EQ(r.lines[1].baseline - r.lines[0].baseline, lineHeightAt(36.0f));
    EXPECT_FLOAT_EQ(r.height, 2.0f * lineHeightAt(36.0f));
    EXPECT_FLOAT_EQ(r.width, std::max(r.lines[0].width, r.lines[1].width));
}

TEST_F(RichTextLayoutTest, SizeTagScalesGlyphsAndTheLine) {
    // The second H has the default size of 36, half of the tagged one, and shares its line. The
    // third H is alone on its line and shows that the larger size does not carry over the break.
    const RichTextLayout& r = layout("<size=72>H</size>H\nH");
    ASSERT_EQ(r.glyphs.size(), 3u);
    const auto width = [](const GlyphQuad& q) { return q.x1 - q.x0; };
    const auto height = [](const GlyphQuad& q) { return q.y1 - q.y0; };
    EXPECT_FLOAT_EQ(width(r.glyphs[0]), 2.0f * width(r.glyphs[1]));
    EXPECT_FLOAT_EQ(height(r.glyphs[0]), 2.0f * height(r.glyphs[1]));
    EXPECT_FLOAT_EQ(r.glyphs[0].v0, r.glyphs[1].v0); // the same glyph of the atlas
    // The larger size makes the whole first line taller; both glyphs sit on its baseline.
    EXPECT_FLOAT_EQ(r.lines[0].height, lineHeightAt(72.0f));
    EXPECT_FLOAT_EQ(r.lines[1].height, lineHeightAt(36.0f));
    const GlyphInfo& h = atlas_->glyph(FontFace::Regular, 'H');
    // Glyph offsets are measured from the baseline with y growing downwards, so they are scaled
    // and added to it.
    EXPECT_FLOAT_EQ(r.glyphs[1].y1, r.lines[0].baseline + h.y1 * scaleOf(36.0f));
}

TEST_F(RichTextLayoutTest, BoldUsesTheBoldFace) {
    const RichTextLayout& r = layout("W<b>W</b>");
    ASSERT_EQ(r.glyphs.size(), 2u);
    // The faces have separate rectangles in the shared bitmap, so a different u0 shows that
    // another face was picked.
    EXPECT_NE(r.glyphs[0].u0, r.glyphs[1].u0);
    EXPECT_FLOAT_EQ(r.glyphs[1].u0, atlas_->glyph(FontFace::Bold, 'W').u0);
}

TEST_F(RichTextLayoutTest, ColoursComeFromTagsAndStoredValues) {
    RichTextStyles::setColor("notEnough", Rgba{200, 30, 30, 255});
    LayoutParams p;
    p.color = Rgba{10, 20, 30, 255};
    // Closing the inner colour returns to the enclosing one, so d takes the stored colour again.
    // Closing the outer one brings e back to the colour from the parameters.
    const RichTextLayout& r = layout("a<color=notEnough>b<color=#0081FF>c</color>d</color>e<sprite=0>", p);
    ASSERT_EQ(r.glyphs.size(), 5u);
    EXPECT_EQ(r.glyphs[0].color, p.color);
    EXPECT_EQ(r.glyphs[1].color, (Rgba{200, 30, 30, 255}));
    EXPECT_EQ(r.glyphs[2].color, (Rgba{0x00, 0x81, 0xFF, 0xFF}));
    EXPECT_EQ(r.glyphs[3].color, (Rgba{200, 30, 30, 255}));
    EXPECT_EQ(r.glyphs[4].color, p.color);
    ASSERT_EQ(r.sprites.size(), 1u);
    EXPECT_EQ(r.sprites[0].color, Rgba{}); // pictures keep their own colours
}

TEST_F(RichTextLayoutTest, SpritesAreSquaresAsTallAsTheirLine) {
    const RichTextLayout& r = layout("Use <sprite=1> now\n<size=65><sprite=15>3");
    ASSERT_EQ(r.sprites.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const SpriteQuad& s = r.sprites[i];
        const TextLine& line = r.lines[i];
        // The first picture stands in default text of 36. The second follows an open size tag of
        // 65 on its own line.
        const float scale = scaleOf(i == 0 ? 36.0f : 65.0f);
        // Descent is negative, so subtracting it adds the part below the baseline to the part
        // above.
        EXPECT_FLOAT_EQ(s.y1 - s.y0, (atlas_->ascent() - atlas_->descent()) * scale);
        EXPECT_FLOAT_EQ(s.x1 - s.x0, s.y1 - s.y0);
        EXPECT_FLOAT_EQ(s.y0, line.baseline - atlas_->ascent() * scale);
        EXPECT_FLOAT_EQ(s.y1, line.baseline - atlas_->descent() * scale);
    }
    EXPECT_EQ(r.sprites[0].sprite, 1);
    EXPECT_EQ(r.sprites[1].sprite, 15);
    // The text after a picture starts past it.
    const GlyphQuad& n = r.glyphs[3]; // U, s, e, then n
    // Spaces produce no quad but still move the pen: it goes from the picture's right edge by one
    // space advance, and then the offset of n itself is added.
    EXPECT_FLOAT_EQ(n.x0, r.sprites[0].x1 + atlas_->glyph(FontFace::Regular, ' ').advance * scaleOf(36.0f) +
                              atlas_->glyph(FontFace::Regular, 'n').x0 * scaleOf(36.0f));
    // A picture has no side offset, unlike a glyph, so it touches the left edge exactly.
    EXPECT_FLOAT_EQ(r.sprites[1].x0, 0.0f);
}

TEST_F(RichTextLayoutTest, KerningMovesPairsCloser) {
    const RichTextLayout& r = layout("AV");
    const float s = scaleOf(36.0f);
    // The kerning value is negative and belongs to the pair, so it shortens the advance of A
    // before V is placed.
    const float pen = (atlas_->glyph(FontFace::Regular, 'A').advance + atlas_->kerning(FontFace::Regular, 'A', 'V')) * s;
    EXPECT_FLOAT_EQ(r.glyphs[1].x0, pen + atlas_->glyph(FontFace::Regular, 'V').x0 * s);
}

TEST_F(RichTextLayoutTest, AlignsLinesAndBlockInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float x;   // of the short line, as a share of the free width
        float top; // of the block, as a share of the free height
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0.0f, 0.0f},
        {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        LayoutParams p;
        p.boxWidth = 1000.0f;
        p.boxHeight = 500.0f;
        p.hAlign = c.h;
        p.vAlign = c.v;
        const RichTextLayout& r = layout("a long first line\nshort  ", p);
        ASSERT_EQ(r.lines.size(), 2u);
        const TextLine& shortLine = r.lines[1];
        EXPECT_FLOAT_EQ(shortLine.x, c.x * (1000.0f - shortLine.width));
        // Vertical alignment moves the block as a whole, so the free height uses the height of
        // both lines together.
        EXPECT_FLOAT_EQ(r.lines[0].top, c.top * (500.0f - r.height));
        EXPECT_LT(shortLine.width, r.lines[0].width); // trailing spaces do not count
    }
    // A box of 0 x 0 centres the text on the origin.
    LayoutParams anchored;
    anchored.hAlign = HAlign::Center;
    anchored.vAlign = VAlign::Middle;
    const RichTextLayout& r = layout("19/20", anchored);
    // With a zero box the free width is minus the text width, and half of that is the start.
    EXPECT_FLOAT_EQ(r.lines[0].x, -r.width / 2);
    EXPECT_FLOAT_EQ(r.lines[0].top, -r.height / 2);
}

TEST_F(RichTextLayoutTest, WrapsAtSpacesAndInsideWordsLongerThanALine) {
    // The width is taken as a number here, because the next call overwrites the layout it came
    // from.
    const float twoWords = layout("aaa bbb").width;

    LayoutParams p;
    // One extra unit keeps rounding from pushing the second word to a new line.
    p.wrapWidth = twoWords + 1.0f;
    const RichTextLayout& r = layout("aaa bbb ccc", p);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_FLOAT_EQ(r.lines[0].width, twoWords);
    EXPECT_EQ(r.glyphs.size(), 9u);
    // Glyph 6 is the first c. It starts at the left edge, so the space where the line broke is not
    // carried over.
    EXPECT_FLOAT_EQ(r.glyphs[6].x0, atlas_->glyph(FontFace::Regular, 'c').x0 * scaleOf(36.0f));

    p.wrapWidth = 100.0f;
    // This refills the object that r also refers to, so the checks on r have to come first.
    const RichTextLayout& w = layout("Supercalifragilistic", p);
    EXPECT_GT(w.lines.size(), 2u);
    for (const TextLine& line : w.lines) EXPECT_LE(line.width, 100.0f);
    // The word has 20 letters, so breaking inside it neither loses nor repeats one.
    EXPECT_EQ(w.glyphs.size(), 20u);
}

TEST_F(RichTextLayoutTest, PlainTextShowsTheTags) {
    LayoutParams p;
    p.richText = false;
    const RichTextLayout& r = layout("<b>1</b>\n2", p);
    // The first line shows its 8 characters, tags included, and the second adds one.
    EXPECT_EQ(r.glyphs.size(), 9u);
    EXPECT_EQ(r.lines.size(), 2u);
}

TEST_F(RichTextLayoutTest, OddTextsNeverFail) {
    struct Case {
        const char* text;
        std::size_t lines;
        std::size_t glyphs;
        std::size_t sprites;
    };
    // A break ends one line and opens another, so a lone break gives two empty lines while empty
    // text gives none. Spaces, tabs and carriage returns draw nothing but do not prevent a line:
    // "a\r\nb\tc" has three glyphs on two lines. A huge or unreadable size still leaves one drawn
    // glyph.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"<sprite=0>", 1, 0, 1},
        {"\n", 2, 0, 0},
        {"x\n", 2, 1, 0},
        {"   ", 1, 0, 0},
        {"<", 1, 1, 0},
        {"\xff\xfe", 1, 2, 0},      // broken bytes show as '?'
        {"caf\xc3\xa9", 1, 4, 0},  // a character outside the set shows as '?'
        {"a\r\nb\tc", 2, 3, 0},
        {"<size=1e30>x", 1, 1, 0},
        {"<size=abc>x</b ></color>", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RichTextLayout& r = layout(c.text);
        EXPECT_EQ(r.lines.size(), c.lines);
        EXPECT_EQ(r.glyphs.size(), c.glyphs);
        EXPECT_EQ(r.sprites.size(), c.sprites);
        if (c.lines == 0) EXPECT_EQ(r.width + r.height, 0.0f);
        else EXPECT_GT(r.height, 0.0f);
    }
}

TEST_F(RichTextLayoutTest, EmptyLinesTakeTheSizeOfTheirBreak) {
    // The first break ends the line of a, and the second ends an empty line at size 72. The
    // closing tag comes after both, so b is back at 36.
    const RichTextLayout& r = layout("a<size=72>\n\n</size>b");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_FLOAT_EQ(r.lines[0].height, lineHeightAt(36.0f)); // the break after "a" does not grow it
    EXPECT_FLOAT_EQ(r.lines[1].height, lineHeightAt(72.0f));
    EXPECT_FLOAT_EQ(r.lines[2].height, lineHeightAt(36.0f));
}

TEST_F(RichTextLayoutTest, LayingOutAgainReusesTheBuffers) {
    const std::string text = "P8_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1>\n<size=65><sprite=1>7/100";
    // The first pass grows the buffers and the second must fit into them. Equal data pointers show
    // that nothing was reallocated.
    layout(text);
    // A copy is needed, because the second pass writes over these glyphs.
    const std::vector<GlyphQuad> first = out_.glyphs;
    const GlyphQuad* glyphs = out_.glyphs.data();
    const SpriteQuad* sprites = out_.sprites.data();
    const LayoutItem* items = out_.scratch.items.data();
    layout(text);
    EXPECT_EQ(out_.glyphs.data(), glyphs);
    EXPECT_EQ(out_.sprites.data(), sprites);
    EXPECT_EQ(out_.scratch.items.data(), items);
    ASSERT_EQ(out_.glyphs.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(out_.glyphs[i].x0, first[i].x0);
}

TEST(RichTextLayoutUnloadedTest, AnAtlasThatFailedToLoadGivesNothingToDraw) {
    const FontAtlas empty;
    RichTextLayout out;
    layoutRichText(empty, "<b>12</b><sprite=0>\nx", LayoutParams{}, out);
    EXPECT_TRUE(out.glyphs.empty());
    // Without a font there are no glyphs to draw, yet the break is still counted and the text
    // splits into two lines.
    EXPECT_EQ(out.lines.size(), 2u);
}

} // namespace
} // namespace isles
