/*
 * Checks which camera counts as the main one, how a camera converts between pixels and world
 * units, and how nested UI rectangles land on the screen. The camera conversions take their pixel
 * size from the Input handed to the scene as a service, while the rectangle functions are given
 * the screen size as an argument. Expected values are worked out by hand from round sizes.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIScreen.h"
#include "platform/ui/UIRect.h"

using namespace isles;

namespace {

TEST(SceneCameraTest, MainIsTheLastEnabledTaggedOrFlaggedCamera) {
    EXPECT_EQ(SceneCamera::main(), nullptr);
    {
        Scene scene;
        GameObject* a = scene.createObject("A");
        a->setTag("MainCamera");
        auto* first = a->addComponent<SceneCamera>();
        auto* plain = scene.createObject("Plain")->addComponent<SceneCamera>();
        EXPECT_EQ(SceneCamera::main(), first);
        // Flagged while disabled, so switching it back on makes it the most recently enabled
        // candidate.
        auto* flagged = scene.createObject("B")->addComponent<SceneCamera>();
        flagged->setEnabled(false);
        flagged->isMain = true;
        flagged->setEnabled(true);
        EXPECT_EQ(SceneCamera::main(), flagged);
        flagged->gameObject().setActive(false);
        EXPECT_EQ(SceneCamera::main(), first);
        // The flag takes effect without enabling the camera again; its place in the order still
        // dates from when it was added.
        plain->isMain = true;  // enabled after the first one
        EXPECT_EQ(SceneCamera::main(), plain);
        a->setActive(false);
        a->setActive(true);  // enabled again: now the last
        EXPECT_EQ(SceneCamera::main(), first);
    }
    EXPECT_EQ(SceneCamera::main(), nullptr);  // an unloaded scene leaves no camera behind
}

TEST(SceneCameraTest, ConversionsUseTheTransformAndTheInputScreenSize) {
    ScriptedInputBackend backend;
    Input input(backend, {800, 400});
    Scene scene("test", Services{.input = &input});
    GameObject* o = scene.createObject("Cam");
    o->transform().setPosition({1, 2, -10});
    auto* cam = o->addComponent<SceneCamera>();
    cam->projection = CameraProjection::Orthographic;
    cam->orthographicSize = 2;  // 4 units over 400 pixels

    EXPECT_EQ(cam->screenToWorld({400, 200, 0}), glm::vec3(1, 2, -10));
    EXPECT_EQ(cam->screenToWorld({500, 300, 0}), glm::vec3(2, 3, -10));
    // At 100 pixels per unit, one unit left of and below the camera is 400 - 100 = 300 and 200 -
    // 100 = 100; z is the depth, 5 - (-10) = 15.
    const glm::vec3 s = cam->worldToScreen({0, 1, 5});
    EXPECT_NEAR(s.x, 300, 1e-3f);
    EXPECT_NEAR(s.y, 100, 1e-3f);
    EXPECT_NEAR(s.z, 15, 1e-3f);

    // The height is unchanged, so the scale stays 100 pixels per unit and only the centre moves:
    // 200 - 100 = 100.
    input.setScreenSize({400, 400});
    EXPECT_NEAR(cam->worldToScreen({0, 1, 5}).x, 100, 1e-3f);
}

TEST(UIScreenTest, RectsArePlacedByAnchorsPivotAndAnchoredPositionInTheirParents) {
    Scene scene;
    const glm::vec2 screen{1000, 500};
    GameObject* panelObject = scene.createObject("Panel");
    auto* panel = panelObject->addComponent<UIRect>();  // the right half of the screen
    panel->anchorMin = {0.5f, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {0, 0};
    GameObject* holder = scene.createObject("Holder", panelObject);  // no rect: passes through
    auto* button = scene.createObject("Button", holder)->addComponent<UIRect>();
    button->anchorMin = button->anchorMax = {0, 1};  // the panel's top-left corner
    button->pivot = {0, 1};
    button->sizeDelta = {100, 40};
    button->anchoredPosition = {10, -20};

    // The anchor is at (500, 500), so the pivot sits at (510, 480); being the top-left corner, it
    // puts the minimum 40 lower, at 440.
    const ScreenRect r = screenRectOf(*button, screen);
    EXPECT_EQ(r.min, glm::vec2(510, 440));
    EXPECT_EQ(r.size, glm::vec2(100, 40));
    EXPECT_EQ(screenPositionOf(*button, screen), glm::vec2(510, 480));

    // Moving the pivot rewrites only the offset from that anchor: 700 - 500 = 200 and 100 - 500 =
    // -400.
    setScreenPosition(*button, {700, 100}, screen);
    EXPECT_EQ(button->anchoredPosition, glm::vec2(200, -400));
    EXPECT_EQ(screenPositionOf(*button, screen), glm::vec2(700, 100));
}

} // namespace
