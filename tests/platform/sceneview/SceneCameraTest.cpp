/*
 * Takes one scene camera through a chain of edits and, after each, compares its conversions with
 * those of a plain Camera built from scratch out of the same lens fields, world pose and screen
 * size. Edits are never undone, so each step also carries all the earlier ones and the order of
 * the table matters. A point straight ahead of the camera is checked against plain arithmetic as
 * well, which needs no second camera.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"

using namespace isles;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

} // namespace

// The scene camera keeps its camera between conversions; every kind of change must reach the next
// one: its own pose, its rig's, its lens fields and the screen.
TEST(SceneCamera, ConversionsFollowEveryChangeMadeBetweenThem) {
    ScriptedInputBackend backend;
    // Declared before the scene, which is given its address: locals are destroyed in reverse
    // order, so the pointer outlives its user.
    Input input(backend, {540, 1170});
    Scene scene("camera", Services{.input = &input});
    GameObject* rig = scene.createObject("Rig");
    GameObject* object = scene.createObject("MainCamera", rig);
    object->setTag("MainCamera");
    object->transform().setLocalPosition({0, 11.6f, -17});
    object->transform().setLocalEulerAngles({32, 0, 0});
    auto* cam = object->addComponent<SceneCamera>();
    ASSERT_EQ(SceneCamera::main(), cam);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The larger orthographic size has to come after the switch to orthographic, because the
    // perspective branch below never reads that field.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the rig follows the player", [&] { rig->transform().setPosition({3, 0, 8}); }},
        {"the rig turns", [&] { rig->transform().setEulerAngles({0, 40, 0}); }},
        {"the camera tilts", [&] { object->transform().setLocalEulerAngles({50, 0, 0}); }},
        {"a wider lens", [&] { cam->fieldOfView = 90; }},
        {"a nearer far plane", [&] { cam->farClipPlane = 50; }},
        {"orthographic", [&] {
             cam->projection = CameraProjection::Orthographic;
             cam->orthographicSize = 8;
         }},
        {"a larger orthographic view", [&] { cam->orthographicSize = 12; }},
        {"a landscape screen", [&] { input.setScreenSize({1170, 540}); }},
    };
    const glm::vec3 points[] = {{0, 0, 0}, {4, 1, 10}, {-6, 0, 2}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        (void)cam->worldToScreen(points[0]);  // the camera as it was, kept
        c.apply();
        Camera fresh;
        if (cam->projection == CameraProjection::Orthographic)
            fresh.setOrthographic(cam->orthographicSize, cam->nearClipPlane, cam->farClipPlane);
        else fresh.setPerspective(cam->fieldOfView, cam->nearClipPlane, cam->farClipPlane);
        // World pose, not local, so the rig's moves count: with the rig at {3, 0, 8} and not yet
        // turned, the camera stands at {3, 11.6, -9}.
        fresh.setPosition(object->transform().position());
        fresh.setRotation(object->transform().rotation());
        fresh.setViewport(input.screenSize().x, input.screenSize().y);
        for (glm::vec3 p : points) expectNear(cam->worldToScreen(p), fresh.worldToScreen(p));
        const glm::vec3 ahead = object->transform().position() + object->transform().forward() * 10.0f;
        // Ten units along the view axis is the screen's centre at depth 10: {270, 585, 10} in
        // portrait, {585, 270, 10} once the screen is landscape.
        expectNear(cam->worldToScreen(ahead), {input.screenSize().x / 2.0f, input.screenSize().y / 2.0f, 10});
        expectNear(cam->screenToWorld({100, 200, 5}), fresh.screenToWorld({100, 200, 5}));
    }
}
