/*
 * Creates a WebGL2 context on the canvas the selector names, makes it current and sizes the
 * drawing buffer. Later calls to fit() compare the page size and pixel ratio with the stored
 * values and resize only on a difference.
 */
#include "platform/window/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten/html5.h>

namespace isles {

std::unique_ptr<WebCanvas> WebCanvas::create(const std::string& selector, std::string* error) {
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector));
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_TRUE;
    attrs.depth = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attrs);
    // Errors come back as zero or negative handles. context_ is then still 0, so the destructor
    // has nothing to destroy.
    if (context <= 0) {
        if (error) *error = "this browser offers no WebGL2 on the canvas (error " + std::to_string(int(context)) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    canvas->context_ = int(context);
    canvas->fit();
    return canvas;
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

bool WebCanvas::fit() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    const float ratio = float(std::max(emscripten_get_device_pixel_ratio(), 0.25));
    // A width of 360 at ratio 2.5 gives 900 pixels; a collapsed canvas still gets 1.
    const int w = std::max(1, int(std::lround(cssWidth * ratio)));
    const int h = std::max(1, int(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears it, even to the same size, so unchanged values return early.
    if (w == width_ && h == height_ && ratio == ratio_) return false;
    width_ = w;
    height_ = h;
    ratio_ = ratio;
    emscripten_set_canvas_element_size(selector_.c_str(), w, h);
    return true;
}

} // namespace isles
