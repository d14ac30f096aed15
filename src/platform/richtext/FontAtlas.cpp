/*
 * Bakes printable ASCII from a regular and a bold TrueType file into one coverage bitmap, with the
 * metrics and kerning that layout reads. Loading reads and checks both files, packs both faces
 * into the smallest listed image that holds them, then derives vertical metrics, glyph quads and
 * kerning tables. The result is built in a local atlas and moved into the object as the last step,
 * so a half-built atlas is not visible. Failures inside loading go through one helper that empties
 * the object, logs the reason and returns false. Lookups afterwards are plain table reads.
 */
#include "platform/richtext/FontAtlas.h"

#include "platform/log/Log.h"

#include <fstream>
#include <utility>

// The only translation unit with the font rasteriser; static, so it never clashes with a copy
// in a system library.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace isles {

namespace {

using Bytes = std::vector<unsigned char>;

// Opening at the end makes tellg() give the file size, so the buffer is sized once and filled by a
// single read. An empty file still reads successfully here and is rejected by the length check in
// checkTrueType.
bool readFile(const std::string& path, Bytes& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

// Big-endian, as TrueType stores its numbers. There is no bounds check: the caller must know that
// at + 3 is inside b.
std::uint32_t readU32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// The rasteriser trusts the table directory, so check that it describes tables inside the file
// before handing the bytes over. Returns an empty string when the file looks sound.
std::string checkTrueType(const Bytes& font) {
    // Twelve bytes are the fixed header, so the version and the table count below can be read
    // without further checks.
    if (font.size() < 12) return "is too short to be a TrueType font";
    const std::uint32_t version = readU32(font, 0);
    if (version != 0x00010000u && version != 0x74727565u /* 'true' */) return "is not a TrueType font";
    const std::size_t tables = (std::size_t{font[4]} << 8) | font[5];
    // The directory holds one 16-byte entry per table after the header: nine tables need 12 + 144
    // = 156 bytes. Passing this test is what keeps the readU32 calls in the loop in range.
    if (tables == 0 || 12 + 16 * tables > font.size()) return "has a broken table directory";
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t entry = 12 + 16 * t;
        // Kept in 64 bits so that the sum cannot wrap: 0xFFFFFFF0 + 0x20 would come out as 0x10 in
        // 32 bits and pass the test.
        const std::uint64_t offset = readU32(font, entry + 8);
        const std::uint64_t length = readU32(font, entry + 12);
        if (offset + length > font.size()) return "is truncated (a table ends past the end of the file)";
    }
    return {};
}

struct AtlasSize {
    int width;
    int height;
};

// Tried in order until every glyph fits; 48 px glyphs of both faces fit the second one.
constexpr AtlasSize kAtlasSizes[] = {{256, 256}, {512, 512}, {1024, 512}, {1024, 1024}, {2048, 2048}};
constexpr int kPadding = 2; // empty texels between glyphs: the quad margin plus a guard texel

} // namespace

// The reset also clears error_, so it has to come before the message is stored. Returning false
// lets callers write return fail(...).
bool FontAtlas::fail(std::string message) {
    *this = FontAtlas{};
    error_ = std::move(message);
    Log::get().error(error_);
    return false;
}

