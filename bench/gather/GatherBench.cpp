// Gathering at scale: N deposits (trees and rocks from the game's templates, with their refill
// indicators and colliders), M pieces from the game's pool, each on its 1 s hop arc that starts again
// as it lands, and K characters walking circles that ask for the deposits within 2.2 and the pieces
// within 3.0 units every frame, through the game's proximity queries. The main camera follows the
// first character. Frames run through the game's frame loop on the game's fixed step.
//
// BM_Gather/N/M/K reports the time of one frame. Goals: under 4 us at 20/60/1, under 120 us at
// 320/960/4, under 250 us at 1000/2000/20.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "pickups/ResourceInitialMoveAndActivation.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using namespace isles;
using nlohmann::json;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kDepositSpacing = 5;  // about 25 square units of ground per deposit
long long matches = 0;                // read after the run, so the queries cannot be dropped

// Walks a circle and asks for what is near every frame, as a gathering character does.
struct CircleWalker : Component {
    ISLES_COMPONENT(CircleWalker)
public:
    glm::vec3 center{0};
    float radius = 4;
    float angularSpeed = 1;  // radians per second
    float angle = 0;
    GameObject* camera = nullptr;  // follows this walker when set

    void onFrame() override {
        angle += angularSpeed * time().deltaTime;
        const glm::vec3 p = center + radius * glm::vec3(std::cos(angle), 0, std::sin(angle));
        transform().setPosition(p);
        if (camera) camera->transform().setPosition(p + glm::vec3(0, 11.6f, -17));
        auto* query = ObjectsDynamicListProximityCheck::instance;
        query->DepositProximityCheck(p, 2.2f, deposits_);
        query->ResourceProximityCheck(p, 3.0f, pieces_);
        matches += static_cast<long long>(deposits_.size() + pieces_.size());
    }
    void describe(Fields& f) override {
        f("center", center);
        f("radius", radius);
        f("angularSpeed", angularSpeed);
        f("angle", angle);
        f("camera", camera);
    }

private:
    std::vector<DepositOperator*> deposits_;
    std::vector<ResourceOperator*> pieces_;
};

// Takes every piece of the pool once the pool is made, puts it beside a deposit and keeps it hopping.
struct PieceHops : Component {
    ISLES_COMPONENT(PieceHops)
public:
    GameObject* island = nullptr;

    void onStart() override {
        auto* pool = ResourcesPoolManager::instance;
        Random& random = *services().random;
        const int pieces = int(pool->blanks().size());
        for (int i = 0; i < pieces; ++i) {
            GameObject* piece = pool->GetResourcePrefab(i % 2 ? "Stone" : "Wood");
            GameObject* nearDeposit = island->child(std::size_t(i) % island->childCount());
            piece->transform().setPosition(nearDeposit->transform().position() +
                                           glm::vec3(random.range(-1.5f, 1.5f), 0, random.range(-1.5f, 1.5f)));
            startSequence(hopForever(*piece->getComponent<ResourceInitialMoveAndActivation>()));
        }
    }
    void describe(Fields& f) override { f("island", island); }

private:
    static Sequence hopForever(ResourceInitialMoveAndActivation& hop) {
        for (;;) co_await hop.StartInitialMoveAndActivate();
    }
};

json vec(glm::vec3 v) { return json::array({v.x, v.y, v.z}); }

json component(const char* type, json fields = json::object()) {
    fields["type"] = type;
    return fields;
}

json fullScreenRect() {
    return component("UIRect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}});
}

std::string gatherScene(int deposits, int pieces, int characters, Random& random) {
    const int side = int(std::ceil(std::sqrt(float(deposits))));
    const float half = float(side) * kDepositSpacing * 0.5f;
    json island = json::array();
    for (int i = 0; i < deposits; ++i) {
        const glm::vec3 at{float(i % side) * kDepositSpacing - half + random.range(-1.5f, 1.5f), 0,
                           float(i / side) * kDepositSpacing - half + random.range(-1.5f, 1.5f)};
        island.push_back({{"prefab", i % 3 == 2 ? "prefabs/Rock.json" : "prefabs/Tree.json"},
                          {"name", "Deposit" + std::to_string(i)},
                          {"position", vec(at)}});
    }
    json objects = json::array();
    objects.push_back(
        {{"name", "Systems"},
         {"components",
          {component("ObjectsManager", {{"UIcanvas", "/HUD"},
                                        {"DepositsRegenerationProgress", "/HUD/DepositsRegeneration"},
                                        {"ResourcesPool", "/ResourcesPool"}}),
           component("ObjectsDynamicList"), component("ObjectsDynamicListProximityCheck", {{"objectsDynamicList", "."}}),
           component("LevelSceneSetup", {{"objectsDynamicList", "."}, {"resourcesPoolManager", "/ResourcesPool"}})}}});
    objects.push_back({{"name", "HUD"},
                       {"components", {fullScreenRect()}},
                       {"children", {{{"name", "DepositsRegeneration"}, {"components", {fullScreenRect()}}}}}});
    objects.push_back({{"name", "MainCamera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 11.6, -17}},
                       {"rotation", {32, 0, 0}},
                       {"components", {component("SceneCamera", {{"fieldOfView", 70}, {"farClipPlane", 300}})}}});
    objects.push_back({{"name", "Island"}, {"components", {component("BumpUnlockedObject")}}, {"children", island}});
    objects.push_back({{"name", "ResourcesPool"},
                       {"components",
                        {component("ResourcesPoolManager", {{"BlankResourcePrefab", "prefabs/ResourceBlank.json"},
                                                            {"resourcesPoolSize", pieces - 1},
                                                            {"tempResourcesParent", "/ResourcesInUse"}})}}});
    objects.push_back({{"name", "ResourcesInUse"}});
    objects.push_back({{"name", "Hops"}, {"components", {component("PieceHops", {{"island", "/Island"}})}}});
    for (int k = 0; k < characters; ++k) {
        const glm::vec3 c{random.range(-half, half), 0, random.range(-half, half)};
        json walker = {{"center", vec(c)}, {"radius", random.range(3.0f, 6.0f)},
                       {"angularSpeed", random.range(0.5f, 1.2f)}, {"angle", random.range(0.0f, 6.28f)}};
        if (k == 0) walker["camera"] = "/MainCamera";
        objects.push_back({{"name", "Character" + std::to_string(k)},
                           {"position", vec(c)},
                           {"components", {component("CircleWalker", walker)}}});
    }
    return json({{"objects", objects}}).dump();
}

struct GatherWorld {
    ComponentRegistry registry;
    AssetLibrary assets{ISLES_ASSETS_DIR, registry};
    Random random{7};
    ScriptedInputBackend inputBackend;
    Input input{inputBackend, {540, 1170}};
    Scene scene{"gather", Services{.input = &input, .random = &random, .assets = &assets}};
    std::string error;

    GatherWorld(int deposits, int pieces, int characters) {
        registerGameComponents(registry);
        registry.add<CircleWalker>();
        registry.add<PieceHops>();
        const LoadResult r = loadSceneText(scene, assets, gatherScene(deposits, pieces, characters, random), "gather");
        if (!r.ok()) error = r.message();
    }
};

void BM_Gather(benchmark::State& state) {
    Log::get().setEcho(false);
    GatherWorld world(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) runFrame(world.scene, kFrame);  // every piece in the air or landed once
    matches = 0;
    for (auto _ : state) runFrame(world.scene, kFrame);
    state.counters["matchesPerFrame"] = benchmark::Counter(double(matches), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_Gather)->Args({20, 60, 1})->Args({320, 960, 4})->Args({1000, 2000, 20})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
