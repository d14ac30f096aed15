// Frame dispatch cost: 10,000 components of which 1,000 take part in the frame hook.
#include <benchmark/benchmark.h>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"

using namespace isles;

namespace {

struct Idle : Component {
    ISLES_COMPONENT(Idle)
};

struct Ticker : Component {
    ISLES_COMPONENT(Ticker)
public:
    int ticks = 0;
    void onFrame() override { ++ticks; }
};

void BM_FrameDispatch(benchmark::State& state) {
    Scene scene;
    scene.time().fixedDeltaTime = 0;  // measure the frame phases, not physics steps
    for (int i = 0; i < 10000; ++i) {
        GameObject* o = scene.createObject("o");
        if (i % 10 == 0) o->addComponent<Ticker>();
        else o->addComponent<Idle>();
    }
    runFrame(scene, 1.0f / 60.0f);  // starts
    for (auto _ : state) runFrame(scene, 1.0f / 60.0f);
}
BENCHMARK(BM_FrameDispatch);

} // namespace

BENCHMARK_MAIN();
