// Headless frames of the default world, and of worlds made of copies of its islands.
//
// BM_HeadlessFrame: one frame of the default scene as it starts (no input), after the first
// two seconds. Goal: under 2 microseconds (median of the repetitions).
// BM_ScaledWorldFrame/N: the same frame with N copies of the islands, gates and their deposits, build
// sites and markets side by side (one player, one HUD, one pool). The counter "perCopy" is the frame
// time divided by N. Goal: perCopy at 64 copies no more than 10 % above perCopy at 4 copies.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "platform/log/Log.h"

using namespace isles;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

constexpr float kCopySpacing = 120;  // wider than the whole chain of islands

// The roots that make up the islands (their ground, deposits, build sites, markets, gates and
// bridges); everything else (systems, player, camera, HUD, pool) stays single.
bool isIslandContent(const std::string& name) {
    return name.rfind("IslandSet", 0) == 0 || name == "StartIsland" || name == "Bridge" || name == "Gates";
}

// References to the copied roots ("/IslandSet2/...") point into the same copy.
void renameReferences(json& j, const std::vector<std::string>& roots, const std::string& suffix) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (const std::string& r : roots) {
            if (s == "/" + r || s.rfind("/" + r + "/", 0) == 0) {
                j = "/" + r + suffix + s.substr(r.size() + 1);
                return;
            }
        }
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j) renameReferences(v, roots, suffix);
    }
}

// Writes the default scene with `copies` copies of its island content and returns the file's path.
std::string writeScaledScene(int copies) {
    std::ifstream in(std::string(ISLES_ASSETS_DIR) + "/scenes/Main.json");
    json scene = json::parse(in);
    json objects = json::array();
    json content = json::array();
    std::vector<std::string> roots;
    for (auto& o : scene["objects"]) {
        const std::string name = o.value("name", "");
        if (isIslandContent(name)) roots.push_back(name);
        (isIslandContent(name) ? content : objects).push_back(o);
    }
    for (int k = 0; k < copies; ++k) {
        for (json o : content) {
            if (k > 0) {
                const std::string suffix = "_copy" + std::to_string(k);
                o["name"] = o["name"].get<std::string>() + suffix;
                renameReferences(o, roots, suffix);
                json p = o.value("position", json::array({0, 0, 0}));
                p[0] = p[0].get<float>() + kCopySpacing * float(k);
                o["position"] = p;
            }
            objects.push_back(o);
        }
    }
    scene["objects"] = objects;
    const fs::path path = fs::temp_directory_path() / ("isles-bench-world-" + std::to_string(copies) + ".json");
    std::ofstream(path) << scene.dump();
    return path.string();
}

void runFrames(benchmark::State& state, const std::string& scenePath) {
    Log::get().setEcho(false);
    Options o;
    o.headless = true;
    o.save = ":memory:";
    o.scene = scenePath;
    Game game(o);
    if (game.start() != 0) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) game.frame(o.frameTime);  // past start-up
    for (auto _ : state) game.frame(o.frameTime);
}

void BM_HeadlessFrame(benchmark::State& state) { runFrames(state, "scenes/Main.json"); }

void BM_ScaledWorldFrame(benchmark::State& state) {
    const int copies = int(state.range(0));
    const std::string path = writeScaledScene(copies);
    runFrames(state, path);
    fs::remove(path);
    state.counters["perCopy"] = benchmark::Counter(double(state.iterations()) * copies,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_HeadlessFrame)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScaledWorldFrame)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Arg(128);

BENCHMARK_MAIN();
