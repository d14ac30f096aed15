#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

void frames(Scene& scene, int n) {
    for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
}

} // namespace

// The hop of a piece: x and z over the whole flight, y up and down in halves, each tween writing
// only its own world axis. The piece's parent is turned and scaled and moves in mid-flight.
TEST(AxisTween, EachAxisReachesItsWorldTargetWhileTheOthersRunAndTheParentMoves) {
    Scene scene;
    GameObject* parent = scene.createObject("InUse");
    parent->transform().setPosition({2, 1, -3});
    parent->transform().setEulerAngles({0, 60, 0});
    parent->transform().setLocalScale({2, 1, 0.5f});
    GameObject* piece = scene.createObject("Piece", parent);
    piece->transform().setPosition({0, 0, 0});
    Tweens& tweens = tweensOf(scene);
    Transform& t = piece->transform();

    tweens.moveX(t, 4, 1).setEase(Ease::InOutSine);
    tweens.moveZ(t, -2, 1).setEase(Ease::InOutSine);
    tweens.moveY(t, 1.5f, 0.5f).setEase(Ease::InOutSine);
    frames(scene, 15);
    const glm::vec3 quarter = t.position();
    EXPECT_GT(quarter.x, 0.1f);
    EXPECT_LT(quarter.x, 2.0f);
    EXPECT_GT(quarter.y, 0.1f);
    EXPECT_LT(quarter.z, -0.05f);

    parent->transform().setPosition({-5, 3, 4});  // the world axes still go where they were sent
    frames(scene, 16);
    EXPECT_NEAR(t.position().y, 1.5f, 1e-4f);
    tweens.moveY(t, 0, 0.5f).setEase(Ease::InOutSine);
    frames(scene, 31);
    EXPECT_NEAR(t.position().x, 4, 1e-4f);
    EXPECT_NEAR(t.position().y, 0, 1e-4f);
    EXPECT_NEAR(t.position().z, -2, 1e-4f);
    EXPECT_EQ(tweens.active(), 0u);

    // The local form moves along the parent's own axis.
    const glm::vec3 local = t.localPosition();
    tweens.localMoveY(t, local.y + 2, 0.25f);
    frames(scene, 16);
    EXPECT_NEAR(t.localPosition().x, local.x, 1e-5f);
    EXPECT_NEAR(t.localPosition().y, local.y + 2, 1e-5f);
    EXPECT_NEAR(t.localPosition().z, local.z, 1e-5f);
}

// Finished and killed tweens leave the list and their storage is taken again by later tweens: a
// kept axis move must not run again as part of what reuses its storage, and a kill between
// updates must still stop and drop its tweens.
TEST(AxisTween, ReusedStorageAndKillsBetweenUpdatesLeaveNoStaleMove) {
    struct Case {
        const char* name;
        void (*run)(Tweens& tweens, Transform& t, Transform& other);
        glm::vec3 position;  // of t at the end
        glm::vec3 scale;     // of t at the end
    };
    const Case cases[] = {
        {"a scale after a finished move", [](Tweens& tw, Transform& t, Transform&) {
             tw.moveX(t, 3, 0.1f);
             frames(t.gameObject().scene(), 10);
             t.setPosition({0, 0, 0});
             tw.scale(t, 2.0f, 0.1f);
             frames(t.gameObject().scene(), 10);
         }, {0, 0, 0}, {2, 2, 2}},
        {"a move killed between updates", [](Tweens& tw, Transform& t, Transform&) {
             tw.moveY(t, 5, 1);
             tw.kill(&t);
             frames(t.gameObject().scene(), 70);
         }, {0, 0, 0}, {1, 1, 1}},
        {"a move killed after its first step, then another object's move", [](Tweens& tw, Transform& t, Transform& o) {
             tw.moveZ(t, 5, 1).setEase(Ease::Linear);
             frames(t.gameObject().scene(), 6);
             tw.kill(&t);
             t.setPosition({0, 0, 0});
             tw.moveX(o, 1, 0.1f);
             frames(t.gameObject().scene(), 10);
         }, {0, 0, 0}, {1, 1, 1}},
        {"everything killed, then a local move", [](Tweens& tw, Transform& t, Transform& o) {
             tw.moveX(t, 5, 1);
             tw.moveX(o, 5, 1);
             frames(t.gameObject().scene(), 2);
             tw.killAll();
             t.setPosition({0, 0, 0});
             tw.localMoveY(t, 2, 0.1f);
             frames(t.gameObject().scene(), 10);
         }, {0, 2, 0}, {1, 1, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene scene;
        GameObject* piece = scene.createObject("Piece");
        GameObject* other = scene.createObject("Other");
        Tweens& tweens = tweensOf(scene);
        k.run(tweens, piece->transform(), other->transform());
        EXPECT_EQ(tweens.active(), 0u);
        const glm::vec3 p = piece->transform().position();
        const glm::vec3 s = piece->transform().localScale();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(p[i], k.position[i], 1e-5f) << i;
            EXPECT_NEAR(s[i], k.scale[i], 1e-5f) << i;
        }
    }
}

// Curve values are kept for the last two (curve, progress) pairs of an update: tweens of different
// curves and lengths, in every interleaving, each get their own curve's value.
TEST(AxisTween, KeptCurveValuesAnswerOnlyTheirOwnCurveAndProgress) {
    struct Spec {
        Ease ease;
        float duration;
    };
    const std::vector<std::vector<Spec>> runs = {
        {{Ease::InOutSine, 1}, {Ease::InOutSine, 1}, {Ease::InOutSine, 0.5f}},
        {{Ease::InOutSine, 1}, {Ease::Linear, 1}, {Ease::InOutSine, 1}, {Ease::OutBack, 1}, {Ease::Linear, 1}},
        {{Ease::InOutSine, 1}, {Ease::InOutSine, 0.5f}, {Ease::InOutSine, 0.25f}, {Ease::InOutSine, 1},
         {Ease::InOutSine, 0.5f}, {Ease::InOutSine, 0.25f}},
        {{Ease::OutBack, 0.5f}, {Ease::Linear, 0.5f}, {Ease::OutBack, 0.25f}, {Ease::Linear, 0.5f}},
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        SCOPED_TRACE(r);
        Scene scene;
        Tweens& tweens = tweensOf(scene);
        const std::vector<Spec>& specs = runs[r];
        std::vector<float> got(specs.size(), -1);
        for (std::size_t i = 0; i < specs.size(); ++i)
            tweens.to(&got[i], nullptr, specs[i].duration, [&got, i](float e, bool) { got[i] = e; }).setEase(specs[i].ease);
        float elapsed = 0;  // summed as the tweens sum it
        for (int frame = 1; frame <= 15; ++frame) {
            tweens.update(0.04f);
            elapsed += 0.04f;
            for (std::size_t i = 0; i < specs.size(); ++i) {
                const float p = std::min(1.0f, elapsed / specs[i].duration);
                EXPECT_EQ(got[i], p < 1 ? evaluate(specs[i].ease, p) : 1.0f) << "frame " << frame << " tween " << i;
            }
        }
    }
}
