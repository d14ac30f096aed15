#pragma once
// The browser build's drawing surface: a WebGL2 context on the page's canvas, whose drawing buffer
// follows the canvas's size on the page times the device pixel ratio (resizes, rotation, zoom).
#include <memory>
#include <string>

namespace isles {

class WebCanvas {
public:
    // Null with the reason in `error` when the browser offers no WebGL2.
    static std::unique_ptr<WebCanvas> create(const std::string& selector, std::string* error);
    ~WebCanvas();

    // Fits the drawing buffer to the canvas's current size; true when it changed.
    bool fit();

    int width() const { return width_; }
    int height() const { return height_; }
    float pixelRatio() const { return ratio_; }

private:
    explicit WebCanvas(std::string selector) : selector_(std::move(selector)) {}

    std::string selector_;
    int context_ = 0;
    int width_ = 0;
    int height_ = 0;
    float ratio_ = 1;
};

} // namespace isles
