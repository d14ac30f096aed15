// Handles stay safe after removal; bad descriptions are refused with a clear line.
#include "PhysicsFixture.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace isles {
namespace {

// A removed body's slot is used again, so an index alone cannot tell the old handle from the new
// one. Each call through the old handle must notice this and do nothing.
TEST(PhysicsHandles, StaleHandlesDoNothingAndNeverReachTheSlotsNextOccupant) {
    PhysicsWorld world;
    const auto first = test::addCharacter(world, {1.0f, 2.0f, 3.0f});
    world.removeBody(first.body);
    EXPECT_FALSE(world.contains(first.body));
    EXPECT_FALSE(world.contains(first.collider));

    const auto second = test::addCharacter(world, {7.0f, 0.0f, 0.0f});
    // Without this reuse the checks below would prove little, since the stale handle would point
    // at an empty slot.
    EXPECT_EQ(second.body.index, first.body.index);
    world.setPosition(first.body, {100.0f, 0.0f, 0.0f});
    world.setVelocity(first.body, {5.0f, 0.0f, 0.0f});
    world.setColliderEnabled(first.collider, false);
    world.removeCollider(first.collider);
    world.removeBody(first.body);

    EXPECT_EQ(world.position(second.body), glm::vec3(7.0f, 0.0f, 0.0f));
    EXPECT_EQ(world.velocity(second.body), glm::vec3(0.0f));
    EXPECT_TRUE(world.colliderEnabled(second.collider));
    EXPECT_EQ(world.colliderBody(second.collider), second.body);
    // Reading through a stale handle gives a neutral value, zero or an empty tag, and not the data
    // of the slot's new owner.
    EXPECT_EQ(world.position(first.body), glm::vec3(0.0f));
    EXPECT_EQ(world.colliderTag(first.collider), "");
}

TEST(PhysicsHandles, StaticBodiesKeepZeroVelocity) {
    PhysicsWorld world;
    const auto wall = test::addStaticBox(world, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    world.setVelocity(wall.body, {3.0f, 0.0f, 0.0f});
    test::runSteps(world, 10);
    EXPECT_EQ(world.velocity(wall.body), glm::vec3(0.0f));
    EXPECT_EQ(world.position(wall.body), glm::vec3(0.0f));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct BadShape {
    const char* name;
    ColliderDesc desc;
    const char* message;
};

// Takes the description by value, so the change stays in this copy and the result can be used
// inside the table.
ColliderDesc withOffset(ColliderDesc d, glm::vec3 offset) {
    d.offset = offset;
    return d;
}

class PhysicsBadShape : public ::testing::TestWithParam<BadShape> {};

TEST_P(PhysicsBadShape, IsRefusedWithAnErrorLine) {
    LogCapture log;
    PhysicsWorld world;
    const BodyId body = world.addBody({});
    const ColliderId id = world.addCollider(body, GetParam().desc);
    EXPECT_FALSE(id.valid());
    EXPECT_TRUE(log.contains(GetParam().message)) << (log.lines().empty() ? "" : log.lines()[0].text);
    // The ray runs straight down through the origin, where the refused shape would have been, to
    // show that no part of it was kept.
    EXPECT_FALSE(world.raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}));
}

// NaN compares false with every number, so a check written as "value <= 0" would let it through.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsBadShape,
    ::testing::Values(BadShape{"ZeroSphere", ColliderDesc::sphere(0.0f), "sphere collider needs a positive radius"},
                      BadShape{"NegativeCapsule", ColliderDesc::capsule(-1.0f, 2.0f), "capsule collider needs a positive radius"},
                      BadShape{"NaNCapsuleHeight", ColliderDesc::capsule(0.5f, kNaN), "capsule collider needs a height"},
                      BadShape{"FlatBox", ColliderDesc::box({1.0f, 0.0f, 1.0f}), "box collider needs positive half extents"},
                      BadShape{"NaNOffset", withOffset(ColliderDesc::sphere(1.0f), {kNaN, 0.0f, 0.0f}), "non-finite offset"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsHandles, BadBodyValuesAreReplacedWithAnErrorLine) {
    LogCapture log;
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.mass = -2.0f;
    const BodyId body = world.addBody(desc);
    // A bad mass does not refuse the body: -2 is replaced by 1 and the returned handle works.
    EXPECT_FLOAT_EQ(world.mass(body), 1.0f);
    EXPECT_TRUE(log.contains("mass must be positive"));

    // Emptied so that the next check can match only a line written by step().
    log.clear();
    world.step(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.contains("time step is not finite"));
    // The infinite step is dropped whole; multiplying by it would have left the position infinite
    // or NaN.
    EXPECT_EQ(world.position(body), glm::vec3(0.0f));

    // The shape is valid here, so the refusal comes from the default BodyId, which names no body.
    EXPECT_FALSE(world.addCollider(BodyId{}, ColliderDesc::sphere(1.0f)).valid());
}

} // namespace
} // namespace isles
