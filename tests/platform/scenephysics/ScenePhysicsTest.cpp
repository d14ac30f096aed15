#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/scenephysics/PhysicsSystem.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/scenephysics/SphereCollider.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Drives a body with a fixed velocity in every physics step, keeping what gravity gave it.
class Pusher : public Component {
    ISLES_COMPONENT(Pusher)
public:
    Rigidbody* body = nullptr;
    glm::vec3 horizontal{0.0f};
    void onPhysicsStep() override {
        const glm::vec3 v = body->velocity();
        body->setVelocity({horizontal.x, v.y, horizontal.z});
    }
};

// Writes down every trigger hook it hears: "+name" on enter, "-name" on leave.
class Recorder : public Component {
    ISLES_COMPONENT(Recorder)
public:
    std::vector<std::string> log;
    void onTriggerEnter(Collider& c) override { log.push_back("+" + c.gameObject().name()); }
    void onTriggerExit(Collider& c) override { log.push_back("-" + c.gameObject().name()); }
};

struct ScenePhysics : ::testing::Test {
    Scene scene;

    GameObject* box(const char* name, glm::vec3 position, glm::vec3 size, const char* tag = "") {
        GameObject* o = scene.createObject(name);
        o->setTag(tag);
        o->transform().setPosition(position);
        o->addComponent<BoxCollider>()->size = size;
        return o;
    }

    // A character: a capsule 2 high standing on its object's position, rotation frozen.
    Rigidbody* character(const char* name, glm::vec3 position) {
        GameObject* o = scene.createObject(name);
        o->setTag("Character");
        o->transform().setPosition(position);
        auto* capsule = o->addComponent<CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 2.0f;
        capsule->center = {0, 1, 0};
        auto* rb = o->addComponent<Rigidbody>();
        rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
        return rb;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
};

TEST_F(ScenePhysics, ACapsuleSlidesAlongAWallAndStopsAtATrunk) {
    scene.beginCreation();
    box("Ground", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
    box("Wall", {0, 1, 2.5f}, {40, 2, 1});  // its face at z = 2
    GameObject* tree = scene.createObject("Trunk");
    tree->transform().setPosition({4, 0, 1.5f});
    auto* trunk = tree->addComponent<CapsuleCollider>();
    trunk->radius = 0.5f;
    trunk->height = 4;
    trunk->center = {0, 2, 0};
    Rigidbody* rb = character("Player", {0, 0, 0});
    auto* pusher = rb->gameObject().addComponent<Pusher>();
    pusher->body = rb;
    pusher->horizontal = {2, 0, 2};  // diagonally into the wall, along it towards the trunk
    scene.endCreation();

    frames(60);  // 1 s: the wall is reached after 0.75 s, long before the trunk

    glm::vec3 p = rb->transform().position();
    EXPECT_NEAR(p.z, 1.5f, 0.02f);  // against the wall: its face minus the radius
    EXPECT_GT(p.x, 1.5f);           // kept sliding along x
    EXPECT_NEAR(p.y, 0.0f, 0.02f);  // standing on the ground

    frames(180);
    p = rb->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 0.05f);  // stopped at the trunk: 4 - 0.5 - 0.5
    EXPECT_NEAR(p.z, 1.5f, 0.02f);
    EXPECT_NEAR(p.y, 0.0f, 0.02f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.05f);
}

TEST_F(ScenePhysics, TriggerEnterAndLeaveReachBothObjectsAndSwitchingOffLeaves) {
    scene.beginCreation();
    GameObject* zone = scene.createObject("Zone");
    zone->transform().setPosition({3, 1, 0});
    auto* sphere = zone->addComponent<SphereCollider>();
    sphere->radius = 1;
    sphere->isTrigger = true;
    auto* zoneLog = zone->addComponent<Recorder>();
    Rigidbody* rb = character("Player", {0, 0, 0});
    rb->useGravity = false;
    auto* playerLog = rb->gameObject().addComponent<Recorder>();
    auto* pusher = rb->gameObject().addComponent<Pusher>();
    pusher->body = rb;
    pusher->horizontal = {2, 0, 0};
    scene.endCreation();

    frames(60);  // reaches the zone (x > 1.5 after 0.75 s) and is inside it
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"+Player"}));
    EXPECT_EQ(playerLog->log, (std::vector<std::string>{"+Zone"}));

    // Switched off inside the zone: it leaves; switched on again: it enters again.
    pusher->horizontal = {0, 0, 0};
    rb->gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"+Player", "-Player"}));
    rb->gameObject().setActive(true);
    frames(2);
    EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"+Player", "-Player", "+Player"}));
    // The player's own recorder was off when the leave came, so it heard nothing then.
    EXPECT_EQ(playerLog->log, (std::vector<std::string>{"+Zone", "+Zone"}));

    // A zone that pulses in scale while the body stays inside reports nothing new.
    zone->transform().setLocalScale(glm::vec3(1.2f));
    frames(2);
    zone->transform().setLocalScale(glm::vec3(1.0f));
    frames(2);
    EXPECT_EQ(zoneLog->log.size(), 3u);

    // A disabled trigger component reports the leave to the other side only.
    sphere->setEnabled(false);
    frames(2);
    EXPECT_EQ(zoneLog->log.back(), "-Player");
    EXPECT_EQ(playerLog->log.back(), "-Zone");

    // Moving out of the zone leaves it.
    sphere->setEnabled(true);
    frames(2);
    EXPECT_EQ(playerLog->log.back(), "+Zone");
    pusher->horizontal = {4, 0, 0};
    frames(60);
    EXPECT_EQ(playerLog->log.back(), "-Zone");
    EXPECT_EQ(zoneLog->log.back(), "-Player");
}

