#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/Backends.h"
#include "app/Game.h"
#include "app/Report.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/window/Window.h"

namespace isles {

namespace {

bool saveScreenshot(Renderer& renderer, const std::string& path) {
    Image frame;
    std::string error;
    if (!renderer.readPixels(frame)) error = "the frame could not be read back";
    else if (frame.savePng(path, &error)) return true;
    std::fprintf(stderr, "isles: cannot save the screenshot %s: %s\n", path.c_str(), error.c_str());
    return false;
}

} // namespace

// Real frame times, capped at a tenth of a second so a stall (a drag of the window, a debugger)
// does not throw the game forward.
int runWindowed(Game& game) {
    const Options& o = game.options();
    WindowSettings ws;
    ws.width = o.width;
    ws.height = o.height;
    ws.vsync = !o.frames; // a fixed number of frames runs as fast as it can
    std::string error;
    auto window = Window::create(ws, &error);
    if (!window) {
        std::fprintf(stderr, "isles: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    RendererSettings rs;
    rs.desktopGl = window->flavour() == GlFlavour::Desktop33;
    auto renderer = GlRenderer::create(rs, &error);
    if (!renderer) {
        std::fprintf(stderr, "isles: cannot start the renderer: %s\n", error.c_str());
        return 1;
    }
    SdlInputBackend input({window->width(), window->height()});
    if (const int rc = game.start(&input, {makeDeviceAudio(), makeDeviceHaptics()}); rc != 0) return rc;

    // The quality settings drive vertical sync and the frame-rate cap, also when the game changes them.
    QualitySettings& quality = game.quality();
    quality.setVSyncCount(ws.vsync ? 1 : 0);
    quality.setScreenResolution({window->width(), window->height(), 60});
    const int listener = quality.subscribe([&](const QualitySettings& q, QualitySetting) { window->setVsync(q.vSyncCount() > 0); });

    const auto t0 = std::chrono::steady_clock::now();
    auto last = t0;
    long frames = 0;
    int rc = 0;
    auto done = [&] {
        if (o.frames && frames >= *o.frames) return true;
        return o.gameSeconds && double(game.scene().time().time) >= *o.gameSeconds - 1e-9;
    };
    while (!window->closeRequested() && !done()) {
        window->pollEvents([&](const SDL_Event& e) { input.handle(e); });
        if (window->closeRequested()) break;
        const auto now = std::chrono::steady_clock::now();
        // --frame-time (or a recording) steps the game by a fixed time, so a run repeats exactly.
        const float dt = o.fixedFrameTime || !o.record.empty()
                             ? o.frameTime
                             : std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        if (!game.frame(dt)) {
            rc = 1;
            break;
        }
        ++frames;
        // A scene change replaces the scene, and with it its renderer: ask for it every frame.
        game.scene().system<SceneRenderer>().render(*renderer, window->width(), window->height());
        const bool lastFrame = done();
        if (lastFrame && !o.screenshot.empty() && !saveScreenshot(*renderer, o.screenshot)) rc = 1;
        window->swap();
        // Without vertical sync, a target frame rate holds the loop back to it.
        if (quality.vSyncCount() == 0 && quality.targetFrameRate() > 0 && !o.frames) {
            const auto frameEnd = now + std::chrono::duration<double>(1.0 / quality.targetFrameRate());
            std::this_thread::sleep_until(frameEnd);
        }
    }
    quality.unsubscribe(listener);
    // Closing the window before the frames are done still leaves the picture asked for.
    if (rc == 0 && !o.screenshot.empty() && !done() && frames > 0) {
        game.scene().system<SceneRenderer>().render(*renderer, window->width(), window->height());
        if (!saveScreenshot(*renderer, o.screenshot)) rc = 1;
    }

    game.finishRecording();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Log::get().info("ran " + std::to_string(frames) + " frames in a window in " + std::to_string(wall) + " s");
    if (!o.report.empty()) {
        std::string err;
        if (!writeReport(buildReport(game, wall), o.report, err)) {
            std::fprintf(stderr, "isles: %s\n", err.c_str());
            return 1;
        }
    }
    return rc;
}

} // namespace isles
