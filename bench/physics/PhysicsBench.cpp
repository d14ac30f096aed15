// Cost of one physics step in a world shaped like the islands: a ground slab, a 45 x 45 field of
// static boxes and trunks (2,025 colliders), 50 trigger zones, and characters walking circles
// through it all, driven the way the movement controller drives them.
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace isles {
namespace {

constexpr float kStep = 0.02f;
constexpr int kField = 45;
// With 45 rows the obstacle centres run from 0 to 44 * 3 = 132 on both axes, the range the ray
// origins below are fitted to.
constexpr float kSpacing = 3.0f;

// Steering state kept outside the physics world: the bodies have their rotation frozen, so the
// heading cannot be read back from them. Heading is in radians, turnRate in radians per second.
struct Walker {
    BodyId body;
    float heading;
    float turnRate;
};

struct Islands {
    PhysicsWorld world;
    std::vector<Walker> walkers;
    std::vector<TriggerEvent> events;

    explicit Islands(int walkerCount) {
        auto addStatic = [&](glm::vec3 at, ColliderDesc collider) {
            BodyDesc desc;
            desc.position = at;
            world.addCollider(world.addBody(desc), collider);
        };
        ColliderDesc ground = ColliderDesc::box({100.0f, 0.5f, 100.0f});
        ground.tag = "Ground";
        // Centred on the field and sunk by 0.5, which puts the top of the slab at y = 0;
        // everything else is placed by its centre height above that.
        addStatic({kField * kSpacing * 0.5f, -0.5f, kField * kSpacing * 0.5f}, ground);

        ColliderDesc rock = ColliderDesc::box({0.5f, 1.0f, 0.5f});
        ColliderDesc trunk = ColliderDesc::capsule(0.3f, 4.0f);
        trunk.tag = rock.tag = "Deposit";
        for (int i = 0; i < kField; ++i) {
            for (int j = 0; j < kField; ++j) {
                // Trunks and rocks alternate like a chessboard. The centre height differs because
                // a trunk is 4 tall and a rock 2, so both stand on the ground.
                const bool isTrunk = (i + j) % 2 == 0;
                addStatic({i * kSpacing, isTrunk ? 2.0f : 1.0f, j * kSpacing}, isTrunk ? trunk : rock);
            }
        }

        ColliderDesc zone = ColliderDesc::box({1.0f, 1.5f, 1.0f});
        zone.isTrigger = true;
        zone.tag = "Zone";
        for (int k = 0; k < 50; ++k) {
            // In the gaps between obstacles, spread over the middle of the field.
            const float x = (5 + (k % 10) * 3) * kSpacing + 1.5f;
            // The added 1.5 is half the spacing, which centres a zone between four obstacles: k =
            // 13 gives x = 14 * 3 + 1.5 = 43.5 and z = 15 * 3 + 1.5 = 46.5.
            const float z = (10 + (k / 10) * 5) * kSpacing + 1.5f;
            addStatic({x, 1.5f, z}, zone);
        }

        for (int k = 0; k < walkerCount; ++k) {
            BodyDesc desc;
            desc.type = BodyType::Dynamic;
            // Rows of 20, 6 units apart, also in the gaps so that no walker starts inside an
            // obstacle.
            desc.position = {(4 + (k % 20) * 2) * kSpacing + 1.5f, 1.0f, (8 + (k / 20) * 2) * kSpacing + 1.5f};
            desc.linearDamping = 1.0f;
            desc.freezeRotation = {true, true, true};
            const BodyId body = world.addBody(desc);
            ColliderDesc capsule = ColliderDesc::capsule(0.5f, 2.0f);
            capsule.tag = "Character";
            world.addCollider(body, capsule);
            // Start headings and turn rates (0.5 to 0.8) vary with k, so the walkers don't move in
            // step.
            walkers.push_back({body, 0.37f * k, 0.5f + 0.05f * (k % 7)});
        }
        // Settle onto the ground and into steady buffers before measuring.
        for (int i = 0; i < 100; ++i) step();
    }

    void step() {
        for (Walker& w : walkers) {
            w.heading += w.turnRate * kStep;
            const glm::vec3 forward(std::sin(w.heading), 0.0f, std::cos(w.heading));
            // Builds on the velocity the last step left, so collisions and damping still count;
            // the push adds 20 * 0.02 = 0.4 per step.
            glm::vec3 v = world.velocity(w.body) + forward * (20.0f * kStep);
            // The cap covers the whole vector, falling speed included. The length test also keeps
            // normalize away from a zero vector.
            if (glm::length(v) > 4.0f) v = glm::normalize(v) * 4.0f;
            world.setVelocity(w.body, v);
        }
        world.step(kStep);
        world.takeTriggerEvents(events);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Islands islands(static_cast<int>(state.range(0)));
    // Starts at zero after the constructor's settling steps, so their events are not counted.
    size_t events = 0;
    for (auto _ : state) {
        islands.step();
        events += islands.events.size();
    }
    state.counters["triggerEvents/step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown(benchmark::State& state) {
    Islands islands(20);
    int k = 0;
    for (auto _ : state) {
        // 97 and 89 share no factor, so the origins repeat only after 8,633 casts. They stay
        // within about 133 units, over the field: k = 100 gives x = 3 * 1.37 = 4.11 and z = 11 *
        // 1.51 = 16.61.
        const float x = (k % 97) * 1.37f, z = (k % 89) * 1.51f;
        benchmark::DoNotOptimize(islands.world.raycast({x, 10.0f, z}, {0.0f, -1.0f, 0.0f}));
        ++k;
    }
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace isles

BENCHMARK_MAIN();