TEST_F(ScenePhysics, ADownwardRayReturnsTheColliderBelowAsTheSceneIsNow) {
    scene.beginCreation();
    GameObject* ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10}, "Ground");
    GameObject* zone = box("Zone", {0, 2, 0}, {4, 1, 4});
    zone->getComponent<BoxCollider>()->isTrigger = true;
    scene.endCreation();

    PhysicsSystem& physics = scene.system<PhysicsSystem>();
    // No physics step has run yet: the ray sees the colliders all the same, and not the trigger.
    auto hit = physics.raycast({1, 5, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ground->getComponent<BoxCollider>());
    EXPECT_EQ(hit->collider->tag(), "Ground");
    EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

    EXPECT_FALSE(physics.raycast({1, 5, 1}, {0, -1, 0}, 4.0f));  // too short
    EXPECT_FALSE(physics.raycast({20, 5, 1}, {0, -1, 0}));       // beside the ground

    ground->transform().setPosition({20, -0.5f, 0});  // moved by code: seen at once
    EXPECT_TRUE(physics.raycast({20, 5, 1}, {0, -1, 0}));
    ground->setActive(false);
    EXPECT_FALSE(physics.raycast({20, 5, 1}, {0, -1, 0}));
}

TEST_F(ScenePhysics, ChildCollidersMoveWithTheirBodyAndAScaleOfZeroKeepsOneOut) {
    scene.beginCreation();
    box("Ground", {0, -0.5f, 0}, {40, 1, 40}, "Ground");
    Rigidbody* rb = character("Cart", {0, 0, 0});
    GameObject* roof = scene.createObject("Roof", &rb->gameObject());
    roof->transform().setLocalPosition({0, 3, 0});
    roof->addComponent<BoxCollider>()->size = {2, 0.2f, 2};
    auto* pusher = rb->gameObject().addComponent<Pusher>();
    pusher->body = rb;
    pusher->horizontal = {3, 0, 0};
    GameObject* bud = box("Bud", {-5, 0.5f, 0}, {1, 1, 1});
    bud->transform().setLocalScale(glm::vec3(0));
    scene.endCreation();

    frames(60);
    PhysicsSystem& physics = scene.system<PhysicsSystem>();
    const float x = rb->transform().position().x;
    EXPECT_NEAR(x, 3.0f, 0.05f);
    auto hit = physics.raycast({x, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Roof");
    EXPECT_EQ(hit->collider->attachedRigidbody(), rb);

    EXPECT_EQ(physics.raycast({-5, 10, 0}, {0, -1, 0})->collider->gameObject().name(), "Ground");
    bud->transform().setLocalScale(glm::vec3(1));
    EXPECT_EQ(physics.raycast({-5, 10, 0}, {0, -1, 0})->collider->gameObject().name(), "Bud");
}

// A static collider takes its pose and size from its object's world values, so a parent that moves,
// turns or scales it carries it along, whether a step or a ray cast comes next.
TEST_F(ScenePhysics, AStaticColliderFollowsItsParentsMovesAndScale) {
    GameObject* stand = scene.createObject("Stand");
    GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->setParent(stand);
    frames(1);
    PhysicsSystem& physics = scene.system<PhysicsSystem>();
    auto hitsCrate = [&](float x, float z) {
        auto hit = physics.raycast({x, 10, z}, {0, -1, 0});
        return hit && hit->collider->gameObject().name() == "Crate";
    };
    ASSERT_TRUE(hitsCrate(0, 0));

    stand->transform().setPosition({6, 0, 0});
    frames(1);
    EXPECT_FALSE(hitsCrate(0, 0));
    EXPECT_TRUE(hitsCrate(6, 0));

    stand->transform().setPosition({6, 0, 5});  // read back by the ray cast, with no step between
    EXPECT_TRUE(hitsCrate(6, 5));
    EXPECT_FALSE(hitsCrate(6, 0));

    stand->transform().setLocalScale({3, 1, 1});  // now 3 wide
    frames(1);
    EXPECT_TRUE(hitsCrate(7.3f, 5));
    stand->transform().setEulerAngles({0, 90, 0});  // and 3 deep instead
    frames(1);
    EXPECT_FALSE(hitsCrate(7.3f, 5));
    EXPECT_TRUE(hitsCrate(6, 6.3f));
}

} // namespace
