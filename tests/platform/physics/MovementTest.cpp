// Bodies moving among static colliders: walls, trunks, ground, other bodies; damping and locks.
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace isles {
namespace {

using test::addCharacter;
using test::addGround;
using test::addStatic;
using test::addStaticBox;
using test::kStep;

constexpr float kTight = 1e-4f;

// Sets the velocity before every step, the way a character controller drives its body.
void drive(PhysicsWorld& world, BodyId body, glm::vec3 velocity, int steps) {
    for (int i = 0; i < steps; ++i) {
        world.setVelocity(body, velocity);
        world.step(kStep);
    }
}

TEST(PhysicsMovement, CapsulePushedIntoWallSlidesAlongIt) {
    PhysicsWorld world;
    addGround(world);
    // A wall of two pieces, face at z = 1.5, seam at x = 1.5: the seam must not catch the body.
    addStaticBox(world, {-4.25f, 1.0f, 2.0f}, {5.75f, 2.0f, 0.5f});
    addStaticBox(world, {10.75f, 1.0f, 2.0f}, {9.25f, 2.0f, 0.5f});
    const auto player = addCharacter(world, {0.0f, 1.0f, 0.0f});

    drive(world, player.body, {3.0f, 0.0f, 4.0f}, 50);

    // Pressed against the face, standing on the ground, and the whole along-wall motion kept.
    const glm::vec3 p = world.position(player.body);
    EXPECT_NEAR(p.z, 1.0f, kTight);
    EXPECT_NEAR(p.y, 1.0f, kTight);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    const glm::vec3 v = world.velocity(player.body);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    // Light friction: the wall takes 10 % of the 4 m/s it stopped, the ground 10 % of g * dt.
    EXPECT_GT(v.x, 2.5f);
    EXPECT_LT(v.x, 3.0f);
}

TEST(PhysicsMovement, CapsuleStopsAtTreeTrunk) {
    PhysicsWorld world;
    addGround(world);
    addStatic(world, {0.0f, 2.0f, 3.0f}, ColliderDesc::capsule(0.3f, 4.0f), "Deposit");
    const auto player = addCharacter(world, {0.0f, 1.0f, 0.0f});

    // Accelerates the way the movement controller does, speed capped at 4 m/s.
    for (int i = 0; i < 100; ++i) {
        glm::vec3 v = world.velocity(player.body) + glm::vec3(0.0f, 0.0f, 20.0f) * kStep;
        if (glm::length(v) > 4.0f) v = glm::normalize(v) * 4.0f;
        world.setVelocity(player.body, v);
        world.step(kStep);
    }

    const glm::vec3 p = world.position(player.body);
    EXPECT_NEAR(p.z, 3.0f - 0.8f, kTight);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.y, 1.0f, kTight);
    EXPECT_NEAR(world.velocity(player.body).z, 0.0f, kTight);
}

TEST(PhysicsMovement, DynamicCapsuleStandsOnGroundWithoutSinkingOrJitter) {
    PhysicsWorld world;
    addGround(world, 2.0f);
    const auto body = addCharacter(world, {1.0f, 5.0f, -2.0f});

    test::runSteps(world, 50);  // falls 2 m and lands within the first second
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 50; ++i) {
        world.step(kStep);
        const float y = world.position(body.body).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        ASSERT_FLOAT_EQ(world.velocity(body.body).y, 0.0f) << "step " << i;
    }
    EXPECT_NEAR(lowest, 3.0f, kTight);
    EXPECT_LT(highest - lowest, 1e-5f);
    EXPECT_FLOAT_EQ(world.position(body.body).x, 1.0f);
    EXPECT_FLOAT_EQ(world.position(body.body).z, -2.0f);
}

