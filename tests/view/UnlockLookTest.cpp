// The camera's short look at an island that opens during play.
#include <gtest/gtest.h>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "view/LookWhenUnlocked.h"
#include "view/UnlockCameraLook.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;
const glm::vec3 kOffset{0, 17, -14};

struct UnlockLookTest : ::testing::Test {
    Scene scene;
    GameObject* rig = nullptr;
    GameObject* camera = nullptr;
    GameObject* island = nullptr;
    UnlockCameraLook* look = nullptr;

    void SetUp() override {
        scene.beginCreation();
        rig = scene.createObject("Rig");
        rig->transform().setPosition({2, 0, 3});
        camera = scene.createObject("Camera", rig);
        camera->transform().setLocalPosition(kOffset);
        camera->transform().setLocalEulerAngles({40, 0, 0});
        look = camera->addComponent<UnlockCameraLook>();
        look->pullBack = 10;
        look->slideShare = 0.5f;
        look->inTime = 0.5f;
        look->holdTime = 1.0f;
        look->outTime = 0.5f;
        island = scene.createObject("Island");
        island->transform().setPosition({42, 0, 3});
        island->addComponent<LookWhenUnlocked>();
        island->setActive(false);
        scene.endCreation();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    glm::vec3 cameraLocal() const { return camera->transform().localPosition(); }
};

TEST_F(UnlockLookTest, AnIslandOpenedInPlayIsShownAndTheCameraComesBackExactly) {
    frames(100);  // past the first 1.5 s
    island->setActive(true);
    frames(1);
    EXPECT_TRUE(look->showing());
    frames(45);  // in and holding
    const glm::vec3 shown = cameraLocal();
    // Halfway toward the island (40 units east of the rig), drawn back along the view: up and south.
    EXPECT_NEAR(shown.x, 20.0f, 0.01f);
    EXPECT_GT(shown.y, kOffset.y + 5.0f);
    EXPECT_LT(shown.z, kOffset.z - 5.0f);
    frames(80);  // the rest of the hold and the way back (2 s in all)
    EXPECT_FALSE(look->showing());
    EXPECT_EQ(cameraLocal(), kOffset);
}

TEST_F(UnlockLookTest, AnIslandOnWithinTheFirstSecondsIsNotShown) {
    frames(30);
    island->setActive(true);
    frames(30);
    EXPECT_FALSE(look->showing());
    EXPECT_EQ(cameraLocal(), kOffset);
}

TEST_F(UnlockLookTest, ACameraMovedByAnotherDuringTheLookEndsWhereThatOtherPutIt) {
    frames(100);
    island->setActive(true);
    frames(20);
    const glm::vec3 zonePose{0, 8.5f, -12};  // a camera zone's swing lands mid-look
    camera->transform().setLocalPosition(zonePose);
    frames(1);
    EXPECT_NE(cameraLocal(), zonePose);  // the look goes on over the new pose
    frames(120);
    EXPECT_FALSE(look->showing());
    EXPECT_EQ(cameraLocal(), zonePose);
}

} // namespace
