/*
 * Bakes a regular and a bold face into one bitmap and checks the metrics, the texel layout and the
 * handling of bad font files. Tests that need a good atlas share one that is built on first use
 * and then just read. The error tests build their own atlases, because a failed load empties the
 * object it is called on. Those tests also write small broken files to the temporary directory,
 * which the fixture deletes afterwards.
 */
#include "platform/richtext/FontAtlas.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace isles {
namespace {

const FontAtlas& gameAtlas() {
    // A function-local static bakes the atlas once, on the first call. The lambda has to use
    // EXPECT_TRUE, since the ASSERT macros return without a value and do not compile in a function
    // that returns something.
    static const FontAtlas atlas = [] {
        FontAtlas a;
        EXPECT_TRUE(a.loadDefault()) << a.error();
        return a;
    }();
    return atlas;
}

std::string fontPath(const char* file) { return std::string(ISLES_ASSETS_DIR) + "/fonts/" + file; }

TEST(FontAtlasTest, BakesBothFacesIntoOneBitmap) {
    const FontAtlas& atlas = gameAtlas();
    ASSERT_TRUE(atlas.loaded());
    // The bitmap holds one element per texel. The cast widens the product before it is computed.
    EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(atlas.width()) * atlas.height());
    EXPECT_EQ(atlas.baseSize(), 48.0f);
    EXPECT_GT(atlas.ascent(), 0.0f);
    EXPECT_LT(atlas.descent(), 0.0f);
    // 48 * 1.16 is 55.68, and the tolerance of one unit leaves room for rounding.
    EXPECT_NEAR(atlas.lineHeight(), 48.0f * 1.16f, 1.0f); // the face's ascent plus descent, no gap

    EXPECT_FALSE(atlas.glyph(FontFace::Regular, ' ').visible());
    EXPECT_GT(atlas.glyph(FontFace::Regular, ' ').advance, 0.0f);
    EXPECT_GT(atlas.glyph(FontFace::Bold, 'W').advance, atlas.glyph(FontFace::Regular, 'W').advance);
    EXPECT_LT(atlas.kerning(FontFace::Regular, 'A', 'V'), 0.0f);
    EXPECT_EQ(atlas.kerning(FontFace::Regular, 'A', U'\u00e9'), 0.0f);
    // Characters outside the set show as '?'.
    EXPECT_EQ(&atlas.glyph(FontFace::Bold, U'\u00e9'), &atlas.glyph(FontFace::Bold, '?'));
}

// Each glyph's rectangle holds ink and is framed by empty texels, so no neighbour bleeds in
// when the texture is filtered, and its quad is as large as its rectangle.
TEST(FontAtlasTest, EveryGlyphHasInkInsideAnEmptyFrame) {
    const FontAtlas& atlas = gameAtlas();
    const int w = atlas.width(), h = atlas.height();
    const auto texel = [&](int x, int y) { return atlas.pixels()[static_cast<std::size_t>(y) * w + x]; };
    for (FontFace face : {FontFace::Regular, FontFace::Bold}) {
        for (char32_t c = '!'; c <= '~'; ++c) {
            SCOPED_TRACE(testing::Message() << "face " << int(face) << " char '" << char(c) << "'");
            const GlyphInfo& g = atlas.glyph(face, c);
            ASSERT_TRUE(g.visible());
            // Texture coordinates are fractions of the bitmap, so multiplying by its size gives
            // texel edges. Rounding removes the float error, which plain truncation could turn
            // into an edge one texel too low. x1 and y1 lie one past the last texel.
            const int x0 = int(std::lround(g.u0 * w)), x1 = int(std::lround(g.u1 * w));
            const int y0 = int(std::lround(g.v0 * h)), y1 = int(std::lround(g.v1 * h));
            // Three texels per side are the least that leave an interior inside a one-texel frame.
            // The assert also keeps the loops below from reading outside the bitmap.
            ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h && x1 - x0 >= 3 && y1 - y0 >= 3);
            EXPECT_FLOAT_EQ(g.x1 - g.x0, float(x1 - x0));
            EXPECT_FLOAT_EQ(g.y1 - g.y0, float(y1 - y0));
            // Ink is summed separately for the outermost ring and the interior, so one pass serves
            // both checks.
            int frameInk = 0, ink = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const bool frame = x == x0 || x == x1 - 1 || y == y0 || y == y1 - 1;
                    (frame ? frameInk : ink) += texel(x, y);
                }
            }
            EXPECT_EQ(frameInk, 0);
            EXPECT_GT(ink, 0);
        }
    }
}

class FontAtlasErrorTest : public ::testing::Test {
protected:
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const auto path = std::filesystem::temp_directory_path() / ("richtext_" + name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test loads the file.
        std::ofstream(path, std::ios::binary) << bytes;
        written_.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (const auto& p : written_) std::filesystem::remove(p);
    }
    std::vector<std::filesystem::path> written_;
};

TEST_F(FontAtlasErrorTest, BadFontFilesGiveAClearErrorAndAnEmptyAtlas) {
    std::ifstream in(fontPath("DejaVuSans.ttf"), std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {"/nonexistent/Nope.ttf", "cannot read font file '/nonexistent/Nope.ttf'"},
        {writeFile("text.ttf", "just some text, not a font"), "is not a TrueType font"},
        {writeFile("short.ttf", "abc"), "is too short"},
        {writeFile("cut.ttf", font.substr(0, 4096)), "is truncated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        FontAtlas atlas;
        // The regular face is good and just the bold one is broken, so a failure in the second
        // face must also discard what the first one gave.
        EXPECT_FALSE(atlas.load(fontPath("DejaVuSans.ttf"), c.path));
        EXPECT_NE(atlas.error().find(c.message), std::string::npos) << atlas.error();
        EXPECT_NE(atlas.error().find(c.path), std::string::npos) << atlas.error();
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_FALSE(atlas.loaded());
        EXPECT_TRUE(atlas.pixels().empty());
    }
}

TEST_F(FontAtlasErrorTest, AFailedReloadEmptiesAnAtlasThatWasLoaded) {
    LogCapture log;
    FontAtlas atlas;
    // An assert, because the rest means nothing unless the atlas held a font before the failed
    // load.
    ASSERT_TRUE(atlas.loadDefault(24.0f));
    EXPECT_FALSE(atlas.load(fontPath("missing.ttf"), fontPath("missing.ttf")));
    EXPECT_FALSE(atlas.loaded());
    // The same pair kerns by a negative amount in a loaded atlas, so zero shows that no old pairs
    // are left.
    EXPECT_EQ(atlas.kerning(FontFace::Regular, 'A', 'V'), 0.0f);
}

} // namespace
} // namespace isles
