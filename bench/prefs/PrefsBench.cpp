// Cost of one save write (the game writes on every pickup and exchange step) and of one read.
// Goal: a setInt on the SQLite save takes well under 50 microseconds (median).
#include "platform/prefs/OpenPrefsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct BenchSave {
    std::string folder;
    std::unique_ptr<isles::PrefsStore> store;

    BenchSave() {
        char name[] = "/tmp/isles-bench-prefs-XXXXXX";
        folder = ::mkdtemp(name) ? name : "/tmp";
        auto result = isles::openPrefsStore(folder + "/save.sqlite");
        store = std::move(result.store);
        // A save that looks like a game in progress.
        for (int i = 0; i < 200; ++i) store->setInt("Exchanger" + std::to_string(i) + "Wood", i);
    }
    ~BenchSave() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_SqliteSetInt(benchmark::State& state) {
    BenchSave save;
    if (!save.store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    int value = 0;
    for (auto _ : state) save.store->setInt("Resource_Wood", ++value);
}
BENCHMARK(BM_SqliteSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SqliteGetInt(benchmark::State& state) {
    BenchSave save;
    if (!save.store) {
        state.SkipWithError("cannot open the save");
        return;
    }
    save.store->setInt("Resource_Wood", 8);
    for (auto _ : state) benchmark::DoNotOptimize(save.store->getInt("Resource_Wood", 0));
}
BENCHMARK(BM_SqliteGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
