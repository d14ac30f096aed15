// Steering the real game on the default scene with a scripted finger: where a drag takes the player,
// and that the world bounds keep the player on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Run.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/GameTime.h"

using namespace e2e;

namespace {

constexpr int kScreenHeight = 1170;  // the default --size is 540x1170
constexpr float kFrameTime = 1.0f / 60.0f;

const nlohmann::json& component(const nlohmann::json& scene, const std::string& object, const std::string& type) {
    for (const auto& o : scene["objects"])
        if (o["name"] == object)
            for (const auto& c : o["components"])
                if (c["type"] == type) return c;
    throw std::runtime_error("the default scene has no " + object + ":" + type);
}

// What the player's motion depends on, read from the default scene so that the expectations follow
// its tuning, plus the physics world's own constants.
struct Tuning {
    float acceleration, maxSpeed, threshold, damping, radius;
    float unitsPerPixel;  // the drag through the touch camera, times the sensitivity
    float fixedStep;
    float gravity, friction;
};

Tuning readTuning() {
    const auto scene = readJson(std::string(ISLES_ASSETS_DIR) + "/scenes/Main.json");
    const auto& move = component(scene, "Player", "MovePlayer");
    const auto& body = component(scene, "Player", "Rigidbody");
    const auto& touch = component(scene, "TouchInputCamera", "TouchInput");
    const auto& camera = component(scene, "TouchInputCamera", "SceneCamera");
    const isles::PhysicsSettings physics;
    Tuning t;
    t.acceleration = move["moveAcceleration"];
    t.maxSpeed = move["maxMoveSpeed"];
    t.threshold = move["inputIdleTreshold"];
    t.damping = body["linearDamping"];
    t.radius = component(scene, "Player", "CapsuleCollider")["radius"];
    t.unitsPerPixel = 2.0f * camera["orthographicSize"].get<float>() / float(kScreenHeight) *
                      touch["_touchInputSensitivity"].get<float>();
    t.fixedStep = scene.value("fixedDeltaTime", isles::GameTime{}.fixedDeltaTime);
    t.gravity = -physics.gravity.y;
    t.friction = physics.friction;
    return t;
}

// A drag straight up the screen: down at `start`, the finger `pixels` higher 0.1 s later, up at `end`.
struct Drag {
    float start;
    int pixels;
    float end;
};

std::string scriptOf(const Drag& d) {
    return std::to_string(d.start) + " down 270 400\n" + std::to_string(d.start + 0.1f) + " move 270 " +
           std::to_string(400 + d.pixels) + "\n" + std::to_string(d.end) + " up\n";
}

// How far the player walks along its facing (+z) during `frames` frames of the drag, as the game
// and the physics world compute it. Each frame: the physics steps due come first, driven by the
// strength that MovePlayer copied in the frame before (the touch input runs ahead of it in the same
// frame, its object coming first in the scene); then the frame reads the finger. A driven step adds
// acceleration x step to the speed and caps it; the world then adds gravity, applies the damping,
// moves the body, and the ground takes back the fall and, as friction, that much times the friction
// coefficient off the speed (never reversing it). The heading never changes: the drag points ahead.
float expectedDistance(const Tuning& t, const Drag& d, int frames) {
    double time = 0, fixedTime = 0;
    float z = 0, speed = 0, strength = 0;
    bool held = false, moved = false;
    for (int n = 0; n < frames; ++n) {
        time += double(kFrameTime);
        while (fixedTime + t.fixedStep <= time + 1e-7) {
            fixedTime += t.fixedStep;
            const float dt = t.fixedStep;
            if (strength > t.threshold) speed = std::min(speed + t.acceleration * dt, t.maxSpeed);
            const float keep = 1.0f / (1.0f + dt * t.damping);
            const float fall = t.gravity * dt * keep;
            speed *= keep;
            z += speed * dt;
            speed -= std::min(t.friction * fall, speed);
        }
        if (time >= d.start && time < d.end) held = true;
        if (time >= d.start + 0.1f) moved = true;
        if (time >= d.end) held = false;
        strength = held && moved ? std::min(float(d.pixels) * t.unitsPerPixel, 2.0f) : 0.0f;
    }
    return z;
}

struct Report {
    int exitCode;
    std::string output;
    nlohmann::json report;
    float x() const { return report["player"]["position"][0]; }
    float y() const { return report["player"]["position"][1]; }
    float z() const { return report["player"]["position"][2]; }
};

Report play(const std::string& script, int frames) {
    TempDir dir;
    writeFile(dir.file("input.txt"), script);
    const RunResult r = runGame({"--headless", "--frames", std::to_string(frames), "--save", ":memory:", "--report",
                                 dir.file("r.json"), "--input-script", dir.file("input.txt")});
    Report out{r.exitCode, r.output, {}};
    if (r.exitCode == 0) out.report = readJson(dir.file("r.json"));
    return out;
}

} // namespace

// A drag up the screen points the marker straight ahead, so the player walks along its facing: the
// distance is the sum of the physics steps the drag drives and the slide that follows the release.
// The drags start after the world bounds' first scan (1 s), which frees the player's cell.
TEST(Steering, ADragWalksThePlayerAsFarAsItsStepsAddUp) {
    const Tuning t = readTuning();
    const int tiny = int(t.threshold / t.unitsPerPixel / 2);
    const struct {
        const char* what;
        Drag drag;
        int frames;
    } cases[] = {
        {"a long drag reaches top speed and holds it", {1.205f, 120, 2.205f}, 200},
        {"a flick lets go before top speed", {1.205f, 120, 1.405f}, 150},
        {"a drag shorter than the idle threshold moves nothing", {1.205f, tiny, 2.205f}, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Report r = play(scriptOf(c.drag), c.frames);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const float expected = expectedDistance(t, c.drag, c.frames);
        EXPECT_NEAR(r.z(), expected, 1e-4f);
        EXPECT_FLOAT_EQ(r.x(), 0.0f);
        EXPECT_NEAR(r.y(), 0.0f, 1e-4f);  // standing on the ground the whole way
    }
}

// Long drags toward the sea end at the edge of the start island (cells -10 to 10, so its edges are at
// +-15): the blocking pieces over the empty cells stop the player's capsule there. North of the
// island lies the island behind the level gate, switched off, so its cells count as sea too.
TEST(Steering, LongDragsTowardTheSeaEndAtTheEdgeOfTheGround) {
    const Tuning t = readTuning();
    const float edge = 15.0f - t.radius;
    const struct {
        const char* what;
        int dx, dy;  // the drag in pixels
        bool west, south, north;
    } cases[] = {
        {"west", -120, 0, true, false, false},
        {"north, toward the locked island", 0, 120, false, false, true},
        {"south-west corner", -120, -120, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script = "1.205 down 270 400\n1.305 move " + std::to_string(270 + c.dx) + " " +
                                   std::to_string(400 + c.dy) + "\n7.5 up\n";
        const Report r = play(script, 500);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        if (c.west) {
            EXPECT_NEAR(r.x(), -edge, 1e-3f);
        } else {
            EXPECT_LT(std::fabs(r.x()), edge);
        }
        if (c.south || c.north) {
            EXPECT_NEAR(r.z(), c.south ? -edge : edge, 1e-3f);
        } else {
            EXPECT_LT(std::fabs(r.z()), edge);
        }
        EXPECT_NEAR(r.y(), 0.0f, 1e-3f);  // still on the ground, not in the sea
    }
}
