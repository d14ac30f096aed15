#include "app/Window.h"

#include <chrono>
#include <cstdio>

#include "app/Game.h"
#include "app/Report.h"

namespace isles {

// The window loop arrives with the renderer; until then the game runs its frames on the wall
// clock without drawing, so --frames and --report behave as in a window.
int runWindowed(Game& game) {
    if (const int rc = game.start(); rc != 0) return rc;
    std::fprintf(stderr, "isles: the window is not available in this build yet; running without drawing.\n");
    const Options& o = game.options();
    const auto t0 = std::chrono::steady_clock::now();
    long n = o.frames ? *o.frames : 600;
    for (long i = 0; i < n; ++i)
        if (!game.frame(o.frameTime)) return 1;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!o.report.empty()) {
        std::string err;
        if (!writeReport(buildReport(game, wall), o.report, err)) return 1;
    }
    return 0;
}

} // namespace isles
