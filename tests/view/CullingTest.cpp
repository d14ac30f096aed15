#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

TEST_F(CullingTest, TheFootprintTestAnswersAsItsEightPointsDoForEveryCameraPose) {
    // Footprints inside the view, across its edges, around the camera, behind it (where the
    // projection mirrors them), across the camera plane and far larger than the view, each asked
    // through the footprint test, its point-by-point form and eight IsSeen calls.
    struct Pose {
        CameraProjection projection;
        float fov;
        glm::vec3 at;
        glm::vec3 euler;
    };
    const Pose poses[] = {
        {CameraProjection::Perspective, 70, {0, 11.6f, -17}, {32, 0, 0}},  // the game's view
        {CameraProjection::Perspective, 50, {3, 12, -9}, {60, 25, 0}},
        {CameraProjection::Perspective, 90, {-2, 1, 4}, {5, 170, 12}},     // low, rolled, facing back
        {CameraProjection::Perspective, 30, {0, 0.5f, 0}, {0, 0, 0}},      // at the footprints' height
        {CameraProjection::Perspective, 60, {0, 40, 0}, {90, 0, 0}},       // straight down
        {CameraProjection::Orthographic, 0, {0, 20, 0}, {90, 0, 0}},
        {CameraProjection::Orthographic, 0, {5, 8, -12}, {35, -20, 3}},
    };
    int seenCount = 0, total = 0;
    for (const Pose& pose : poses) {
        cam->projection = pose.projection;
        if (pose.fov > 0) cam->fieldOfView = pose.fov;
        camera->transform().setPosition(pose.at);
        camera->transform().setEulerAngles(pose.euler);
        frames(1);
        for (int i = 0; i < 600; ++i) {
            const glm::vec3 c{float(i % 20) * 4 - 40 + pose.at.x, float(i % 3) - 1, float(i / 20) * 3 - 45 + pose.at.z};
            float w = 0.25f + float(i % 7), h = 0.25f + float(i % 5);
            if (i % 11 == 0) w *= 40;  // around the whole view
            if (i % 13 == 0) h = -h;   // the same eight points
            const glm::vec3 points[8] = {{c.x + w, c.y, c.z + h}, {c.x - w, c.y, c.z - h}, {c.x - w, c.y, c.z + h},
                                         {c.x + w, c.y, c.z - h}, {c.x + w, c.y, c.z},     {c.x - w, c.y, c.z},
                                         {c.x, c.y, c.z + h},     {c.x, c.y, c.z - h}};
            bool any = false;
            for (const glm::vec3& p : points) any |= seen->IsSeen(p);
            const bool pointByPoint = seen->FootprintSeenPointByPoint(c, w, h);
            const glm::vec2 last = seen->lastScreenPosition();
            ASSERT_EQ(seen->IsFootprintSeen(c, w, h), pointByPoint) << c.x << " " << c.z << " " << w << " " << h;
            EXPECT_EQ(seen->lastScreenPosition(), last);
            EXPECT_EQ(pointByPoint, any) << c.x << " " << c.z;
            seenCount += any ? 1 : 0;
            ++total;
        }
    }
    EXPECT_GT(seenCount, total / 8);  // both answers well represented
    EXPECT_LT(seenCount, total * 7 / 8);
}

