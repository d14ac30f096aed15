/*
 * Checks the scenery components: the sky hands sun and camera data to the shader globals, the
 * water shifts its texture offset, and the spinners turn their objects. Each test builds its
 * objects in a scene, advances it with runFrame and reads back globals, offsets or rotations.
 * Expected drift and turn angles are worked out from the scene's own game time, so a timeScale of
 * 0 must hold them still.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/random/Random.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/SceneLight.h"
#include "platform/sceneview/ShaderGlobals.h"
#include "view/ObjectRotate.h"
#include "view/WaterPlaneOperator.h"
#include "view/rotatePlatform.h"
#include "view/skyController.h"
#include "../support/SetField.h"

using namespace isles;
using isles::test::setField;

namespace {

constexpr float kFrame = 1.0f / 60;

struct AmbientTest : ::testing::Test {
    // The fixed seed makes the drawn drift directions the same on every run.
    Random random{3};
    Scene scene{"test", Services{.random = &random}};

    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    // Dereferences the lookup at once, so the name must already have been written: call it only
    // after a frame in which the sky has set it.
    glm::vec4 global(const char* name) { return *scene.system<ShaderGlobals>().global(name); }
    static float angleBetween(glm::quat a, glm::quat b) {
        // A quaternion and its negative are the same rotation, hence the abs; min stops rounding
        // from lifting the dot product above 1, where acos gives NaN. A dot product of 0.7071 has
        // an arc cosine of 45 degrees and so means a turn of 90.
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }
};

TEST_F(AmbientTest, TheSkyFeedsTheSunAndTheCameraToItsShaderAndNeverTurnsWithItsParent) {
    GameObject* sun = scene.createObject("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    auto* light = sun->addComponent<SceneLight>();
    light->color = {1, 0.5f, 0.25f, 1};
    GameObject* camera = scene.createObject("Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition({20, 9, -30});
    camera->addComponent<SceneCamera>();
    GameObject* parent = scene.createObject("Spinning");
    GameObject* skyObject = scene.createObject("Sky", parent);
    auto* dome = skyObject->addComponent<MeshRenderer>();
    // Starts off, so that finding it enabled after the frame proves the sky switched it on.
    dome->setEnabled(false);
    auto* sky = skyObject->addComponent<skyController>();
    frames(1);

    EXPECT_EQ(sky->directional, light);  // found: the first shown light
    EXPECT_EQ(sky->_rendy, dome);
    EXPECT_TRUE(dome->enabled());
    // The shader gets the direction towards the sun, which is the light's local -z axis turned by
    // its rotation.
    const glm::vec3 toSun = sun->transform().rotation() * glm::vec3(0, 0, -1);
    EXPECT_EQ(global("_SunDirection"), glm::vec4(toSun, 0));
    EXPECT_EQ(global("_Directional"), light->color);
    EXPECT_EQ(global("_Off"), glm::vec4(2, -3, 0, 0));  // 0.1 of the camera's x and z

    // Turning the parent would carry the sky along; its world rotation must still be the identity
    // after the next frame.
    parent->transform().setEulerAngles({0, 90, 20});
    camera->transform().setPosition({-10, 9, 5});
    frames(1);
    EXPECT_LT(angleBetween(skyObject->transform().rotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
    EXPECT_EQ(global("_Off"), glm::vec4(-1, 0.5f, 0, 0));
}

TEST_F(AmbientTest, WithoutAnyLightTheSkyWritesOnlyTheCameraOffset) {
    GameObject* camera = scene.createObject("Camera");
    camera->addComponent<SceneCamera>()->isMain = true;
    auto* sky = scene.createObject("Sky")->addComponent<skyController>();
    sky->skyDynamics = 0.5f;
    frames(1);
    const ShaderGlobals& g = scene.system<ShaderGlobals>();
    // Exactly one value: with no light found, neither _SunDirection nor _Directional may be
    // written.
    ASSERT_EQ(g.values().size(), 1u);
    EXPECT_EQ(g.values()[0].name, "_Off");
}

TEST_F(AmbientTest, WaterDriftsAtAHundredthOfItsSpeedOnEachAxisAndStandsStillWhenTheGameIsPaused) {
    RenderMaterial water;
    // A non-zero start makes a missing reset visible in the sizes checked below.
    water.mainTextureOffset = {0.7f, 0.7f};
    auto* drift = scene.createObject("Water")->addComponent<WaterPlaneOperator>();
    setField(*drift, "material", &water);
    // setField matches both name and type, so the value has to be a glm::vec2 for the field to be
    // found.
    setField(*drift, "offsetSpeed", glm::vec2(3, 5));
    frames(1);  // the start clears the offset; this frame drifts it
    frames(59);
    const float t = scene.time().time;
    // The direction is drawn at random, so only the size is compared. After 60 frames t is about 1
    // s, which gives about 0.03 on x and 0.05 on y.
    EXPECT_NEAR(std::abs(water.mainTextureOffset.x), 0.03f * t, 1e-5f);
    EXPECT_NEAR(std::abs(water.mainTextureOffset.y), 0.05f * t, 1e-5f);

    const glm::vec2 before = water.mainTextureOffset;
    scene.time().timeScale = 0;
    frames(30);
    EXPECT_EQ(water.mainTextureOffset, before);
}

TEST_F(AmbientTest, TheDriftDirectionIsASignDrawnPerAxisZeroIncluded) {
    // The sign comes from a whole number in -100..99: over many starts every sign turns up, zero rarely.
    int zeros = 0, negatives = 0, positives = 0;
    for (int run = 0; run < 2000; ++run) {
        // A new scene each run makes the component draw again, while the shared random source
        // carries on instead of repeating its first numbers.
        Scene s{"water", Services{.random = &random}};
        RenderMaterial water;
        auto* drift = s.createObject("Water")->addComponent<WaterPlaneOperator>();
        setField(*drift, "material", &water);
        setField(*drift, "offsetSpeed", glm::vec2(100, 100));
        // One frame of a whole second at speed 100 moves each axis by 100 / 100 * 1 = 1, so the
        // offset itself is the drawn sign.
        runFrame(s, 1.0f);
        for (float v : {water.mainTextureOffset.x, water.mainTextureOffset.y}) {
            ASSERT_TRUE(v == 0 || std::abs(v) == 1.0f) << v;
            (v == 0 ? zeros : v < 0 ? negatives : positives) += 1;
        }
    }
    EXPECT_GT(zeros, 0);
    EXPECT_LT(zeros, 100);  // about 1 in 200 of 4000 axes
    // Of the 200 possible numbers 100 are negative and 99 positive, so about 2000 and 1980 of the
    // 4000 axes are expected; 1700 leaves room for chance.
    EXPECT_GT(negatives, 1700);
    EXPECT_GT(positives, 1700);
}

TEST_F(AmbientTest, SpinnersTurnAboutTheirOwnAxesOnGameTime) {
    GameObject* platform = scene.createObject("Platform");
    platform->transform().setEulerAngles({0, 0, 90});  // its own up now points along world -x
    platform->addComponent<rotatePlatform>()->rotateSpeed = 45;
    GameObject* coin = scene.createObject("Coin");
    setField(*coin->addComponent<ObjectRotate>(), "_rotationVector", glm::vec3(90, 0, 0));
    // The platform starts already tilted, so its turn is measured from this pose; the coin starts
    // at the identity.
    const glm::quat platformStart = platform->transform().rotation();
    frames(60);
    const float t = scene.time().time;
    // With t about 1 s the turns are about 45 and 90 degrees, below the 180 where angleBetween
    // would start measuring the shorter way round.
    EXPECT_NEAR(angleBetween(platform->transform().rotation(), platformStart), 45 * t, 0.01f);
    // About its own up: that axis stays where it was.
    EXPECT_NEAR(glm::dot(platform->transform().up(), glm::vec3(-1, 0, 0)), 1, 1e-4f);
    EXPECT_NEAR(angleBetween(coin->transform().rotation(), glm::quat(1, 0, 0, 0)), 90 * t, 0.01f);

    const glm::quat held = coin->transform().rotation();
    scene.time().timeScale = 0;
    frames(10);
    EXPECT_EQ(coin->transform().rotation(), held);
}

} // namespace