TEST(PhysicsMovement, WalksAcrossSeamBetweenGroundPiecesWithoutSnagging) {
    // Ground chunks laid side by side: the shared edges must not catch the capsule's foot.
    PhysicsWorld world;
    addGround(world, 0.0f, {5.0f, 0.5f, 5.0f}, {-5.0f, 0.0f, 0.0f});
    addGround(world, 0.0f, {5.0f, 0.5f, 5.0f}, {5.0f, 0.0f, 0.0f});
    addGround(world, 0.0f, {5.0f, 0.5f, 5.0f}, {5.0f, 0.0f, 10.0f});
    const auto player = addCharacter(world, {-1.0f, 1.0f, 4.0f});

    drive(world, player.body, {2.0f, 0.0f, 2.0f}, 50);

    const glm::vec3 p = world.position(player.body);
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 6.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.0f, kTight);
}

TEST(PhysicsMovement, BoxBodyRestsOnBoxGround) {
    PhysicsWorld world;
    addGround(world);
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.position = {0.0f, 1.0f, 0.0f};
    const BodyId crate = world.addBody(desc);
    world.addCollider(crate, ColliderDesc::box({0.25f, 0.25f, 0.25f}));

    test::runSteps(world, 100);

    EXPECT_NEAR(world.position(crate).y, 0.25f, kTight);
    EXPECT_FLOAT_EQ(world.velocity(crate).y, 0.0f);
}

TEST(PhysicsMovement, DynamicBodiesSeparateByMassAndStopApproaching) {
    PhysicsWorld world;
    auto sphere = [&](float x, float mass, glm::vec3 v) {
        BodyDesc desc;
        desc.type = BodyType::Dynamic;
        desc.position = {x, 0.0f, 0.0f};
        desc.velocity = v;
        desc.mass = mass;
        desc.useGravity = false;
        const BodyId id = world.addBody(desc);
        world.addCollider(id, ColliderDesc::sphere(0.5f));
        return id;
    };
    // Overlapping by 0.4 at rest: the light one moves three quarters of the way.
    const BodyId light = sphere(0.0f, 1.0f, {});
    const BodyId heavy = sphere(0.6f, 3.0f, {});
    world.step(kStep);
    EXPECT_NEAR(world.position(light).x, -0.3f, kTight);
    EXPECT_NEAR(world.position(heavy).x, 0.7f, kTight);

    // Head-on at equal mass: the approach is removed, no bounce.
    const BodyId a = sphere(10.0f, 1.0f, {2.0f, 0.0f, 0.0f});
    const BodyId b = sphere(11.05f, 1.0f, {-2.0f, 0.0f, 0.0f});
    test::runSteps(world, 5);
    EXPECT_NEAR(world.velocity(a).x, 0.0f, kTight);
    EXPECT_NEAR(world.velocity(b).x, 0.0f, kTight);
    EXPECT_NEAR(world.position(b).x - world.position(a).x, 1.0f, kTight);
}

TEST(PhysicsMovement, KinematicBodyPushesDynamicAndIsNotPushed) {
    PhysicsWorld world;
    BodyDesc pusherDesc;
    pusherDesc.type = BodyType::Kinematic;
    pusherDesc.velocity = {1.0f, 0.0f, 0.0f};
    const BodyId pusher = world.addBody(pusherDesc);
    world.addCollider(pusher, ColliderDesc::box({0.5f, 0.5f, 0.5f}));
    const auto ball = addCharacter(world, {1.2f, 0.0f, 0.0f}, false);

    test::runSteps(world, 50);

    EXPECT_NEAR(world.position(pusher).x, 1.0f, kTight);
    EXPECT_FLOAT_EQ(world.velocity(pusher).x, 1.0f);
    EXPECT_NEAR(world.position(ball.body).x, 2.0f, kTight);  // kept against the pusher's face
}

TEST(PhysicsMovement, LinearDampingSlowsByOneOverOnePlusDtTimesDamping) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.velocity = {10.0f, 0.0f, 0.0f};
    desc.linearDamping = 2.0f;
    desc.useGravity = false;
    const BodyId body = world.addBody(desc);

    test::runSteps(world, 50);

    EXPECT_NEAR(world.velocity(body).x, 10.0f / std::pow(1.04f, 50.0f), kTight);
    // The position advances with the already damped velocity (semi-implicit Euler).
    float x = 0.0f;
    for (int i = 1; i <= 50; ++i) x += 10.0f / std::pow(1.04f, float(i)) * kStep;
    EXPECT_NEAR(world.position(body).x, x, kTight);
}

