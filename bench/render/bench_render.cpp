// CPU cost of one frame: 2,000 renderer instances (200 of them moving) and 200 UI quads.
//   BM_BuildFrame  - the recording path: batches, culling and quad vertices, no GL.
//   BM_GlFrame     - the same frame submitted to the real GL renderer (offscreen); needs an X
//                    display and starts its own Xvfb when there is none. GPU time is not counted:
//                    the driver is drained outside the timed part.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlHeaders.h"
#include "platform/render/gl/GlRenderer.h"
#include "app/models/Models.h"
#include "platform/render/EnvironmentMeshes.h"
#include "../support/OffscreenGl.h"
#include "platform/window/Window.h"

namespace isles {
namespace {

constexpr int kInstances = 2000;
constexpr int kMoving = 200;
constexpr int kUiQuads = 200;

struct BenchScene {
    RenderWorld world;
    Camera camera;
    std::vector<InstanceId> moving;
    TextureId font;
    float time = 0.0f;

    BenchScene() {
        std::vector<MeshId> meshes = {world.addMesh(models::islandTile(1)), world.addMesh(models::tree(1)),
                                      world.addMesh(models::tree(2)),       world.addMesh(models::rock(1)),
                                      world.addMesh(models::logPiece()),    world.addMesh(models::stoneChunk()),
                                      world.addMesh(models::coin()),        world.addMesh(models::characterPosed(models::character()))};
        std::vector<MaterialId> materials;
        for (int i = 0; i < 4; ++i) materials.push_back(world.addMaterial({}));
        Material sky;
        sky.shader = ShaderKind::Sky;
        world.addInstance(world.addMesh(models::skyDome()), {world.addMaterial(sky)});
        // A 40 x 50 field around the origin, all of it in view.
        for (int i = 0; i < kInstances - 1; ++i) {
            const glm::vec3 p{float(i % 40) - 20.0f, 0.0f, float(i / 40) - 25.0f};
            const InstanceId id = world.addInstance(meshes[std::size_t(i) % meshes.size()],
                                                    {materials[std::size_t(i / 7) % materials.size()]},
                                                    glm::translate(glm::mat4(1.0f), p));
            if (int(moving.size()) < kMoving && i % 9 == 0) moving.push_back(id);
        }
        font = world.addTexture(Image(256, 256, {255, 255, 255, 255}));
        camera.setViewport(540, 1170);
        camera.setPerspective(60.0f, 0.3f, 400.0f);
        camera.setPosition({0.0f, 95.0f, -55.0f});
        camera.lookAt({0.0f, 0.0f, 2.0f});
    }

    // What a game frame submits: moved pieces and the HUD (text glyphs from one atlas, bars, dials).
    void submitFrame() {
        time += 1.0f / 60.0f;
        for (std::size_t i = 0; i < moving.size(); ++i) {
            const glm::vec3 p{float(i % 20) - 10.0f, 1.0f + 0.5f * std::sin(time + float(i)), float(i / 20)};
            world.setTransform(moving[i], glm::translate(glm::mat4(1.0f), p));
        }
        QuadBatch& q = world.quads();
        for (int i = 0; i < kUiQuads; ++i) {
            const float x = float(i % 20) * 24.0f, y = 1000.0f - float(i / 20) * 30.0f;
            if (i % 40 == 39) {
                q.drawUi(UiQuad{Rect{x, y, 24, 24}, kFullUv, glm::vec4(1, 0.8f, 0.3f, 1), {}, FillMode::Radial, 0.6f});
            } else {
                q.drawQuad(Rect{x, y, 20, 26}, glm::vec4(0.1f, 0.1f, 0.2f, 0.2f), glm::vec4(1), font);
            }
        }
    }
};

void BM_BuildFrame(benchmark::State& state) {
    BenchScene scene;
    DrawList list;
    for (auto _ : state) {
        scene.submitFrame();
        list.build(scene.world, scene.camera);
        scene.world.quads().clear();
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["drawCalls"] = list.drawCallCount();
    state.counters["instancesDrawn"] = list.stats.instancesDrawn;
    state.counters["uiQuads"] = list.stats.uiQuads;
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

bench::OffscreenGl* gl = nullptr;

void BM_GlFrame(benchmark::State& state) {
    if (!gl || !gl->renderer) {
        state.SkipWithError(gl ? gl->error.c_str() : "no GL");
        return;
    }
    BenchScene scene;
    for (auto _ : state) {
        scene.submitFrame();
        gl->renderer->render(scene.world, scene.camera);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const RenderStats& s = gl->renderer->stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["instancesDrawn"] = s.instancesDrawn;
    state.counters["triangles"] = s.triangles;
}
BENCHMARK(BM_GlFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace isles

int main(int argc, char** argv) {
    using namespace isles;
    benchmark::Initialize(&argc, argv);
    bench::OffscreenGl context;
    context.open();
    gl = &context;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gl = nullptr;
    return 0;
}
