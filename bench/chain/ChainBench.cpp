// The whole island chain: a headless frame of the full default world with every island set and every
// worker group switched on while the autopilot plays, and loading that world up to its first frame.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "progression/BumpUnlockedObject.h"
#include "economy/UpgradesManager.h"
#include "workers/WorkerOperator.h"

using namespace isles;

namespace {

Options headless() {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.analytics = false;
    o.save = ":memory:";
    return o;
}

// Every island set on, and every worker group of every level (the upgrade pass leaves one a line).
int openEverything(Game& game) {
    Scene& scene = game.scene();
    for (BumpUnlockedObject* b : scene.findAll<BumpUnlockedObject>(true)) {
        GameObject* top = &b->gameObject();
        while (top->parent()) top = top->parent();
        top->setActive(true);
    }
    int workers = 0;
    for (WorkerOperator* w : scene.findAll<WorkerOperator>(true)) {
        for (GameObject* o = &w->gameObject(); o; o = o->parent()) o->setActive(true);
        ++workers;
    }
    return workers;
}

} // namespace

// Every island set on and, with state.range(0) set, every upgrade line at its final level (the most
// workers a player can have); otherwise every worker group of every level.
static void BM_FullChainFrame(benchmark::State& state) {
    Log::get().setEcho(false);
    const Options o = headless();
    Game game(o);
    if (game.start() != 0) {
        state.SkipWithError("the default scene did not load");
        return;
    }
    game.frame(o.frameTime);
    int workers = openEverything(game);
    if (state.range(0)) {
        for (const char* key : {"WorkerWoodLevel", "WorkerStoneLevel", "SawmillLevel", "StoneMineLevel"})
            game.prefs().setInt(key, 3);
        if (auto* m = game.scene().findFirst<UpgradesManager>(true)) m->UpgradePass();
        workers = 0;
        for (WorkerOperator* w : game.scene().findAll<WorkerOperator>()) workers += w ? 1 : 0;
    }
    for (int i = 0; i < 600; ++i) game.frame(o.frameTime);  // past the unlocks; workers at work
    for (auto _ : state) game.frame(o.frameTime);
    state.counters["workers"] = workers;
    state.counters["objects"] = double(game.scene().objectCount());
}
BENCHMARK(BM_FullChainFrame)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

static void BM_LoadFullWorldToFirstFrame(benchmark::State& state) {
    Log::get().setEcho(false);
    Options o = headless();
    o.autoplay = false;
    for (auto _ : state) {
        Game game(o);
        if (game.start() != 0) {
            state.SkipWithError("the default scene did not load");
            return;
        }
        game.frame(o.frameTime);
        benchmark::DoNotOptimize(game.scene().objectCount());
    }
}
BENCHMARK(BM_LoadFullWorldToFirstFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
