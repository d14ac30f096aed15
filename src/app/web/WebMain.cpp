// The game in a browser page: the page script passes the URL's parameters as command-line options
// ("?autoplay&seed=3" is "--autoplay --seed 3"), then the game runs one frame per animation frame of
// the browser on a WebGL2 canvas that fills the page. Errors are printed (the page shows them and
// the console has them); the page's hooks hear of the first frame and of a stop.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Backends.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Report.h"
#include "platform/input/BrowserInputBackend.h"
#include "platform/input/WebInputEvents.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/sceneview/SceneRenderer.h"
#include "platform/window/WebCanvas.h"

using namespace isles;

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(void, isles_page_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, isles_page_stopped, (const char* why), {
    if (Module.onStopped) Module.onStopped(UTF8ToString(why));
});
// clang-format on

struct WebGame {
    Options options;
    std::unique_ptr<Game> game;
    std::unique_ptr<WebCanvas> canvas;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<BrowserInputBackend> input;
    bool running = false;  // the game started (its scene is there to report on)
    double started = 0;
    double last = 0;
    long frames = 0;
};

WebGame* web = nullptr;

double seconds() { return emscripten_get_now() / 1000.0; }

bool done() {
    const Options& o = web->options;
    if (o.frames && web->frames >= *o.frames) return true;
    return o.gameSeconds && double(web->game->scene().time().time) >= *o.gameSeconds - 1e-9;
}

void stop(const char* why) {
    emscripten_cancel_main_loop();
    if (!web->options.report.empty()) {
        // The page has no files to write: the report goes to the console, one line.
        std::printf("isles report: %s\n", buildReport(*web->game, seconds() - web->started).dump().c_str());
    }
    isles_page_stopped(why);
}

bool step(Game& game, float dt) {
    if (!game.frame(dt)) {
        stop("error");
        return false;
    }
    ++web->frames;
    if (web->frames == 1) isles_page_first_frame();
    if (done()) {
        stop("done");
        return false;
    }
    return true;
}

void frame() {
    Game& game = *web->game;
    if (web->options.headless) {
        // Without a picture to show, as many fixed steps as fit in most of an animation frame.
        const double until = seconds() + 0.012;
        while (step(game, web->options.frameTime) && seconds() < until) {
        }
        return;
    }
    if (web->canvas && web->canvas->fit()) {
        web->input->resize({web->canvas->width(), web->canvas->height()}, web->canvas->pixelRatio());
        game.quality().setScreenResolution({web->canvas->width(), web->canvas->height(), 60});
    }
    const double now = seconds();
    // Real frame times, capped so a tab in the background does not throw the game forward.
    const float dt = float(std::min(now - web->last, 0.1));
    web->last = now;
    if (!game.frame(dt)) {
        stop("error");
        return;
    }
    ++web->frames;
    game.scene().system<SceneRenderer>().render(*web->renderer, web->canvas->width(), web->canvas->height());
    if (web->frames == 1) isles_page_first_frame();
    if (done()) stop("done");
}

} // namespace

// The state report of the game as it is now, as JSON text (the page's isles.report()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* isles_report() {
    static std::string text;
    text = web && web->running ? buildReport(*web->game, seconds() - web->started).dump() : "null";
    return text.c_str();
}

int main(int argc, char** argv) {
    const ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "isles: %s (from the page's address)\n", parsed.error.c_str());
        isles_page_stopped("error");
        return 2;
    }
    // Information lines go to the console's log, errors to its error output and the page.
    Log::get().setEchoErrorsOnly(true);
    if (parsed.options.verbose) Log::get().setEchoErrorsOnly(false);
    else Log::get().addSink([](const LogLine& line) {
        if (line.level == LogLevel::Info) std::printf("%s\n", line.text.c_str());
    });

    web = new WebGame;
    web->options = parsed.options;
    std::string error;
    if (!web->options.headless) {
        web->canvas = WebCanvas::create(kCanvas, &error);
        if (!web->canvas) {
            std::fprintf(stderr, "isles: cannot draw the game: %s\n", error.c_str());
            isles_page_stopped("error");
            return 1;
        }
        web->renderer = GlRenderer::create(RendererSettings{}, &error);
        if (!web->renderer) {
            std::fprintf(stderr, "isles: cannot start the renderer: %s\n", error.c_str());
            isles_page_stopped("error");
            return 1;
        }
        web->options.width = web->canvas->width();
        web->options.height = web->canvas->height();
        web->input = std::make_unique<BrowserInputBackend>(glm::ivec2(web->canvas->width(), web->canvas->height()),
                                                           web->canvas->pixelRatio());
        attachWebInput(*web->input, kCanvas);
    }
    web->game = std::make_unique<Game>(web->options);
    if (const int rc = web->game->start(web->input.get(), {makeDeviceAudio(), makeDeviceHaptics()}); rc != 0) {
        isles_page_stopped("error");
        return rc;
    }
    if (web->canvas) web->game->quality().setScreenResolution({web->canvas->width(), web->canvas->height(), 60});
    web->running = true;
    web->started = web->last = seconds();
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
