// The four proximity queries over a full world: 1,000 deposits on 10 island sets (one set locked),
// 2,000 pool pieces and 20 characters (two switched off), spread over 200 x 200 units.
// Goal: under 10 microseconds per query, with no allocation beyond the result list (the counter
// "allocs" is the number of allocations per query; the kept-list forms must show 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "core/IsPlayerCheck.h"
#include "core/ObjectsDynamicList.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"

namespace {

long long allocations = 0;

} // namespace

// Counts every allocation of the program. (The compiler sees free() on memory from operator new once
// these are inlined; that pairing is exactly what a replacement allocator does.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace isles;

constexpr float kHalfWorld = 100;

struct BenchWorld {
    Scene scene;
    ObjectsDynamicList* lists = nullptr;
    ObjectsDynamicListProximityCheck* query = nullptr;
    Random random{7};

    explicit BenchWorld(float activatedShare) {
        scene.beginCreation();
        GameObject* services = scene.createObject("Services");
        lists = services->addComponent<ObjectsDynamicList>();
        query = services->addComponent<ObjectsDynamicListProximityCheck>();
        query->objectsDynamicList = lists;

        for (int s = 0; s < 10; ++s) {
            GameObject* set = scene.createObject("IslandSet" + std::to_string(s));
            if (s == 9) set->setActive(false);
            for (int i = 0; i < 100; ++i) {
                GameObject* o = scene.createObject("Tree", set);
                o->transform().setLocalPosition(spot());
                auto* d = o->addComponent<DepositOperator>();
                d->islandSet = set;
                lists->depositOperators.push_back(d);
            }
        }
        GameObject* pool = scene.createObject("ResourcesPool");
        for (int i = 0; i < 2000; ++i) {
            GameObject* o = scene.createObject("Resource_Blank", pool);
            o->transform().setLocalPosition(spot());
            auto* r = o->addComponent<ResourceOperator>();
            r->activated = random.value() < activatedShare;
            lists->resourceOperators.push_back(r);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject* o = scene.createObject("Character");
            o->transform().setLocalPosition(spot());
            if (i >= 18) o->setActive(false);
            auto* held = o->addComponent<HeldResources>();
            held->isPlayerCheck = o->addComponent<IsPlayerCheck>();
            lists->allCharactersHeldResources.push_back(held);
        }
        scene.endCreation();
        // Positions are read once so that the queries see clean transforms, as in a running game.
        for (auto* d : lists->depositOperators) benchmark::DoNotOptimize(d->transform().position());
        for (auto* r : lists->resourceOperators) benchmark::DoNotOptimize(r->transform().position());
        for (auto* h : lists->allCharactersHeldResources) benchmark::DoNotOptimize(h->transform().position());
    }

    glm::vec3 spot() { return {random.range(-kHalfWorld, kHalfWorld), 0, random.range(-kHalfWorld, kHalfWorld)}; }
    glm::vec3 probe(int i) const {
        // A walk over the world, so that hits and misses mix as they do for a moving player.
        return {float((i * 37) % 200) - kHalfWorld, 0, float((i * 91) % 200) - kHalfWorld};
    }
};

template <class Query> void run(benchmark::State& state, float activatedShare, Query q) {
    BenchWorld w(activatedShare);
    long long matches = 0;
    int i = 0;
    const long long before = allocations;
    for (auto _ : state) matches += q(w, w.probe(i++));
    state.counters["allocs"] = benchmark::Counter(double(allocations - before), benchmark::Counter::kAvgIterations);
    state.counters["matches"] = benchmark::Counter(double(matches), benchmark::Counter::kAvgIterations);
}

void BM_ProximityCheck(benchmark::State& state) {
    run(state, 0.1f, [](BenchWorld& w, glm::vec3 p) {
        bool in = w.query->ProximityCheck(p, {1, 0, 2}, 3);
        benchmark::DoNotOptimize(in);
        return long(in);
    });
}

void BM_Characters(benchmark::State& state) {
    run(state, 0.1f, [](BenchWorld& w, glm::vec3 p) {
        auto found = w.query->AnyCharacterHeldResourcesProximityCheck(p, 20);
        return long(found.size());
    });
}

void BM_Deposits(benchmark::State& state) {
    run(state, 0.1f, [](BenchWorld& w, glm::vec3 p) {
        auto found = w.query->DepositProximityCheck(p, 3);
        return long(found.size());
    });
}

// state.range(0): the share of activated pieces in percent (the pool is mostly idle in play; 100
// is the worst case where every piece passes the cheap gate).
void BM_Pieces(benchmark::State& state) {
    run(state, float(state.range(0)) / 100, [](BenchWorld& w, glm::vec3 p) {
        auto found = w.query->ResourceProximityCheck(p, 3);
        return long(found.size());
    });
}

void BM_DepositsKeptList(benchmark::State& state) {
    std::vector<DepositOperator*> kept;
    run(state, 0.1f, [&kept](BenchWorld& w, glm::vec3 p) {
        w.query->DepositProximityCheck(p, 3, kept);
        return long(kept.size());
    });
}

void BM_PiecesKeptList(benchmark::State& state) {
    std::vector<ResourceOperator*> kept;
    run(state, 1.0f, [&kept](BenchWorld& w, glm::vec3 p) {
        w.query->ResourceProximityCheck(p, 3, kept);
        return long(kept.size());
    });
}

} // namespace

BENCHMARK(BM_ProximityCheck);
BENCHMARK(BM_Characters);
BENCHMARK(BM_Deposits);
BENCHMARK(BM_Pieces)->Arg(10)->Arg(100);
BENCHMARK(BM_DepositsKeptList);
BENCHMARK(BM_PiecesKeptList);

BENCHMARK_MAIN();
