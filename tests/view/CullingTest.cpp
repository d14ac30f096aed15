#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/LevelSceneSetup.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SceneCamera.h"
#include "view/HideObjectsFarFromPlayer.h"
#include "view/HideThisIfIsFarFromPlayer.h"
#include "view/IsItSeenByCamera.h"
#include "../support/SetField.h"

using namespace isles;
using isles::test::setField;

namespace {

constexpr float kFrame = 1.0f / 60;

// A camera straight above the origin looking down: world x runs to screen right and world z to
// screen up. Orthographic with a 100 x 100 pixel screen, so the view covers x and z from -5 to 5 and
// one world unit is 10 pixels.
struct CullingTest : ::testing::Test {
    ScriptedInputBackend backend;
    Input input{backend, {100, 100}};
    Scene scene{"test", Services{.input = &input}};
    GameObject* camera = nullptr;
    SceneCamera* cam = nullptr;
    IsItSeenByCamera* seen = nullptr;
    HideObjectsFarFromPlayer* culling = nullptr;

    void SetUp() override {
        camera = scene.createObject("Camera");
        camera->transform().setPosition({0, 20, 0});
        camera->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        cam = camera->addComponent<SceneCamera>();
        cam->isMain = true;
        cam->projection = CameraProjection::Orthographic;
        cam->orthographicSize = 5;
        GameObject* c = scene.createObject("Culling");
        seen = c->addComponent<IsItSeenByCamera>();
        culling = c->addComponent<HideObjectsFarFromPlayer>();
        setField(*culling, "isItSeenByCamera", seen);
    }

    // A marked object at `at` with a renderer on it and one on a switched-off child.
    HideThisIfIsFarFromPlayer* marked(const char* name, glm::vec3 at, float size = 2) {
        GameObject* o = scene.createObject(name);
        o->transform().setPosition(at);
        o->addComponent<MeshRenderer>()->model = "rock";
        GameObject* hidden = scene.createObject("Hidden", o);
        hidden->addComponent<MeshRenderer>()->model = "rock";
        hidden->setActive(false);
        auto* m = o->addComponent<HideThisIfIsFarFromPlayer>();
        m->ObjectVisibilityWidth = m->ObjectVisibilityHeight = size;
        return m;
    }
    void prepare(std::vector<HideThisIfIsFarFromPlayer*> objects) {
        for (auto* o : objects) o->Setup();
        culling->ObjectsToHideCheck = std::move(objects);
    }
    static std::vector<bool> renderersOn(const HideThisIfIsFarFromPlayer& m) {
        std::vector<bool> on;
        for (MeshRenderer* r : m.gameObject().getComponentsInChildren<MeshRenderer>(true)) on.push_back(r->enabled());
        return on;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
};

TEST_F(CullingTest, TheOnScreenTestIsStrictAtEveryEdgeAndMatchesTheCameraProjection) {
    // Facing +z without a turn, so the edges come out exact: screen x = 10 (x + 5), y = 10 (y + 5).
    camera->transform().setRotation(glm::quat(1, 0, 0, 0));
    camera->transform().setPosition({0, 0, -20});
    frames(1);
    struct Case {
        glm::vec3 point;
        bool seen;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},  {{-4.9f, 4.9f, 0}, true}, {{-5, 0, 0}, false}, // x = 0 pixels
        {{0, -5, 0}, false}, // y = 0 pixels
        {{5, 0, 0}, false},  // x = width
        {{0, 5, 0}, false},  // y = height
        {{0, 0, -30}, true}, // behind the camera: depth is not looked at
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seen->IsSeen(c.point), c.seen) << c.point.x << " " << c.point.y << " " << c.point.z;
        const glm::vec3 screen = cam->worldToScreen(c.point);
        EXPECT_NEAR(seen->lastScreenPosition().x, screen.x, 1e-3f);
        EXPECT_NEAR(seen->lastScreenPosition().y, screen.y, 1e-3f);
    }
    // A perspective camera at an angle projects like the engine's camera too.
    cam->projection = CameraProjection::Perspective;
    cam->fieldOfView = 50;
    camera->transform().setPosition({3, 12, -9});
    camera->transform().lookAt({0, 0, 4});
    frames(1);
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(7, 1, 20), glm::vec3(-6, 0, -3), glm::vec3(2, 5, 40)}) {
        seen->IsSeen(p);
        const glm::vec3 screen = cam->worldToScreen(p);
        EXPECT_NEAR(seen->lastScreenPosition().x, screen.x, 1e-2f);
        EXPECT_NEAR(seen->lastScreenPosition().y, screen.y, 1e-2f);
    }
}

