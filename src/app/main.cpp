// isles: the game. Windowed by default; --headless runs a fixed number of frames without a window.
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/Window.h"
#include "app/WindowModule.h"
#include "platform/log/Log.h"
#include "platform/prefs/OpenPrefsStore.h"

using namespace isles;

namespace {

// A variable that is set but empty counts as no display.
bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

// Information lines go to isles.log beside the save and errors to the terminal too; --verbose prints
// everything. A save that is not kept has no folder, so its information lines are only printed
// with --verbose.
void routeLog(const Options& o) {
    // With --verbose the echo setting stays untouched and no isles.log is added here.
    if (o.verbose) return;
    Log::get().setEchoErrorsOnly(true);
    const std::string save = o.save.empty() ? defaultSavePath() : o.save;
    if (save == ":memory:") return;
    const std::filesystem::path dir = std::filesystem::path(save).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent path, so there is no folder to create and isles.log
    // lands in the working directory. The error code overload keeps a failed creation from
    // throwing.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    Log::get().addFileSink((dir / "isles.log").string());
}

// Any one limit that is reached ends the run. With none of them set this stays false, and a
// headless run then ends only when a frame fails.
bool done(const Options& o, const Game& g, const Scene& s) {
    if (o.frames && g.framesRun() >= *o.frames) return true;
    if (o.gameSeconds && double(s.time().time) >= *o.gameSeconds - 1e-9) return true;
    if (o.untilAllUnlocked && g.unlocks().allOn()) return true;
    return false;
}

// Logs the summary, writes the report if one was asked for and returns the program's exit code.
// The ratio compares unscaled game time with wall time: 10 seconds played in 2 give 5. A wall time
// of zero gives 0 instead of a division by zero.
int finish(Game& game, double wall) {
    const Options& o = game.options();
    const double ratio = wall > 0 ? game.scene().time().unscaledTime / wall : 0;
    Log::get().info("ran " + std::to_string(game.framesRun()) + " frames, " + std::to_string(game.scene().time().time) +
                    " game seconds in " + std::to_string(wall) + " s (" + std::to_string(ratio) + " times real time)");
    if (!o.report.empty()) {
        std::string err;
        if (!writeReport(buildReport(game, wall), o.report, err)) {
            std::fprintf(stderr, "isles: %s\n", err.c_str());
            return 1;
        }
    }
    return 0;
}

int runHeadless(Game& game) {
    const Options& o = game.options();
    const auto t0 = std::chrono::steady_clock::now();
    // The limits are tested before each frame, so one that is already met runs nothing. The scene
    // is fetched anew on each pass because a frame may replace it.
    while (!done(o, game, game.scene())) {
        if (!game.frame(o.frameTime)) return 1;
    }
    game.finishRecording();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return finish(game, wall);
}

} // namespace

int main(int argc, char** argv) {
    const ParseResult parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "isles: %s\nRun 'isles --help' for the options.\n", parsed.error.c_str());
        // Exit code 2 marks a bad command line; failures further on return 1.
        return 2;
    }
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (!o.headless && !haveDisplay()) {
        std::fprintf(stderr,
                     "isles: no display found (DISPLAY and WAYLAND_DISPLAY are unset), so there is no window to open.\n"
                     "Run the game without a window instead, for example:\n"
                     "  ./play --headless --frames 600 --report /tmp/report.json\n"
                     "  ./play --headless --autoplay --game-seconds 900\n"
                     "or start it under a virtual display: xvfb-run -a ./play --frames 60 --screenshot shot.png\n");
        return 1;
    }
    // Routing comes before the Game is constructed, so that whatever it logs from then on goes to
    // the right place.
    routeLog(o);
    Game game(o);
    // Only the headless path starts the game here. The windowed path leaves that to runWindowed,
    // which first needs a window to build the input backend from.
    if (o.headless) {
        if (const int rc = game.start(); rc != 0) return rc;
        return runHeadless(game);
    }
#ifdef ISLES_WINDOW_MODULE
    return runWindowedFromModule(game);
#else
    return runWindowed(game);
#endif
}
