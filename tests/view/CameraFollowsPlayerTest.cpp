/*
 * Checks how CameraFollowsPlayer and CameraPivot draw a rig towards a standing player, by
 * replaying the expected moves beside the scene and comparing positions. FollowWorld opens
 * creation in its constructor, so a test first adds its rigs, then calls endCreation() and only
 * then runs frames. A rig's sliders give speed and mode, and the mode decides whether it moves in
 * the late part of a frame or in physics steps. The replay uses lerp() once per move.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UISlider.h"
#include "view/CameraFollowsPlayer.h"
#include "view/CameraPivot.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;
const glm::vec3 kPlayerAt{10, 5, -10};

struct Rig {
    CameraFollowsPlayer* follow = nullptr;
    UISlider* speed = nullptr;
    UISlider* mode = nullptr;
    RichTextLabel* debug = nullptr;
    RichTextLabel* label = nullptr;
    glm::vec3 at() const { return follow->transform().position(); }
};

// A rig at the origin and a player standing at kPlayerAt; objects are made until endCreation().
struct FollowWorld {
    Scene scene;
    GameObject* player = nullptr;

    FollowWorld() {
        scene.beginCreation();
        player = scene.createObject("Player");
        player->transform().setPosition(kPlayerAt);
    }
    Rig rig(const char* name, float speed, float mode) {
        Rig r;
        GameObject* o = scene.createObject(name);
        r.follow = o->addComponent<CameraFollowsPlayer>();
        r.follow->player = player;
        r.speed = scene.createObject("Speed")->addComponent<UISlider>();
        r.speed->maxValue = 100;
        r.speed->value = speed;
        r.mode = scene.createObject("Mode")->addComponent<UISlider>();
        r.mode->maxValue = 10;
        r.mode->value = mode;
        r.debug = o->addComponent<RichTextLabel>();
        r.label = scene.createObject("Label")->addComponent<RichTextLabel>();
        // A known starting text lets a test tell whether a mode has written its phase here.
        r.label->text = "none";
        r.follow->speedSlider = r.speed;
        r.follow->modeSlider = r.mode;
        r.follow->debugCameraText = r.debug;
        r.follow->modeText = r.label;
        return r;
    }
    // Physics steps run so far. The quotient can come out slightly below a whole number in float,
    // so it is rounded rather than cut off.
    int steps() const { return int(std::lround(scene.time().fixedTime / scene.time().fixedDeltaTime)); }
};

// Moves p the fraction t of the way to the player. The clamp makes a large speed land on the
// player and a negative one stand still; from the origin, t = 0.25 gives (2.5, 1.25, -2.5).
glm::vec3 lerp(glm::vec3 p, float t) { return p + (kPlayerAt - p) * std::clamp(t, 0.0f, 1.0f); }

// Inheriting the world gives each test a fresh scene and direct use of rig() and steps().
struct CameraFollowsPlayerTest : ::testing::Test, FollowWorld {};

TEST_F(CameraFollowsPlayerTest, EachVariantMovesTheRigByItsOwnFactorInItsOwnPhase) {
    // One speed gives different fractions: at speed 3 the frame delta makes 3 / 60 = 0.05, the
    // fixed step 3 * 0.02 = 0.06, and the modes without a delta take the speed itself, held to
    // 0..1.
    const struct {
        float mode;  // slider value
        float speed;
        bool physics;
        float factor;  // per late frame or per physics step
        const char* phase;
    } cases[] = {
        {1, 3, false, 3 * kFrame, "Late frame , frame delta"},
        {2, 3, false, 3 * 0.02f, "Late frame , fixed step"},
        {3, 0.25f, false, 0.25f, "Late frame , no delta"},
        {3, 1.5f, false, 1.0f, "Late frame , no delta"},  // snaps onto the player
        {4, 3, true, 3 * 0.02f, "Physics step , step delta"},
        {5, 3, true, 3 * 0.02f, "Physics step , fixed step"},
        {6.5f, 0.25f, true, 0.25f, "Physics step , no delta"},  // 6.5 rounds to 6
        {6, 2, true, 1.0f, "Physics step , no delta"},
        {2, 0, false, 0, "Late frame , fixed step"},            // no speed: still
        {5, -4, true, 0, "Physics step , fixed step"},          // negative: held at 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " speed " << c.speed);
        // Each case has its own world, so clock and rig start from zero; the scene inherited by
        // the fixture is not used here.
        FollowWorld w;
        Rig r = w.rig("Rig", c.speed, c.mode);
        w.scene.endCreation();
        runFrame(w.scene, kFrame);  // the sliders are read; the late variants move once already
        // Measuring starts after the first frame, so it does not matter how often the rig moved
        // during it.
        glm::vec3 p = r.at();
        const int before = w.steps();
        runFrame(w.scene, kFrame);
        // A frame of 1/60 s is shorter than a 0.02 s step, so a frame can pass without one. The
        // replay uses the counted steps, and the assert below rejects a frame that would have
        // tested nothing.
        const int n = c.physics ? w.steps() - before : 1;
        ASSERT_GE(n, 1);
        for (int i = 0; i < n; ++i) p = lerp(p, c.factor);
        EXPECT_NEAR(glm::length(r.at() - p), 0.0f, 1e-4f);
        EXPECT_EQ(r.label->text, c.phase);
    }
}

TEST_F(CameraFollowsPlayerTest, ModesOutsideOneToSevenLeaveTheRigAndTheLabel) {
    Rig eight = rig("Eight", 3, 7.5f);  // 7.5 rounds to 8
    Rig zero = rig("Zero", 3, 0.4f);
    scene.endCreation();
    for (int i = 0; i < 10; ++i) runFrame(scene, kFrame);
    EXPECT_EQ(eight.follow->mode, 8);
    EXPECT_EQ(eight.at(), glm::vec3(0));
    EXPECT_EQ(zero.at(), glm::vec3(0));
    EXPECT_EQ(eight.label->text, "none");
    // The debug text is still written for a mode that moves nothing, unlike the mode label.
    EXPECT_EQ(eight.debug->text, "Mode: 8\nCamera Speed: 3.00");

    eight.follow->ChangeMode(1);  // overridden by the next frame's slider read
    runFrame(scene, kFrame);
    EXPECT_EQ(eight.follow->mode, 8);
}

TEST_F(CameraFollowsPlayerTest, SmoothDampFollowsWithoutOvershootAndArrives) {
    Rig r = rig("Rig", 20, 7);  // a smooth time of 20 frames, 1/3 s
    scene.endCreation();
    // The rig starts at the origin, 15 units from the player.
    float last = glm::length(kPlayerAt);
    // 180 frames are 3 s, nine times the smooth time, which is ample for arriving.
    for (int i = 0; i < 180; ++i) {
        runFrame(scene, kFrame);
        const float left = glm::length(kPlayerAt - r.at());
        EXPECT_LE(left, last);
        // The rig travels along the line from the origin to the player, so what is left points the
        // same way as kPlayerAt; a negative product would mean it had gone past.
        EXPECT_GE(glm::dot(kPlayerAt - r.at(), kPlayerAt), -1e-4f);  // never past the player
        last = left;
    }
    EXPECT_LT(last, 0.01f);
    EXPECT_EQ(r.label->text, "Late frame , smooth damp with frame delta");
}

TEST_F(CameraFollowsPlayerTest, AtAHighFrameRateTheFixedStepVariantFollowsFasterThanTheFrameDeltaOne) {
    Rig byFrame = rig("ByFrame", 1, 1);
    Rig byStep = rig("ByStep", 1, 2);
    scene.endCreation();
    // Over this one second the frame delta variant closes 1/120 of the gap per frame and keeps
    // about 37% of it; the fixed step variant closes 0.02 per frame and keeps about 9%, well under
    // half of that.
    for (int i = 0; i < 120; ++i) runFrame(scene, 1.0f / 120);
    EXPECT_LT(glm::length(kPlayerAt - byStep.at()), glm::length(kPlayerAt - byFrame.at()) * 0.5f);
}

TEST_F(CameraFollowsPlayerTest, ThePlainPivotFollowsInPhysicsSteps) {
    GameObject* o = scene.createObject("Pivot");
    auto* pivot = o->addComponent<CameraPivot>();
    pivot->player = player;
    pivot->cameraSpeed = 5;
    scene.endCreation();
    glm::vec3 p{0};
    for (int i = 0; i < 30; ++i) {
        const int before = steps();
        runFrame(scene, kFrame);
        // Replays one move of 5 * 0.02 = 0.1 for each step this frame ran, and none if it ran no
        // step.
        for (int k = before; k < steps(); ++k) p = lerp(p, 5 * 0.02f);
    }
    // The test never sets thisTransform; the pivot fills it with its own object.
    EXPECT_EQ(pivot->thisTransform, o);
    EXPECT_NEAR(glm::length(o->transform().position() - p), 0.0f, 1e-4f);
}

} // namespace