TEST_F(CullingTest, TheFootprintTestAgreesWithItsPointsOnTheEdgesOfTheView) {
    // Facing +z without a turn, so screen x = 10 (x + 5) and y = 10 (y + 5) come out exact: points
    // exactly on an edge, a float step either side of it, and on the camera plane.
    camera->transform().setRotation(glm::quat(1, 0, 0, 0));
    camera->transform().setPosition({0, 0, -20});
    cam->projection = CameraProjection::Perspective;
    cam->fieldOfView = 60;
    frames(1);
    const float edge = 20 * std::tan(glm::radians(30.0f));  // half the view at the footprints' depth
    struct Case {
        glm::vec3 centre;
        float w, h;
    };
    const Case cases[] = {
        {{edge + 1, 0, 0}, 1, 1},
        {{std::nextafter(edge + 1, 100.0f), 0, 0}, 1, 1},
        {{std::nextafter(edge + 1, -100.0f), 0, 0}, 1, 1},
        {{0, edge, 0}, 1, 1},
        {{0, std::nextafter(edge, 100.0f), 0}, 2, 2},
        {{0, 0, -20}, 1, 1},    // across the camera plane
        {{0, 0, -20}, 0, 0},    // on it
        {{0, 0, -40}, 3, 3},    // behind
        {{0, 0, -30}, 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seen->IsFootprintSeen(c.centre, c.w, c.h), seen->FootprintSeenPointByPoint(c.centre, c.w, c.h))
            << c.centre.x << " " << c.centre.y << " " << c.centre.z << " " << c.w;
    }
    // Looking straight down from 20 units: a 30 x 30 footprint around the middle of the view has
    // every point off screen while the whole of it lies in front of the camera.
    camera->transform().setPosition({0, 20, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    frames(1);
    EXPECT_FALSE(seen->IsFootprintSeen({0, 0, 0}, 15, 15));
    EXPECT_FALSE(seen->FootprintSeenPointByPoint({0, 0, 0}, 15, 15));
    EXPECT_TRUE(seen->IsFootprintSeen({0, 0, 0}, 5, 15));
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

TEST_F(CullingTest, AnAnswerIsKeptOnlyWhileTheObjectItsParentsTheCameraAndTheSizesStayTheSame) {
    // Each change below, made with everything else still, turns the object's answer at the next pass.
    GameObject* island = scene.createObject("Island");
    auto* m = marked("Tree", {0, 0, 0});
    m->gameObject().setParent(island, false);
    prepare({m});
    frames(1);
    ASSERT_TRUE(m->isShown);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool shown;
    };
    const Step steps[] = {
        {"nothing", [] {}, true},
        {"the parent moves away", [&] { island->transform().setPosition({30, 0, 0}); }, false},
        {"a wider footprint reaches the view", [&] { m->ObjectVisibilityWidth = 52; }, true},
        {"a narrower one again", [&] { m->ObjectVisibilityWidth = 2; }, false},
        {"the camera follows", [&] { camera->transform().setPosition({30, 20, 0}); }, true},
        {"other code hides it", [&] { m->Hide(); }, true},
        {"the safety factor grows", [&] { setField(*culling, "seenByCameraSizeSafetyScaleFactor", 40.0f); }, false},
        // Its border's near side now crosses the middle of the view.
        {"the object itself moves", [&] { m->transform().setLocalPosition({0, 0, 40}); }, true},
        {"nothing", [] {}, true},
    };
    for (const Step& step : steps) {
        step.change();
        frames(5);
        EXPECT_EQ(m->isShown, step.shown) << step.what;
    }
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

// A switched-off marker (its object or an island above it inactive) is left out of the passes, its
// renderers as they were, and tested in the first frame it is back on; a marker listed twice is read
// by every pass as before; a culling removed before its markers leaves them nothing to call.
TEST_F(CullingTest, ASwitchedOffMarkerIsLeftAsItWasAndTestedInTheFrameItComesBackOn) {
    GameObject* island = scene.createObject("Island");
    auto* onIsland = marked("OnIsland", {1, 0, 1});
    onIsland->gameObject().setParent(island);
    auto* off = marked("Off", {30, 0, 0});
    auto* twice = marked("Twice", {0, 0, 30});
    prepare({onIsland, off, twice, twice});
    frames(1);  // the first pass tests everything
    EXPECT_TRUE(onIsland->isShown);
    EXPECT_FALSE(off->isShown);
    EXPECT_FALSE(twice->isShown);

    island->setActive(false);
    off->gameObject().setActive(false);
    twice->gameObject().setActive(false);
    onIsland->transform().setPosition({40, 0, 0});
    off->transform().setPosition({0, 0, 0});
    twice->transform().setPosition({-1, 0, 0});
    frames(5);  // a pass
    EXPECT_TRUE(onIsland->isShown);   // left as it was
    EXPECT_FALSE(off->isShown);       // left as it was
    EXPECT_TRUE(twice->isShown);      // listed twice: read by every pass
    EXPECT_EQ(renderersOn(*onIsland), (std::vector<bool>{true, true}));

    island->setActive(true);
    off->gameObject().setActive(true);
    frames(1);  // not a pass: the markers that came back on are tested now
    EXPECT_FALSE(onIsland->isShown);
    EXPECT_EQ(renderersOn(*onIsland), (std::vector<bool>{false, false}));
    EXPECT_TRUE(off->isShown);

    off->gameObject().setActive(false);
    off->gameObject().setActive(true);
    off->transform().setPosition({30, 0, 0});
    frames(3);  // the next pass is at the tenth frame
    EXPECT_FALSE(off->isShown);  // came back on and was tested in the frame after

    scene.destroy(&culling->gameObject());
    frames(1);
    island->setActive(false);
    island->setActive(true);  // nobody to tell
    frames(1);
    EXPECT_FALSE(onIsland->isShown);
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
