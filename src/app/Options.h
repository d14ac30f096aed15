#pragma once
// The command line of `isles`.
#include <optional>
#include <string>
#include <vector>

namespace isles {

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> gameSeconds;
    std::string scene = "scenes/Main.json";
    std::string save;  // empty: the default save in the user's data folder
    std::optional<unsigned long long> seed;
    std::string report;
    std::vector<std::string> watch;
    std::string inputScript;
    int width = 540;
    int height = 1170;
    std::string screenshot;
    std::string timeline;  // samples of the run, one JSON line every few game seconds
    bool untilAllUnlocked = false;
    bool autoplay = false;
    bool autoplayGuided = false;  // --autoplay guided: follows only what the guidance shows
    bool analytics = true;
    float frameTime = 1.0f / 60.0f;
    bool fixedFrameTime = false;  // --frame-time given: a window steps by it too instead of the clock
    std::string record;           // write the session's input as an input script there
    bool verbose = false;  // information lines on the terminal too, not only in the log file
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string helpText();

} // namespace isles
