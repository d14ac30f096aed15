// Shows the renderer at work: an island scene with every model. With --shot it draws offscreen
// and saves a PNG (starting its own virtual display when there is none), else it opens a window.
//   render_demo [--shot out.png] [--size 540x1170] [--frames N] [--desktop-gl] [--visible]
// --visible draws a shot on a shown window's own back buffer instead of offscreen; --frames
// limits a windowed run too.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ShowcaseScene.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/VirtualDisplay.h"
#include "platform/window/Window.h"

using namespace isles;

int main(int argc, char** argv) {
    std::string shot;
    int width = 540, height = 1170, frames = -1;
    bool desktopGl = false, visible = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "render_demo: --size wants WIDTHxHEIGHT, got '%s'\n", argv[i]);
                return 2;
            }
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (a == "--desktop-gl") {
            desktopGl = true;
        } else if (a == "--visible") {
            visible = true;
        } else {
            std::fprintf(stderr, "render_demo: unknown option '%s'\n", a.c_str());
            return 2;
        }
    }

    const bool offscreen = !shot.empty() && !visible;
    if (!shot.empty() && frames <= 0) frames = 60;
    VirtualDisplay display;
    std::string error;
    if (!shot.empty() && !display.ensure(&error)) {
        std::fprintf(stderr, "render_demo: no display: %s\n", error.c_str());
        return 1;
    }
    WindowSettings ws;
    ws.width = width;
    ws.height = height;
    ws.hidden = offscreen;
    ws.samples = offscreen ? 0 : 4; // offscreen frames are multisampled by the renderer
    ws.vsync = shot.empty();
    ws.forceDesktopGl = desktopGl;
    auto window = Window::create(ws, &error);
    if (!window) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("GL: %s\n", window->glVersion().c_str());
    RendererSettings rs;
    rs.desktopGl = window->flavour() == GlFlavour::Desktop33;
    rs.offscreen = offscreen;
    auto renderer = GlRenderer::create(rs, &error);
    if (!renderer) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }

    RenderWorld world;
    Camera camera;
    demo::Showcase show = demo::buildShowcase(world, camera, width, height);
    const float dt = 1.0f / 60.0f;
    float time = 0.0f;
    for (int f = 0; !window->closeRequested() && (frames < 0 || f < frames); ++f) {
        window->pollEvents(nullptr);
        if (!offscreen) camera.setViewport(window->width(), window->height());
        time += dt;
        demo::stepShowcase(world, camera, show, dt, time);
        renderer->render(world, camera);
        if (!shot.empty() && f == frames - 1) {
            Image img;
            if (!renderer->readPixels(img) || !img.savePng(shot, &error)) {
                std::fprintf(stderr, "render_demo: cannot save the frame: %s\n", error.c_str());
                return 1;
            }
            const RenderStats& s = renderer->stats();
            std::printf("saved %s (%dx%d): %u draw calls, %u instances, %u triangles, %u particles, %u quads\n",
                        shot.c_str(), img.width, img.height, s.drawCalls, s.instancesDrawn, s.triangles, s.particles,
                        s.quads);
        }
        window->swap();
    }
    return 0;
}