TEST(PhysicsMovement, FrozenAxesKeepNoAngularVelocity) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.useGravity = false;
    desc.angularDamping = 0.0f;
    desc.angularVelocity = {1.0f, 2.0f, 3.0f};
    desc.freezeRotation = {true, false, true};
    const BodyId body = world.addBody(desc);

    test::runSteps(world, 50);

    EXPECT_EQ(world.angularVelocity(body), glm::vec3(0.0f, 2.0f, 0.0f));
    const glm::quat expected = glm::angleAxis(2.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(std::fabs(glm::dot(world.rotation(body), expected)), 1.0f, kTight);

    // Locking every axis later stops the turn; writing the rotation still works.
    world.setFreezeRotation(body, {true, true, true});
    EXPECT_EQ(world.angularVelocity(body), glm::vec3(0.0f));
    const glm::quat set = glm::angleAxis(0.5f, glm::vec3(0.0f, 1.0f, 0.0f));
    world.setRotation(body, set);
    test::runSteps(world, 10);
    EXPECT_NEAR(std::fabs(glm::dot(world.rotation(body), set)), 1.0f, 1e-6f);
}

TEST(PhysicsMovement, RotatedBodyCarriesItsCollidersOffsetAndTurned) {
    PhysicsWorld world;
    addGround(world);
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.position = {0.0f, 2.0f, 0.0f};
    desc.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    desc.freezeRotation = {true, true, true};
    const BodyId body = world.addBody(desc);
    // Turned a quarter about z, the body's local x points up and its local y along world -x:
    // the capsule sits one metre above the body's origin and lies flat.
    ColliderDesc log = ColliderDesc::capsule(0.25f, 2.0f);
    log.offset = {1.0f, 0.0f, 0.0f};
    const ColliderId logId = world.addCollider(body, log);

    test::runSteps(world, 100);

    EXPECT_NEAR(world.position(body).y + 1.0f, 0.25f, kTight) << "collider centre rests at its radius";
    EXPECT_NEAR(world.position(body).x, 0.0f, kTight);
    const auto hit = world.raycast({0.6f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, logId);
    EXPECT_NEAR(hit->point.y, 0.5f, kTight);

    // Lifted and turned upright, the capsule stands one metre along world x and lands on its end.
    world.setPosition(body, {0.0f, 3.0f, 0.0f});
    test::runSteps(world, 1);
    world.setRotation(body, glm::identity<glm::quat>());
    test::runSteps(world, 100);
    const auto upright = world.raycast({1.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(upright);
    EXPECT_EQ(upright->collider, logId);
    EXPECT_NEAR(upright->point.y, 2.0f, kTight);
    const auto beside = world.raycast({0.6f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(beside);
    EXPECT_NE(beside->collider, logId);
}

TEST(PhysicsMovement, TeleportedStaticBodyBlocksAtItsNewPlace) {
    PhysicsWorld world;
    addGround(world);
    const auto wall = addStaticBox(world, {0.0f, 1.0f, -30.0f}, {5.0f, 2.0f, 0.5f});
    const auto player = addCharacter(world, {0.0f, 1.0f, 0.0f});

    world.setPosition(wall.body, {0.0f, 1.0f, 2.0f});
    drive(world, player.body, {0.0f, 0.0f, 3.0f}, 50);

    EXPECT_NEAR(world.position(player.body).z, 1.0f, kTight);
}

TEST(PhysicsMovement, DisabledColliderNoLongerBlocks) {
    PhysicsWorld world;
    addGround(world);
    const auto trunk = addStatic(world, {0.0f, 2.0f, 3.0f}, ColliderDesc::capsule(0.3f, 4.0f));
    const auto player = addCharacter(world, {0.0f, 1.0f, 0.0f});

    world.setColliderEnabled(trunk.collider, false);
    drive(world, player.body, {0.0f, 0.0f, 3.0f}, 50);

    EXPECT_NEAR(world.position(player.body).z, 3.0f, 1e-3f);
}

} // namespace
} // namespace isles