bool FontAtlas::loadDefault(float basePixelSize) {
    const std::string dir = std::string(ISLES_ASSETS_DIR) + "/fonts/";
    return load(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf", basePixelSize);
}

bool FontAtlas::load(const std::string& regularPath, const std::string& boldPath, float basePixelSize) {
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(basePixelSize >= 4.0f && basePixelSize <= 256.0f)) {
        return fail("FontAtlas: base pixel size " + std::to_string(basePixelSize) + " is outside 4..256");
    }
    const std::string* paths[2] = {&regularPath, &boldPath};
    Bytes fonts[2];
    // Each stbtt_fontinfo keeps a pointer into its font's bytes, so fonts must stay alive and
    // unresized until the last stbtt call below.
    stbtt_fontinfo infos[2];
    for (int f = 0; f < 2; ++f) {
        const std::string& path = *paths[f];
        if (!readFile(path, fonts[f])) return fail("FontAtlas: cannot read font file '" + path + "'");
        if (const std::string problem = checkTrueType(fonts[f]); !problem.empty()) {
            return fail("FontAtlas: font file '" + path + "' " + problem);
        }
        if (!stbtt_InitFont(&infos[f], fonts[f].data(), 0)) {
            return fail("FontAtlas: font file '" + path + "' lacks tables a TrueType font needs");
        }
    }

    stbtt_packedchar packed[2][kCharCount];
    std::vector<std::uint8_t> pixels;
    AtlasSize size{0, 0};
    for (const AtlasSize candidate : kAtlasSizes) {
        // Zeroed for each candidate, since a failed attempt may leave glyphs behind and a larger
        // size changes the row length.
        pixels.assign(static_cast<std::size_t>(candidate.width) * candidate.height, 0);
        // Pack into the image less its first row and column, so that every glyph has an empty
        // texel on each side for its margin (the packer pads only right and below).
        stbtt_pack_context pack;
        // The stride stays the full image width although the packed area is one texel narrower: a
        // 256 x 256 image is packed as 255 x 255 with rows 256 bytes apart.
        if (!stbtt_PackBegin(&pack, pixels.data() + candidate.width + 1, candidate.width - 1, candidate.height - 1,
                             candidate.width, kPadding, nullptr)) {
            continue;
        }
        bool fits = true;
        for (int f = 0; f < 2 && fits; ++f) {
            // STBTT_POINT_SIZE makes the packer map the em to the pixel size, matching
            // stbtt_ScaleForMappingEmToPixels below; otherwise glyphs and metrics would be on
            // different scales. Both faces share one packing context, so they land in the same
            // image.
            fits = stbtt_PackFontRange(&pack, fonts[f].data(), 0, STBTT_POINT_SIZE(basePixelSize),
                                       static_cast<int>(kFirstChar), kCharCount, packed[f]) != 0;
        }
        stbtt_PackEnd(&pack);
        if (fits) {
            size = candidate;
            break;
        }
    }
    if (size.width == 0) return fail("FontAtlas: the glyphs at " + std::to_string(basePixelSize) + " px do not fit");

    // Starting from a fresh object also means that a successful load drops the error text of an
    // earlier failure.
    FontAtlas atlas;
    atlas.pixels_ = std::move(pixels);
    atlas.width_ = size.width;
    atlas.height_ = size.height;
    atlas.baseSize_ = basePixelSize;

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&infos[0], &ascent, &descent, &lineGap);
    // Font units to pixels: with 2048 units per em at 48 px the scale is about 0.0234, so an
    // ascent of 1900 units becomes about 44.5 px.
    const float regularScale = stbtt_ScaleForMappingEmToPixels(&infos[0], basePixelSize);
    atlas.ascent_ = static_cast<float>(ascent) * regularScale;
    atlas.descent_ = static_cast<float>(descent) * regularScale;
    atlas.lineGap_ = static_cast<float>(lineGap) * regularScale;

    const float texelU = 1.0f / static_cast<float>(size.width);
    const float texelV = 1.0f / static_cast<float>(size.height);
    for (int f = 0; f < 2; ++f) {
        for (int i = 0; i < kCharCount; ++i) {
            const stbtt_packedchar& p = packed[f][i];
            GlyphInfo& g = atlas.glyphs_[f][i];
            g.advance = p.xadvance;
            // The advance is already stored, so a blank glyph still moves the pen; its quad stays
            // zero and visible() returns false.
            if (p.x1 <= p.x0 || p.y1 <= p.y0) continue; // blank, like the space
            // Box coordinates are in the packed sub-image, one texel in from the corner.
            const float bx0 = static_cast<float>(p.x0) + 1.0f, by0 = static_cast<float>(p.y0) + 1.0f;
            const float bx1 = static_cast<float>(p.x1) + 1.0f, by1 = static_cast<float>(p.y1) + 1.0f;
            // The quad and its texture rectangle grow by the same one texel per side, so they stay
            // one to one at the base size. With x0 = 10, x1 = 30 and xoff = 2, the quad runs from
            // 1 to 23 and the texture from texel 10 to 32, both 22 wide.
            g.x0 = p.xoff - 1.0f;
            g.y0 = p.yoff - 1.0f;
            g.x1 = p.xoff + (bx1 - bx0) + 1.0f;
            g.y1 = p.yoff + (by1 - by0) + 1.0f;
            g.u0 = (bx0 - 1.0f) * texelU;
            g.v0 = (by0 - 1.0f) * texelV;
            g.u1 = (bx1 + 1.0f) * texelU;
            g.v1 = (by1 + 1.0f) * texelV;
        }
        // Taken per face, because the two files may use different units per em.
        const float scale = stbtt_ScaleForMappingEmToPixels(&infos[f], basePixelSize);
        auto& kern = atlas.kerning_[f];
        kern.assign(static_cast<std::size_t>(kCharCount) * kCharCount, 0.0f);
        // Character lookups are done once per character here rather than for each of the 95 x 95
        // pairs below.
        int glyphIndex[kCharCount];
        for (int i = 0; i < kCharCount; ++i) {
            glyphIndex[i] = stbtt_FindGlyphIndex(&infos[f], static_cast<int>(kFirstChar) + i);
        }
        for (int a = 0; a < kCharCount; ++a) {
            for (int b = 0; b < kCharCount; ++b) {
                const int units = stbtt_GetGlyphKernAdvance(&infos[f], glyphIndex[a], glyphIndex[b]);
                // The row is the left character, the column the right one: 'A' then 'V' is 33 * 95
                // + 54 = 3189. kerning() must index the same way.
                kern[static_cast<std::size_t>(a) * kCharCount + b] = static_cast<float>(units) * scale;
            }
        }
    }
    *this = std::move(atlas);
    return true;
}

// Also works on an empty atlas: the glyph array has a fixed size, and its entries are then zero
// and invisible.
const GlyphInfo& FontAtlas::glyph(FontFace face, char32_t c) const {
    return glyphs_[static_cast<int>(face)][slot(c)];
}

// A character outside the baked set gets no kerning here, even though glyph() would show it as
// '?'. The empty test covers an atlas that is not loaded, whose tables have no entries to index.
float FontAtlas::kerning(FontFace face, char32_t left, char32_t right) const {
    const auto& kern = kerning_[static_cast<int>(face)];
    if (kern.empty() || !hasGlyph(left) || !hasGlyph(right)) return 0.0f;
    return kern[static_cast<std::size_t>(slot(left)) * kCharCount + slot(right)];
}

} // namespace isles
