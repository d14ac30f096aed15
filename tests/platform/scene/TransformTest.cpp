/*
 * Checks that world positions, rotations, matrices and versions answer the present local values
 * and parents, whatever a transform had kept from earlier reads. The tests read values first so
 * that there is something to go stale, then move, turn, scale or re-parent, and compare with sums
 * worked out by hand or with matrices and quaternions composed afresh by glm. What is read, and
 * when, is therefore part of each test: leaving out a read whose result is thrown away would make
 * the test weaker without failing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Scene.h"

using namespace isles;

namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct ParentPose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    glm::vec3 scale;
};

} // namespace

// World writes go through the parent's kept inverse; it must follow the parent whenever it changes.
TEST(Transform, WorldWritesLandWhereAskedUnderParentsThatMoveTurnAndScale) {
    // The poses are applied in turn to the same two objects, so each one finds the inverse kept
    // for the pose before it; the last mixes a turn about three axes with uneven scale.
    const ParentPose poses[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {"moved", {5, -2, 7}, {0, 0, 0}, {1, 1, 1}},
        {"turned", {1, 0, 0}, {0, 90, 0}, {1, 1, 1}},
        {"turned and squashed", {-3, 4, 2}, {30, 45, 10}, {2, 1, 0.5f}},
    };
    Scene scene;
    GameObject* parent = scene.createObject("Parent");
    GameObject* child = scene.createObject("Child", parent);
    child->transform().setLocalPosition({1, 2, 3});
    for (const ParentPose& pose : poses) {
        SCOPED_TRACE(pose.name);
        Transform& p = parent->transform();
        Transform& c = child->transform();
        (void)c.position();
        (void)p.worldToLocal();  // kept from here on, so the change below must drop it
        p.setPosition(pose.position);
        p.setEulerAngles(pose.euler);
        p.setLocalScale(pose.scale);

        c.setPosition({4, 5, 6});
        expectNear(c.position(), {4, 5, 6});
        // The first argument picks the world axis, 0 for x to 2 for z, and the other two
        // coordinates must hold: (4, 5, 6) becomes (-1, 5, 6), then (-1, 5, 9). Under a turned
        // parent such a write can change several local coordinates at once.
        c.setPositionAxis(0, -1);
        c.setPositionAxis(2, 9);
        expectNear(c.position(), {-1, 5, 9});
        c.setPositionAxis(1, 0.5f);
        expectNear(c.position(), {-1, 0.5f, 9});
        expectNear(p.inverseTransformPoint(p.transformPoint({0.3f, -2, 8})), {0.3f, -2, 8});
    }
}

TEST(Transform, VersionGrowsWithEveryChangeHereOrAboveAndOnlyThen) {
    Scene scene;
    GameObject* root = scene.createObject("Root");
    GameObject* child = scene.createObject("Child", root);
    GameObject* grandchild = scene.createObject("Grandchild", child);
    GameObject* sibling = scene.createObject("Sibling", root);
    GameObject* all[] = {root, child, grandchild, sibling};
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool grows[4];  // root, child, grandchild, sibling
    };
    // The cases run in order on one scene, each starting from what the last one left. A change
    // reaches the object and what hangs below it, so the child's new parent keeps its version when
    // it takes the child.
    const Case cases[] = {
        {"nothing", [] {}, {false, false, false, false}},
        {"child moves", [&] { child->transform().setLocalPosition({1, 0, 0}); }, {false, true, true, false}},
        {"grandchild turns", [&] { grandchild->transform().setLocalEulerAngles({0, 30, 0}); }, {false, false, true, false}},
        {"root scales", [&] { root->transform().setLocalScale(glm::vec3(2)); }, {true, true, true, true}},
        {"child moves twice", [&] {
             child->transform().setLocalPosition({2, 0, 0});
             child->transform().setLocalPosition({3, 0, 0});
         }, {false, true, true, false}},
        {"sibling takes the child", [&] { child->setParent(sibling); }, {false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        std::uint32_t before[4];
        for (int i = 0; i < 4; ++i) {
            (void)all[i]->transform().position();  // versions are compared as read with the pose
            before[i] = all[i]->transform().version();
        }
        c.apply();
        // The version is read before any pose is, so it has to show the change without waiting for
        // a world value to be composed.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i]->transform().version() != before[i], c.grows[i]) << all[i]->name();
    }
}

// Marking a subtree dirty stops at children that are dirty already; whatever mix of reads and
// writes comes before, every level answers its composed world position.
TEST(Transform, EveryLevelFollowsWritesAboveItWhateverWasReadInBetween) {
    Scene scene;
    GameObject* root = scene.createObject("Root");
    GameObject* child = scene.createObject("Child", root);
    GameObject* leaf = scene.createObject("Leaf", child);
    GameObject* other = scene.createObject("Other", child);
    child->transform().setLocalPosition({0, 1, 0});
    leaf->transform().setLocalPosition({0, 0, 1});
    other->transform().setLocalPosition({1, 0, 0});
    Transform& r = root->transform();
    // The root is only moved here, not turned or scaled, so world positions are plain sums: the
    // leaf is at root + (0, 1, 0) + (0, 0, 1).
    auto expectAll = [&](glm::vec3 rootAt) {
        expectNear(child->transform().position(), rootAt + glm::vec3(0, 1, 0));
        expectNear(leaf->transform().position(), rootAt + glm::vec3(0, 1, 1));
        expectNear(other->transform().position(), rootAt + glm::vec3(1, 1, 0));
    };
    expectAll({0, 0, 0});
    r.setPosition({1, 0, 0});
    (void)leaf->transform().position();  // one child read, its sibling not
    // Reading the leaf has refreshed it and the child above it while other is still stale, so this
    // write meets a mixed subtree, and the next one comes with nothing read in between.
    r.setPosition({2, 0, 0});
    r.setPosition({3, 0, 0});
    expectAll({3, 0, 0});
    r.setPosition({4, 0, 0});
    (void)r.position();  // the root read, nothing below it
    // The root is up to date here and everything below it is stale; the write must still reach
    // other, at 5 + 1 = 6 on x.
    r.setPosition({5, 0, 0});
    expectNear(other->transform().position(), {6, 1, 0});
    child->transform().setLocalPosition({0, 2, 0});
    expectNear(leaf->transform().position(), {5, 2, 1});
    r.setPosition({6, 0, 0});
    expectNear(leaf->transform().position(), {6, 2, 1});
    // Last read before the child moved, so one read has to take in both the child's new height of
    // 2 and the root's step to 6.
    expectNear(other->transform().position(), {7, 2, 0});
}

// Euler angles apply Z, then X, then Y; axes turned by 0 drop out without changing the result.
TEST(Transform, EulerAnglesComposeYThenXThenZWhateverAxesAreZero) {
    // The cases run from no turn through one and two axes to all three; the last tilts X by -90,
    // where the Y and Z turns act about the same line.
    const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 0, 0}, {0, 0, -45}, {30, 0, 45}, {10, 20, 30}, {-90, 180, 5}};
    for (glm::vec3 e : cases) {
        const glm::quat full = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
        const glm::quat q = quatFromEuler(e);
        // A quaternion and its negative stand for the same rotation, so a dot product of 1 or -1
        // means equal.
        EXPECT_NEAR(std::abs(glm::dot(q, full)), 1.0f, 1e-6f) << e.x << " " << e.y << " " << e.z;
    }
}

// The local turn-and-scale block is kept between changes of rotation or scale, and the world
// rotation is composed only when read: whichever values were read before a change, both must
// answer the pose composed afresh.
TEST(Transform, KeptTurnAndWorldRotationFollowEveryChange) {
    struct Case {
        const char* name;
        std::function<void(Transform& parent, Transform& child, GameObject& other)> steps;
    };
    const Case cases[] = {
        {"child scaled after its position was read", [](Transform&, Transform& c, GameObject&) {
             c.setLocalEulerAngles({0, 30, 0});
             (void)c.position();
             c.setLocalScale({2, 1, 3});
         }},
        {"child turned after its matrix was read", [](Transform&, Transform& c, GameObject&) {
             c.setLocalScale({2, 2, 2});
             (void)c.localToWorld();
             c.setLocalEulerAngles({10, 0, 40});
         }},
        {"child moved after a turn and a read", [](Transform&, Transform& c, GameObject&) {
             c.setLocalEulerAngles({0, 90, 0});
             (void)c.localToWorld();
             c.setPositionAxis(0, 4);
             c.setLocalPosition({1, 2, 3});
         }},
        {"parent turned while only the child's position was read", [](Transform& p, Transform& c, GameObject&) {
             (void)c.position();
             p.setLocalEulerAngles({0, 45, 0});
             (void)c.position();
             // By now the child's world rotation, last read before the steps, is two parent turns
             // behind.
             p.setLocalEulerAngles({20, 45, 0});
         }},
        {"parent turned after the child's rotation was read", [](Transform& p, Transform& c, GameObject&) {
             (void)c.rotation();
             p.rotate({0, 0, 30});
         }},
        {"child turned with rotate() between reads", [](Transform&, Transform& c, GameObject&) {
             (void)c.rotation();
             c.rotate({0, 15, 0});
             (void)c.position();
             c.rotate({5, 0, 0});
         }},
        {"child given to another parent after a position read", [](Transform&, Transform& c, GameObject& other) {
             (void)c.position();
             c.gameObject().setParent(&other, false);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene scene;
        GameObject* parent = scene.createObject("Parent");
        GameObject* other = scene.createObject("Other");
        GameObject* child = scene.createObject("Child", parent);
        Transform& p = parent->transform();
        Transform& c = child->transform();
        p.setLocalPosition({1, -2, 3});
        p.setLocalEulerAngles({0, 90, 0});
        p.setLocalScale({1, 2, 1});
        other->transform().setLocalEulerAngles({0, 0, 90});
        c.setLocalPosition({0.5f, 0, -1});
        (void)c.localToWorld();
        (void)c.rotation();
        k.steps(p, c, *other);

        // Taken after the steps, because the last case gives the child another parent. Both
        // possible parents are roots, so two levels make the whole world pose.
        const Transform& up = *c.parent();
        // Scale is applied first, then the turn, then the move.
        auto composed = [](const Transform& t) {
            return glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                   glm::scale(glm::mat4(1), t.localScale());
        };
        const glm::mat4 expected = composed(up) * composed(c);
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(c.localToWorld()[col][row], expected[col][row], 1e-4f);
        // World rotation is the product of the turns alone, with both scales left out.
        EXPECT_NEAR(std::abs(glm::dot(c.rotation(), up.localRotation() * c.localRotation())), 1.0f, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(p.rotation(), p.localRotation())), 1.0f, 1e-5f);
    }
}
