// Ray casts: what is hit, where, and what is skipped.
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace isles {
namespace {

using test::addGround;
using test::addStatic;
using test::addStaticBox;

// Casts rays into small worlds and checks which collider is hit, how far along the ray, and with
// what point and normal. A table-driven suite places one shape per world and compares the full hit
// record, while the plain tests combine several colliders to check which one wins or is passed
// over. Each test builds its own world and never steps it, so a cast must already see bodies as
// the last add, move or disable left them.
constexpr float kTight = 1e-4f;
const glm::vec3 kDown(0.0f, -1.0f, 0.0f);

struct ShapeCase {
    const char* name;
    ColliderDesc shape;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 origin;
    // Need not be unit length: the BoxSideAtAngle row passes a vector of length 5.
    glm::vec3 direction;
    // Measured in world units along the normalised direction, not as a multiple of the direction's
    // length.
    float distance;
    glm::vec3 normal;
};

// Takes the description by value and returns the changed copy, so a row of the table can turn a
// collider inside its own body in one expression.
ColliderDesc turned(ColliderDesc d, glm::quat q) {
    d.rotation = q;
    return d;
}

const glm::quat kQuarterY = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
const glm::quat kQuarterZ = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
const glm::quat kNone = glm::identity<glm::quat>();

class PhysicsRaycastShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PhysicsRaycastShape, HitsAtTheExpectedPointWithTheSurfaceNormal) {
    const ShapeCase& c = GetParam();
    PhysicsWorld world;
    BodyDesc desc;
    desc.position = c.position;
    desc.rotation = c.rotation;
    const BodyId body = world.addBody(desc);
    const ColliderId target = world.addCollider(body, c.shape);

    const auto hit = world.raycast(c.origin, c.direction * 3.0f);  // length of direction is ignored
    // Stops here on a miss, because the checks below dereference the optional.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_NEAR(hit->distance, c.distance, kTight);
    // The point follows from the row's own distance, so a wrong distance and a wrong point show up
    // as separate failures.
    const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
    EXPECT_NEAR(glm::distance(hit->point, expectedPoint), 0.0f, kTight);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, kTight);
}

