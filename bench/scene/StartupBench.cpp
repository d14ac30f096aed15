// Loading the default scene up to the end of its first frame, headless with an in-memory save.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/log/Log.h"

using namespace isles;

static void BM_DefaultSceneToFirstFrame(benchmark::State& state) {
    Log::get().setEcho(false);
    for (auto _ : state) {
        Options o;
        o.headless = true;
        o.save = ":memory:";
        Game game(o);
        if (game.start() != 0) state.SkipWithError("the default scene did not load");
        game.frame(o.frameTime);
        benchmark::DoNotOptimize(game.scene().objectCount());
    }
}
BENCHMARK(BM_DefaultSceneToFirstFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