TEST_F(CullingTest, TheFootprintTestAnswersAsItsEightPointsDo) {
    cam->projection = CameraProjection::Perspective;
    cam->fieldOfView = 70;
    camera->transform().setPosition({0, 11.6f, -17});
    camera->transform().setEulerAngles({32, 0, 0});
    frames(1);
    int seenCount = 0;
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 c{float(i % 20) * 4 - 40, float(i % 3) - 1, float(i / 20) * 4 - 30};
        const float w = 0.5f + float(i % 7), h = 0.5f + float(i % 5);
        const glm::vec3 points[8] = {{c.x + w, c.y, c.z + h}, {c.x - w, c.y, c.z - h}, {c.x - w, c.y, c.z + h},
                                     {c.x + w, c.y, c.z - h}, {c.x + w, c.y, c.z},     {c.x - w, c.y, c.z},
                                     {c.x, c.y, c.z + h},     {c.x, c.y, c.z - h}};
        bool any = false;
        for (const glm::vec3& p : points) any |= seen->IsSeen(p);
        const glm::vec2 last = seen->lastScreenPosition();
        EXPECT_EQ(seen->IsFootprintSeen(c, w, h), any) << c.x << " " << c.z;
        EXPECT_NEAR(seen->lastScreenPosition().x, last.x, 1e-2f + 1e-5f * std::abs(last.x));
        seenCount += any ? 1 : 0;
    }
    EXPECT_GT(seenCount, 50);  // both answers well represented
    EXPECT_LT(seenCount, 350);
}

TEST_F(CullingTest, ObjectsShowInTheFirstFrameAndChangeOnlyEveryFifthFrame) {
    auto* inView = marked("InView", {1, 0, 1});
    auto* outOfView = marked("OutOfView", {30, 0, 0});
    prepare({inView, outOfView});
    EXPECT_EQ(renderersOn(*inView), (std::vector<bool>{false, false}));  // setup starts them hidden

    frames(1);  // frame 0 tests
    EXPECT_TRUE(inView->isShown);
    EXPECT_EQ(renderersOn(*inView), (std::vector<bool>{true, true}));  // the switched-off child's too
    EXPECT_FALSE(outOfView->isShown);
    EXPECT_EQ(renderersOn(*outOfView), (std::vector<bool>{false, false}));

    inView->transform().setPosition({30, 0, 30});
    outOfView->transform().setPosition({-1, 0, 0});
    frames(4);  // frames 1 to 4 test nothing
    EXPECT_TRUE(inView->isShown);
    EXPECT_FALSE(outOfView->isShown);
    frames(1);  // frame 5
    EXPECT_FALSE(inView->isShown);
    EXPECT_EQ(renderersOn(*inView), (std::vector<bool>{false, false}));
    EXPECT_TRUE(outOfView->isShown);
    // Only drawing stops: the object and its other components stay as they were.
    EXPECT_TRUE(inView->gameObject().activeSelf());
    EXPECT_TRUE(inView->isActiveAndEnabled());
}

TEST_F(CullingTest, OnlyTheBorderOfTheFootprintCountsScaledByTheSafetyFactor) {
    // 30 x 30 around the middle of the view: every border point is off screen.
    auto* big = marked("Big", {0, 0, 0}, 30);
    // Centre off screen at x = 8: its border reaches x = 5.5 at size 5, and x = 3 at the factor 2.
    auto* beside = marked("Beside", {8, 0, 0}, 5);
    prepare({big, beside});
    frames(1);
    EXPECT_FALSE(big->isShown);
    EXPECT_FALSE(beside->isShown);

    setField(*culling, "seenByCameraSizeSafetyScaleFactor", 2.0f);
    frames(5);
    EXPECT_TRUE(beside->isShown);
    EXPECT_FALSE(big->isShown);  // 60 x 60: still all outside
}

