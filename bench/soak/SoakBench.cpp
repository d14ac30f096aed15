// Twenty game hours of the default world, headless: the autopilot plays and, every other five game
// minutes, a random walk drags the player about instead. Reports the process's peak memory after 1,
// 5 and 20 game hours; a long run must stay flat (within 2 MB from the first hour to the last).
//   build/bench/bench/soak/bench_soak                 (20 game hours, about a minute or two)
//   build/bench/bench/soak/bench_soak --benchmark_filter=BM_Soak/1   (one game hour)
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/Autopilot.h"
#include "app/Game.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"

using namespace isles;

namespace {

double peakRssMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

double currentRssMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Drags from the middle of the screen in a new random direction every one to three game seconds.
class RandomWalk {
public:
    explicit RandomWalk(unsigned seed) : rng_(seed) {}
    void beforeFrame(ScriptedInputBackend& input, float now) {
        if (now < nextTurn_) return;
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), hold(1.0f, 3.0f);
        const glm::vec2 centre(270.0f, 400.0f);
        if (!down_) input.push(InputEvent::down(centre));
        down_ = true;
        const float a = angle(rng_);
        input.push(InputEvent::move(centre + 120.0f * glm::vec2(std::cos(a), std::sin(a))));
        nextTurn_ = now + hold(rng_);
    }
    void release(ScriptedInputBackend& input) {
        if (down_) input.push(InputEvent::up());
        down_ = false;
        nextTurn_ = 0;
    }

private:
    std::mt19937 rng_;
    bool down_ = false;
    float nextTurn_ = 0;
};

} // namespace

static void BM_Soak(benchmark::State& state) {
    const int hours = int(state.range(0));
    Log::get().setEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("isles-soak-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        Options o;
        o.headless = true;
        o.save = (folder / "save.sqlite").string();
        Game game(o);
        if (game.start() != 0) {
            state.SkipWithError("the default scene did not load");
            break;
        }
        ScriptedInputBackend& input = *game.scriptedInput();
        Autopilot autopilot(input);
        RandomWalk walk(7);
        const long framesPerHour = long(3600.0f / o.frameTime + 0.5f);
        const long framesPerStretch = framesPerHour / 12;  // five game minutes
        for (long f = 1; f <= framesPerHour * hours; ++f) {
            const bool walking = (f / framesPerStretch) % 2 == 1;
            if (walking) {
                walk.beforeFrame(input, game.scene().time().time);
            } else {
                if (f % framesPerStretch == 0) walk.release(input);
                autopilot.beforeFrame(game.scene());
            }
            if (!game.frame(o.frameTime)) {
                state.SkipWithError("a scene change failed");
                break;
            }
            if (f % framesPerHour != 0) continue;
            const long hour = f / framesPerHour;
            if (hour == 1 || hour == 5 || hour == 20) {
                state.counters["peakMB_" + std::to_string(hour) + "h"] = peakRssMB();
                state.counters["rssMB_" + std::to_string(hour) + "h"] = currentRssMB();
            }
        }
        state.counters["sitesCompleted"] = autopilot.sitesCompleted();
        if (hours >= 20) state.counters["growthMB_1h_to_20h"] = state.counters["peakMB_20h"] - state.counters["peakMB_1h"];
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Soak)->Arg(20)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