// Capsule heights include the caps: height 4 centred at y = 2 tops out at 4, which is 6 below an
// origin at 10. TurnedBodyBox is hit at z = 2.5 only because the half extent 3 now lies along z;
// unturned it reaches just 0.2. BoxSideAtAngle travels 3 in x to the face at -1 with a unit x
// component of 0.8, so 3 / 0.8 = 3.75, and z is then -0.75, still on the face.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsRaycastShape,
    ::testing::Values(
        ShapeCase{"BoxTop", ColliderDesc::box({1, 0.5f, 1}), {0, 0, 0}, kNone, {0.3f, 5, 0.2f}, kDown, 4.5f, {0, 1, 0}},
        ShapeCase{"Sphere", ColliderDesc::sphere(0.5f), {2, 1, 0}, kNone, {2, 10, 0}, kDown, 8.5f, {0, 1, 0}},
        ShapeCase{"CapsuleCapFromAbove", ColliderDesc::capsule(0.3f, 4), {0, 2, 0}, kNone, {0, 10, 0}, kDown, 6.0f, {0, 1, 0}},
        ShapeCase{"CapsuleSide", ColliderDesc::capsule(0.3f, 4), {0, 2, 0}, kNone, {-5, 2, 0}, {1, 0, 0}, 4.7f, {-1, 0, 0}},
        // Body turned a quarter about y: the long box axis now runs along z.
        ShapeCase{"TurnedBodyBox", ColliderDesc::box({3, 0.5f, 0.2f}), {0, 0, 0}, kQuarterY, {0, 5, 2.5f}, kDown, 4.5f, {0, 1, 0}},
        // Collider turned a quarter about z inside an unturned body: the capsule lies along x.
        ShapeCase{"LyingCapsule", turned(ColliderDesc::capsule(0.5f, 4), kQuarterZ), {0, 0, 0}, kNone, {1.2f, 5, 0}, kDown, 4.5f, {0, 1, 0}},
        ShapeCase{"BoxSideAtAngle", ColliderDesc::box({1, 1, 1}), {0, 0, 0}, kNone, {-4, 0, -3}, {4, 0, 3}, 5.0f - 1.25f, {-1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRaycast, DownHitsTheNearestColliderBelowAndMissesWhenNothingIsThere) {
    PhysicsWorld world;
    const auto ground = addGround(world, 0.0f);
    const auto trunk = addStatic(world, {3.0f, 2.0f, 0.0f}, ColliderDesc::capsule(0.4f, 4.0f), "Deposit");

    const auto onGround = world.raycast({1.0f, 3.0f, 1.0f}, kDown);
    ASSERT_TRUE(onGround);
    EXPECT_EQ(onGround->collider, ground.collider);
    EXPECT_EQ(world.colliderTag(onGround->collider), "Ground");
    EXPECT_NEAR(onGround->distance, 3.0f, kTight);

    // Trunk and ground both lie under this ray. The trunk top at y = 4 is 6 away and the ground
    // 10, so the nearer one must win.
    const auto onTrunk = world.raycast({3.0f, 10.0f, 0.0f}, kDown);
    ASSERT_TRUE(onTrunk);
    EXPECT_EQ(onTrunk->collider, trunk.collider);
    EXPECT_NEAR(onTrunk->point.y, 4.0f, kTight);

    EXPECT_FALSE(world.raycast({30.0f, 3.0f, 0.0f}, kDown)) << "beside the island";
    EXPECT_FALSE(world.raycast({1.0f, 3.0f, 1.0f}, {0.0f, 1.0f, 0.0f})) << "upwards";
    EXPECT_FALSE(world.raycast({1.0f, 3.0f, 1.0f}, kDown, 2.5f)) << "too short";
    // The length limit is inclusive: the ground is exactly 3 below the origin, and both numbers
    // are exact in floating point.
    EXPECT_TRUE(world.raycast({1.0f, 3.0f, 1.0f}, kDown, 3.0f)) << "exactly long enough";
    // A zero vector cannot be normalised, so the cast has to report no hit.
    EXPECT_FALSE(world.raycast({1.0f, 3.0f, 1.0f}, glm::vec3(0.0f))) << "no direction";
}

TEST(PhysicsRaycast, SkipsTheColliderItStartsInAndDisabledTriggerAndMaskedOnes) {
    PhysicsWorld world;
    const auto ground = addGround(world, 0.0f);
    // A wall whose check point lies inside it: the ray must reach the ground beneath.
    addStaticBox(world, {0.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, "Wall");
    // The wall spans y = 0 to 4 and the origin is at 3. Leaving a shape from the inside does not
    // count as a hit.
    EXPECT_EQ(world.raycast({0.0f, 3.0f, 0.0f}, kDown)->collider, ground.collider);

    // Three colliders are stacked over x = 5, each to be skipped for a different reason: a
    // disabled box up to y = 1.2, a trigger up to 3 and a box on another layer up to 3.2.
    const auto off = addStaticBox(world, {5.0f, 1.0f, 0.0f}, {1.0f, 0.2f, 1.0f});
    world.setColliderEnabled(off.collider, false);
    ColliderDesc zone = ColliderDesc::box({1.0f, 1.0f, 1.0f});
    zone.isTrigger = true;
    addStatic(world, {5.0f, 2.0f, 0.0f}, zone);
    ColliderDesc hidden = ColliderDesc::box({1.0f, 0.2f, 1.0f});
    hidden.layers = 1u << 3;
    const auto layered = addStatic(world, {5.0f, 3.0f, 0.0f}, hidden);

    // Spelled out only because the layer mask comes after the length in the argument list.
    const float unlimited = std::numeric_limits<float>::infinity();
    EXPECT_EQ(world.raycast({5.0f, 5.0f, 0.0f}, kDown, unlimited, kDefaultLayer)->collider, ground.collider);
    // Without a mask the box on layer bit 3 counts too, and its top at 3.2 is the first thing
    // below the origin.
    EXPECT_EQ(world.raycast({5.0f, 5.0f, 0.0f}, kDown)->collider, layered.collider);
}

TEST(PhysicsRaycast, LongRaysWalkTheGridInEveryDirection) {
    // Targets far apart in different cells; the ray must cross many empty cells to reach them.
    PhysicsWorld world;
    const auto east = addStaticBox(world, {120.0f, 0.0f, 3.0f}, {0.5f, 0.5f, 0.5f});
    // The centre is 100 away along (-0.6, 0, -0.8). The ray enters through the z face, the last of
    // the two it crosses, which saves 0.5 / 0.8 = 0.625.
    const auto southWest = addStaticBox(world, {-60.0f, 0.0f, -80.0f}, {0.5f, 0.5f, 0.5f});
    addStaticBox(world, {0.0f, 0.0f, 40.0f}, {0.5f, 0.5f, 0.5f});  // off every ray below

    const auto hitEast = world.raycast({0.0f, 0.0f, 3.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(hitEast);
    EXPECT_EQ(hitEast->collider, east.collider);
    // Looser than kTight because floats grow coarser with size: near 380 neighbouring values are
    // about 3e-5 apart.
    EXPECT_NEAR(hitEast->distance, 119.5f, 1e-3f);

    const auto hitSouthWest = world.raycast({0.0f, 0.0f, 0.0f}, {-60.0f, 0.0f, -80.0f});
    ASSERT_TRUE(hitSouthWest);
    EXPECT_EQ(hitSouthWest->collider, southWest.collider);
    EXPECT_NEAR(hitSouthWest->distance, 100.0f - 0.625f, 1e-3f);

    // From outside everything the grid ever held, pointing in.
    const auto fromAfar = world.raycast({500.0f, 0.0f, 3.0f}, {-1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(fromAfar);
    EXPECT_EQ(fromAfar->collider, east.collider);
    EXPECT_NEAR(fromAfar->distance, 379.5f, 1e-3f);
}

TEST(PhysicsRaycast, SeesBodiesWhereTheyWereMovedAndHugeGround) {
    PhysicsWorld world;
    // Big enough to be kept outside the cells.
    const auto sea = addGround(world, -5.0f, {500.0f, 0.5f, 500.0f});
    const auto crate = addStaticBox(world, {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    const auto walker = test::addCharacter(world, {0.0f, 1.0f, 50.0f});

    // No step follows the move, so the lookup structure must be updated by setPosition itself. The
    // old place is then checked for a leftover entry and the new one for a hit.
    world.setPosition(crate.body, {200.0f, 0.0f, 0.0f});
    EXPECT_EQ(world.raycast({0.0f, 5.0f, 0.0f}, kDown)->collider, sea.collider);
    EXPECT_EQ(world.raycast({200.0f, 5.0f, 0.0f}, kDown)->collider, crate.collider);

    // The same check for a dynamic body. The sea reaches 500 each way, so it also lies under the
    // new place, and the walker must be found as the nearer of the two.
    world.setPosition(walker.body, {-300.0f, 1.0f, 0.0f});
    EXPECT_EQ(world.raycast({-300.0f, 5.0f, 0.0f}, kDown)->collider, walker.collider);
    EXPECT_EQ(world.raycast({0.0f, 5.0f, 50.0f}, kDown)->collider, sea.collider);
}

} // namespace
} // namespace isles
