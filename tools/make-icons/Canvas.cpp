/*
 * Every drawing call ends in the paint-function form of Canvas::fill, which samples each pixel
 * centre and blends the result over what is already stored. Colours stay premultiplied while
 * drawing and are divided by alpha again only in writePng. Pen holds no pixels: it maps points
 * into its own space and forwards to its canvas.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "PngWrite.h"

namespace icons {

Colour hex(std::uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

// A 128 x 64 canvas gets scale 128 / 64 = 2, so its design space is 256 x 128.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), scale_(128.0f / float(std::min(width, height))),
      pixels_(std::size_t(width) * height, Colour{0, 0, 0, 0}) {}

void Canvas::fill(const Shape& shape, Colour colour) {
    fill(shape, [colour](Vec) { return colour; });
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec p{(float(x) + 0.5f) * scale_, (float(y) + 0.5f) * scale_};
            const float inPixels = shape(p) / scale_;
            // An edge through the pixel centre gives 0.5; half a pixel inside gives full coverage.
            const float coverage = std::clamp(0.5f - inPixels, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Colour c = paint(p);
            const float a = c.a * coverage;
            Colour& d = pixels_[std::size_t(y) * width_ + x];
            d.r = c.r * a + d.r * (1 - a);
            d.g = c.g * a + d.g * (1 - a);
            d.b = c.b * a + d.b * (1 - a);
            d.a = a + d.a * (1 - a);
        }
    }
}

void Canvas::outlined(const Shape& shape, float width, Colour colour, Colour outline) {
    fill([&](Vec p) { return shape(p) - width; }, outline);
    fill(shape, colour);
}

bool Canvas::writePng(const std::string& path) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Colour& c = pixels_[i];
        // PNG stores straight alpha; fully transparent pixels skip the division.
        const float un = c.a > 0 ? 1.0f / c.a : 0.0f;
        rgba[i * 4 + 0] = byte(c.r * un);
        rgba[i * 4 + 1] = byte(c.g * un);
        rgba[i * 4 + 2] = byte(c.b * un);
        rgba[i * 4 + 3] = byte(c.a);
    }
    return writeRgbaPng(path, width_, height_, rgba.data());
}

void Pen::fill(const Shape& shape, Colour colour) {
    fill(shape, [colour](Vec) { return colour; });
}

void Pen::fill(const Shape& shape, const Paint& paint) {
    // Local distances are multiplied by the scale to return to canvas units, which keeps edges one
    // pixel wide in insets.
    canvas_.fill([&](Vec p) { return shape(local(p)) * scale_; }, [&](Vec p) { return paint(local(p)); });
}

void Pen::outlined(const Shape& shape, float width, Colour colour, Colour outline) {
    fill([&](Vec p) { return shape(p) - width; }, outline);
    fill(shape, colour);
}

} // namespace icons
