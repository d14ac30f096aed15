#pragma once
// A small RGBA painter for flat icons. Shapes are signed distance functions in a 128 x 128 design
// space (x right, y down, distance negative inside); the canvas scales them to its own size and
// smooths every edge over one pixel, so icons of any size come out anti-aliased.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace icons {

struct Vec {
    float x = 0, y = 0;
};

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// Colour from 0xRRGGBB and an alpha.
Colour hex(std::uint32_t rgb, float alpha = 1.0f);

using Shape = std::function<float(Vec)>;
using Paint = std::function<Colour(Vec)>;

class Canvas {
public:
    Canvas(int width, int height);

    // Design units per canvas: 128 across the shorter side.
    float designWidth() const { return width_ * scale_; }
    float designHeight() const { return height_ * scale_; }

    // Paints the inside of the shape over what is there.
    void fill(const Shape& shape, Colour colour);
    void fill(const Shape& shape, const Paint& paint);
    // Paints the shape grown by `width` in `outline`, then the shape itself in `colour`.
    void outlined(const Shape& shape, float width, Colour colour, Colour outline);

    bool writePng(const std::string& path) const;

private:
    int width_, height_;
    float scale_; // design units per pixel
    std::vector<Colour> pixels_; // premultiplied
};

// Draws on a canvas through a move and a scale, so one icon can be reused small inside another:
// a design point p lands at offset + p * scale.
class Pen {
public:
    explicit Pen(Canvas& canvas, Vec offset = {}, float scale = 1.0f)
        : canvas_(canvas), offset_(offset), scale_(scale) {}

    void fill(const Shape& shape, Colour colour);
    void fill(const Shape& shape, const Paint& paint);
    void outlined(const Shape& shape, float width, Colour colour, Colour outline);

    // A pen that draws the whole design space into the square at `offset`, `scale` times as big.
    Pen inset(Vec offset, float scale) const {
        return Pen(canvas_, {offset_.x + offset.x * scale_, offset_.y + offset.y * scale_}, scale_ * scale);
    }

private:
    Vec local(Vec p) const { return {(p.x - offset_.x) / scale_, (p.y - offset_.y) / scale_}; }

    Canvas& canvas_;
    Vec offset_;
    float scale_;
};

} // namespace icons