TEST_F(CullingTest, RemovedObjectsAndRenderersAreSkippedAndOtherCodesRenderersStayUntilSeen) {
    auto* gone = marked("Gone", {0, 0, 0});
    auto* partly = marked("Partly", {1, 0, 0});
    auto* elsewhere = marked("Elsewhere", {40, 0, 0});
    prepare({gone, partly, elsewhere});
    MeshRenderer* elsewhereRenderer = elsewhere->gameObject().getComponent<MeshRenderer>();
    elsewhereRenderer->setEnabled(true);  // switched on by other code while isShown is false
    frames(1);
    EXPECT_TRUE(gone->isShown);
    EXPECT_TRUE(elsewhereRenderer->enabled());  // not seen, not shown: nothing switches

    scene.destroy(&gone->gameObject());
    scene.destroy(partly->gameObject().findChild("Hidden"));
    gone->transform().setPosition({40, 0, 0});
    partly->transform().setPosition({40, 0, 0});
    elsewhere->transform().setPosition({0, 0, 2});
    frames(5);
    EXPECT_TRUE(gone->isShown);  // skipped
    EXPECT_FALSE(partly->isShown);
    EXPECT_EQ(renderersOn(*partly), (std::vector<bool>{false}));
    elsewhere->transform().setPosition({40, 0, 0});
    frames(5);
    EXPECT_FALSE(elsewhereRenderer->enabled());  // seen once, then out of view
}

TEST_F(CullingTest, ANewListOfObjectsIsTestedAsItStandsAtTheNextPass) {
    auto* first = marked("First", {0, 0, 0});
    auto* second = marked("Second", {1, 0, 0});
    prepare({first, second});
    frames(1);
    EXPECT_TRUE(first->isShown);
    EXPECT_TRUE(second->isShown);

    // The same slots now hold other objects (one slot empty), and the list is shorter than before.
    auto* replacement = marked("Replacement", {-1, 0, 0});
    replacement->Setup();
    culling->ObjectsToHideCheck[0] = replacement;
    culling->ObjectsToHideCheck[1] = nullptr;
    first->transform().setPosition({40, 0, 0});
    frames(5);
    EXPECT_TRUE(replacement->isShown);
    EXPECT_TRUE(first->isShown);  // no longer in the list: left as it was
    culling->ObjectsToHideCheck = {first};
    frames(5);
    EXPECT_FALSE(first->isShown);
}

TEST_F(CullingTest, TheSceneSetupPreparesEveryMarkedObjectHiddenOnesIncluded) {
    auto* shown = marked("Shown", {0, 0, 0});
    auto* onHiddenIsland = marked("OnHiddenIsland", {1, 0, 1});
    onHiddenIsland->gameObject().setActive(false);
    GameObject* box = scene.createObject("Crate");
    box->addComponent<BoxCollider>();
    auto* setup = scene.createObject("Setup")->addComponent<LevelSceneSetup>();
    setup->hideObjectsFarFromPlayer = culling;
    {
        LogCapture quiet;  // the other steps lack their references here
        frames(1);
    }
    EXPECT_EQ(culling->ObjectsToHideCheck, (std::vector<HideThisIfIsFarFromPlayer*>{shown, onHiddenIsland}));
    EXPECT_TRUE(shown->isShown);
    EXPECT_EQ(renderersOn(*onHiddenIsland), (std::vector<bool>{true, true}));  // in view, switched off
    onHiddenIsland->gameObject().setActive(true);
    EXPECT_TRUE(onHiddenIsland->gameObject().getComponent<MeshRenderer>()->isActiveAndEnabled());
}

} // namespace
