// View culling.
//
// BM_CullingPass: one test of 2,000 marked objects (eight projections each) spread over a 200 x 200
// field under the follow camera's pose, with nothing changing state. Goal: under 50 microseconds.
// BM_ChainFrame/culling:1 and /culling:0: a windowed frame of the whole island chain (every set
// switched on) seen from the follow camera, culling on and off, drawn offscreen on Mesa's GL
// threading (as the game's window does). The time columns are the game's thread: its frame and the
// submitting of the drawing (the driver drained after each frame, outside the timed part). Counters:
// gameMs, the game's frame (wall); submitMs, the CPU the game's thread spends handing the frame to
// the renderer (SceneRenderer::sync and GlRenderer::render, thread CPU time), submitWallMs the same
// span on the wall clock (it grows when the thread waits on the driver), syncMs the sync's part
// (wall); driverMs, the CPU the driver's own threads spend on the frame until it is drawn (process
// CPU minus the game thread's, over submit and glFinish: on llvmpipe this is the vertex, triangle
// and pixel work a phone's GPU does); the frame's draw calls and drawn instances. Goal with culling:
// submit under 1 ms of CPU and under 50 draw calls. Needs an X display and starts its own Xvfb when
// there is none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "app/Game.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/SceneRenderer.h"
#include "../support/OffscreenGl.h"
#include "platform/window/Window.h"
#include "progression/BumpUnlockedObject.h"
#include "view/HideObjectsFarFromPlayer.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"

namespace isles {
namespace {

constexpr int kWidth = 540, kHeight = 1170;

// Sets a described field the way scene data does (the culling's references are private).
template <class T> void setField(Component& c, std::string_view name, T value) {
    struct Setter : Fields {
        std::string_view name;
        T value;
        void field(const char* n, FieldRef ref) override {
            if (n == name && ref.type == fieldTypeOf<T>()) *static_cast<T*>(ref.ptr) = value;
        }
    } s;
    s.name = name;
    s.value = value;
    c.describe(s);
}

void BM_CullingPass(benchmark::State& state) {
    ScriptedInputBackend backend;
    Input input(backend, {kWidth, kHeight});
    Scene scene("bench", Services{.input = &input});
    GameObject* camera = scene.createObject("Camera");
    camera->transform().setPosition({0, 11.6f, -17});
    camera->transform().setEulerAngles({32, 0, 0});
    auto* cam = camera->addComponent<SceneCamera>();
    cam->isMain = true;
    cam->fieldOfView = 70;
    GameObject* c = scene.createObject("Culling");
    auto* seen = c->addComponent<IsItSeenByCamera>();
    auto* culling = c->addComponent<HideObjectsFarFromPlayer>();
    setField(*culling, "isItSeenByCamera", seen);
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = scene.createObject("Marked");
        o->transform().setPosition({float(i % 40) * 5.0f - 100.0f, 0.0f, float(i / 40) * 4.0f - 100.0f});
        o->addComponent<MeshRenderer>()->model = "rock";
        auto* m = o->addComponent<HideThisIfIsFarFromPlayer>();
        m->ObjectVisibilityWidth = m->ObjectVisibilityHeight = 4;
        m->Setup();
        culling->ObjectsToHideCheck.push_back(m);
    }
    runFrame(scene, 1.0f / 60);  // starts, and the first test shows what is in view
    int shown = 0;
    for (HideThisIfIsFarFromPlayer* m : culling->ObjectsToHideCheck) shown += m->isShown ? 1 : 0;
    for (auto _ : state) {
        culling->TestAll();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = double(culling->ObjectsToHideCheck.size());
    state.counters["shown"] = shown;
}
BENCHMARK(BM_CullingPass)->Unit(benchmark::kMicrosecond);

bench::OffscreenGl* gl = nullptr;

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_ChainFrame(benchmark::State& state) {
    if (!gl || !gl->renderer) {
        state.SkipWithError(gl ? gl->error.c_str() : "no GL");
        return;
    }
    const bool culled = state.range(0) != 0;
    LogCapture quiet;
    Options o;
    o.headless = true;  // the game's own loop; the frame is drawn below
    o.save = ":memory:";
    o.analytics = false;
    o.width = kWidth;
    o.height = kHeight;
    Game game(o);
    if (game.start() != 0) {
        state.SkipWithError("the scene did not load");
        return;
    }
    game.frame(1.0f / 60);
    // The whole chain: every island set on.
    for (BumpUnlockedObject* b : game.scene().findAll<BumpUnlockedObject>(true))
        for (GameObject* g = &b->gameObject(); g; g = g->parent()) g->setActive(true);
    if (!culled) {
        if (auto* c = game.scene().findFirst<HideObjectsFarFromPlayer>()) c->setEnabled(false);
        for (HideThisIfIsFarFromPlayer* m : game.scene().findAll<HideThisIfIsFarFromPlayer>(true)) m->Show();
    }
    SceneRenderer& renderer = game.scene().system<SceneRenderer>();
    for (int i = 0; i < 30; ++i) {
        game.frame(1.0f / 60);
        renderer.render(*gl->renderer, kWidth, kHeight);
    }
    glFinish();
    double gameSeconds = 0, submitSeconds = 0, submitWallSeconds = 0, syncSeconds = 0, driverSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        game.frame(1.0f / 60);
        const auto t1 = std::chrono::steady_clock::now();
        const double thread0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        renderer.sync(kWidth, kHeight);
        const auto ts = std::chrono::steady_clock::now();
        gl->renderer->render(renderer.world(), renderer.camera());
        const auto t2 = std::chrono::steady_clock::now();
        const double thread1 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        state.PauseTiming();
        glFinish();
        const double process2 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double thread2 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        state.ResumeTiming();
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        syncSeconds += std::chrono::duration<double>(ts - t1).count();
        submitWallSeconds += std::chrono::duration<double>(t2 - t1).count();
        submitSeconds += thread1 - thread0;
        driverSeconds += (process2 - process0) - (thread2 - thread0);
    }
    const double perFrameMs = 1e3 / double(state.iterations());
    state.counters["gameMs"] = gameSeconds * perFrameMs;
    state.counters["submitMs"] = submitSeconds * perFrameMs;
    state.counters["submitWallMs"] = submitWallSeconds * perFrameMs;
    state.counters["syncMs"] = syncSeconds * perFrameMs;
    state.counters["driverMs"] = driverSeconds * perFrameMs;
    const RenderStats& s = gl->renderer->stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instancesDrawn"] = s.instancesDrawn;
    state.counters["instancesCulled"] = s.instancesCulled;
    state.counters["marked"] = double(game.scene().findAll<HideThisIfIsFarFromPlayer>(true).size());
}
BENCHMARK(BM_ChainFrame)->ArgName("culling")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace isles

int main(int argc, char** argv) {
    using namespace isles;
    benchmark::Initialize(&argc, argv);
    bench::OffscreenGl context;
    context.open(kWidth, kHeight);
    gl = &context;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gl = nullptr;
    return 0;
}
