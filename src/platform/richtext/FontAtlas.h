#pragma once
// Regular and bold glyphs of printable ASCII, baked once at load into one 8-bit coverage bitmap
// (one byte per texel, row-major, top row first) that a renderer uploads as a single-channel
// texture with linear filtering. Glyphs are baked at a base pixel size and scaled for others.
// Glyph quads carry a one-texel empty margin, so filtering at any scale never cuts an edge.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace isles {

enum class FontFace : std::uint8_t { Regular, Bold };

// Pixel values at the base size; y grows downwards from the baseline.
struct GlyphInfo {
    float advance = 0.0f;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f; // the quad, relative to the pen on the baseline
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f; // its texture rectangle, 0..1

    bool visible() const { return x1 > x0; }
};

class FontAtlas {
public:
    static constexpr char32_t kFirstChar = 32; // space
    static constexpr char32_t kLastChar = 126; // '~'
    static constexpr char32_t kFallbackChar = '?';
    static constexpr int kCharCount = static_cast<int>(kLastChar - kFirstChar + 1);

    // Bakes both faces with the em mapped to `basePixelSize` pixels. On failure it writes an
    // error line naming the file, keeps the message in error() and leaves the atlas empty:
    // layout then places no glyphs but still places pictures and lines.
    bool load(const std::string& regularPath, const std::string& boldPath, float basePixelSize = 48.0f);
    // The game's own fonts from assets/fonts.
    bool loadDefault(float basePixelSize = 48.0f);

    bool loaded() const { return !pixels_.empty(); }
    const std::string& error() const { return error_; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Vertical metrics at the base size, shared by both faces so bold never changes line heights.
    float baseSize() const { return baseSize_; }
    float ascent() const { return ascent_; }   // above the baseline, positive
    float descent() const { return descent_; } // below the baseline, negative
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    static bool hasGlyph(char32_t c) { return c >= kFirstChar && c <= kLastChar; }
    // Characters outside the baked set show as the fallback '?'.
    const GlyphInfo& glyph(FontFace face, char32_t c) const;
    // Advance correction between two characters at the base size (0 outside the baked set).
    float kerning(FontFace face, char32_t left, char32_t right) const;

private:
    static int slot(char32_t c) { return static_cast<int>((hasGlyph(c) ? c : kFallbackChar) - kFirstChar); }
    bool fail(std::string message);

    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    float baseSize_ = 48.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::array<std::array<GlyphInfo, kCharCount>, 2> glyphs_{};
    std::array<std::vector<float>, 2> kerning_; // kCharCount x kCharCount per face, empty when unloaded
    std::string error_;
};

} // namespace isles
