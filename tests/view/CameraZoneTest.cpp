/*
 * Checks that a character entering a trigger zone swings the camera to a second pose and that
 * leaving swings it back, and that a key flips two cameras. SetUp builds the camera, the zone and
 * a hidden extra object but leaves creation open, so a test adds its bodies, calls endCreation()
 * and then runs frames. Bodies are moved by setting their position, and the zone reacts during the
 * frames that follow. The key test builds a scene of its own with scripted input.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/scenephysics/Rigidbody.h"
#include "view/ChangeCameraAngle.h"
#include "view/SwitchToTPPcam.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;
// Both poses are relative to the camera's parent rig, so they are set and read through the local
// position and angles.
const glm::vec3 kDefaultPosition{0, 10, -8};
const glm::vec3 kDefaultAngle{45, 0, 0};
const glm::vec3 kSecondPosition{0, 4, -12};
const glm::vec3 kSecondAngle{20, 30, 0};

struct CameraZoneTest : ::testing::Test {
    Scene scene;
    GameObject* camera = nullptr;
    GameObject* extra = nullptr;
    ChangeCameraAngle* zone = nullptr;

    void SetUp() override {
        scene.beginCreation();
        GameObject* rig = scene.createObject("Rig");
        camera = scene.createObject("Camera", rig);
        camera->transform().setLocalPosition(kDefaultPosition);
        camera->transform().setLocalEulerAngles(kDefaultAngle);
        extra = scene.createObject("Extra");
        extra->setActive(false);

        GameObject* z = scene.createObject("Zone");
        // The box is 4 wide around x = 10: a body moved to x = 10 is inside, one at 0 or -10 is
        // outside.
        z->transform().setPosition({10, 1, 0});
        auto* box = z->addComponent<BoxCollider>();
        box->size = {4, 2, 4};
        box->isTrigger = true;
        zone = z->addComponent<ChangeCameraAngle>();
        zone->CameraTransform = camera;
        zone->cameraMoveEase = Ease::InOutSine;
        // Half a second is 30 frames, so the 40-frame waits in the tests outlast a whole swing.
        zone->cameraMoveTime = 0.5f;
        zone->CameraSecondPosition = kSecondPosition;
        zone->CameraSecondAngle = kSecondAngle;
        zone->ObjectToActivate = extra;
    }

    // Makes a body at the origin, outside the zone. Gravity is off because the scene has no floor,
    // and the body would otherwise fall while frames run.
    GameObject* body(const char* name, const char* tag) {
        GameObject* o = scene.createObject(name);
        o->setTag(tag);
        o->transform().setPosition({0, 0, 0});
        auto* capsule = o->addComponent<CapsuleCollider>();
        capsule->center = {0, 1, 0};
        o->addComponent<Rigidbody>()->useGravity = false;
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    glm::vec3 cameraAt() const { return camera->transform().localPosition(); }
    // Compares rotations rather than angle triples, since different triples can describe the same
    // rotation. The abs treats a quaternion and its negative as equal, and min keeps acos within
    // its range.
    float angleTo(glm::vec3 euler) const {
        const glm::quat a = camera->transform().localRotation(), b = quatFromEuler(euler);
        return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }
};

TEST_F(CameraZoneTest, ACharacterInTheZoneSwingsTheCameraAndLeavingSwingsItBack) {
    GameObject* player = body("Player", "Character");
    GameObject* crate = body("Crate", "Untagged");
    scene.endCreation();
    frames(2);
    // SetUp never sets this field: the zone takes the way back from the pose the camera had at the
    // start.
    EXPECT_EQ(zone->CameraDefaultPosition, kDefaultPosition);

    crate->transform().setPosition({10, 0, 0});  // not a character: nothing happens
    frames(40);
    EXPECT_EQ(cameraAt(), kDefaultPosition);
    EXPECT_FALSE(extra->activeSelf());
    // Taken out before the player goes in, so what follows is the player's doing alone.
    crate->transform().setPosition({-10, 0, 0});

    player->transform().setPosition({10, 0, 0});
    // One frame may pass without a physics step; two frames, about 0.033 s, are longer than a 0.02
    // s step, so the zone has noticed the move.
    frames(2);
    EXPECT_TRUE(extra->activeSelf());  // shown at once
    frames(40);
    EXPECT_NEAR(glm::length(cameraAt() - kSecondPosition), 0.0f, 1e-4f);
    EXPECT_LT(angleTo(kSecondAngle), 0.01f);

    player->transform().setPosition({-10, 0, 0});
    frames(2);
    EXPECT_TRUE(extra->activeSelf());  // hidden only when the return has finished
    frames(40);
    EXPECT_NEAR(glm::length(cameraAt() - kDefaultPosition), 0.0f, 1e-4f);
    EXPECT_LT(angleTo(kDefaultAngle), 0.01f);
    EXPECT_FALSE(extra->activeSelf());
}

TEST_F(CameraZoneTest, LeavingMidSwingReversesFromThePoseReachedAndAWorkerCountsToo) {
    GameObject* worker = body("Worker", "Character");
    scene.endCreation();
    frames(2);

    worker->transform().setPosition({10, 0, 0});
    // Ten of the 30 frames are a third of the time, but the sine ease starts slowly and has
    // covered at most about a quarter of the way, some 1.8 of 7.2 units.
    frames(10);  // part of the way in
    const glm::vec3 midway = cameraAt();
    EXPECT_GT(glm::length(midway - kDefaultPosition), 0.1f);
    EXPECT_GT(glm::length(midway - kSecondPosition), 0.1f);

    worker->transform().setPosition({-10, 0, 0});
    frames(2);  // the return starts where the swing in stopped
    // The limit is a tenth of the full path, about 0.7 units. A return starting from the second
    // pose instead would be more than 5 units away from midway.
    EXPECT_LT(glm::length(cameraAt() - midway), glm::length(kSecondPosition - kDefaultPosition) * 0.1f);

    worker->transform().setPosition({10, 0, 0});  // back in before the return finished
    frames(40);
    EXPECT_TRUE(extra->activeSelf());  // the dropped return never hid it
    EXPECT_NEAR(glm::length(cameraAt() - kSecondPosition), 0.0f, 1e-4f);
}

TEST(SwitchToTPPcamTest, TheKeyFlipsEachCameraOnItsOwn) {
    // The scene holds pointers to the input, and the input uses the backend, so both are declared
    // first and outlive it.
    ScriptedInputBackend backend;
    Input input(backend, {800, 600});
    Scene scene("test", Services{.input = &input});
    scene.beginCreation();
    GameObject* normal = scene.createObject("NormalCam");
    GameObject* tpp = scene.createObject("TPPcam");
    tpp->setActive(false);
    auto* sw = scene.createObject("Switch")->addComponent<SwitchToTPPcam>();
    sw->activationKey = "c";
    sw->normalCam = normal;
    sw->TPPcam = tpp;
    scene.endCreation();
    runFrame(scene, kFrame);

    // A key other than activationKey must change nothing.
    backend.push(InputEvent::keyDown("x"));
    runFrame(scene, kFrame);
    EXPECT_TRUE(normal->activeSelf());
    backend.push(InputEvent::keyDown("c"));
    runFrame(scene, kFrame);
    // Each camera is flipped from its own state, so starting from opposite states the two trade
    // places.
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(tpp->activeSelf());
    runFrame(scene, kFrame);  // only the frame the key goes down counts
    EXPECT_TRUE(tpp->activeSelf());

    normal->setActive(true);  // both shown: both flip off
    backend.push(InputEvent::keyDown("c"));
    runFrame(scene, kFrame);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_FALSE(tpp->activeSelf());
}

} // namespace
