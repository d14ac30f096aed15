#pragma once
// A hidden window with an offscreen GL renderer for the drawing benchmarks; on a machine without a
// display it starts its own Xvfb. `renderer` stays empty (and `error` says why) when none can be had.
#include <memory>
#include <string>

#include "platform/render/gl/GlRenderer.h"
#include "platform/window/VirtualDisplay.h"
#include "platform/window/Window.h"

namespace isles::bench {

struct OffscreenGl {
    VirtualDisplay display;
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;

    // width and height 0 keep the window's default size.
    void open(int width = 0, int height = 0) {
        if (!display.ensure(&error)) return;
        WindowSettings ws;
        ws.hidden = true;
        ws.vsync = false;
        ws.samples = 0;
        if (width > 0) ws.width = width;
        if (height > 0) ws.height = height;
        window = Window::create(ws, &error);
        if (!window) return;
        RendererSettings rs;
        rs.desktopGl = window->flavour() == GlFlavour::Desktop33;
        rs.offscreen = true;
        rs.samples = 0;
        renderer = GlRenderer::create(rs, &error);
    }
    // The renderer goes before its window, and both before the display.
    ~OffscreenGl() {
        renderer.reset();
        window.reset();
    }
};

} // namespace isles::bench
