// A whole headless frame of the default scene while the autopilot plays it.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/log/Log.h"

using namespace isles;

static void BM_DefaultSceneFrameWithAutopilot(benchmark::State& state) {
    Log::get().setEcho(false);
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.save = ":memory:";
    Game game(o);
    if (game.start() != 0) {
        state.SkipWithError("the default scene did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) game.frame(o.frameTime);  // past start-up and the first unlocks
    for (auto _ : state) game.frame(o.frameTime);
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(double(o.frameTime) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DefaultSceneFrameWithAutopilot)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
