// Penetration between placed shapes: normal direction and depth, including the deep cases.
#include "platform/physics/ShapeQueries.h"

#include <gtest/gtest.h>

#include <string>

namespace isles::physics {
namespace {

// Builds shapes directly in world space, without bodies or a world, and checks the contact
// findContact reports for each pair. A sphere is stored as a segment whose two ends coincide, a
// capsule as a segment with a radius, and a box as a centre with half extents and axes. The table
// gives the expected normal and depth for one order of the pair, and the test derives the other
// order from it.
WorldShape sphere(glm::vec3 c, float r) {
    WorldShape s;
    s.type = ShapeType::Sphere;
    s.a = s.b = c;
    s.radius = r;
    return s;
}

// The ends are those of the inner segment, not the tips: from y = 0.5 to 1.5 with radius 0.5 the
// capsule spans 0 to 2.
WorldShape capsule(glm::vec3 a, glm::vec3 b, float r) {
    WorldShape s;
    s.type = ShapeType::Capsule;
    s.a = a;
    s.b = b;
    s.radius = r;
    return s;
}

WorldShape box(glm::vec3 c, glm::vec3 half, float yawDegrees = 0.0f) {
    WorldShape s;
    s.type = ShapeType::Box;
    s.a = c;
    s.halfExtents = half;
    // The columns of the matrix are the box's own axes in world space; a yaw of 0 gives the
    // identity.
    s.axes = glm::mat3_cast(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    return s;
}

struct ContactCase {
    const char* name;
    WorldShape first;
    WorldShape second;
    // When false, normal and depth in the row are placeholders that nothing compares.
    bool overlap;
    glm::vec3 normal;  // from first toward second
    // How far the shapes must move apart along the normal until they only touch.
    float depth;
};

class PhysicsContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(PhysicsContact, NormalAndDepth) {
    const ContactCase& c = GetParam();
    Contact contact;
    ASSERT_EQ(findContact(c.first, c.second, contact), c.overlap);
    // Without an overlap the contact holds nothing to compare.
    if (!c.overlap) return;
    EXPECT_NEAR(glm::distance(contact.normal, c.normal), 0.0f, 1e-4f)
        << contact.normal.x << " " << contact.normal.y << " " << contact.normal.z;
    EXPECT_NEAR(contact.depth, c.depth, 1e-4f);

    // Swapping the shapes flips the normal and keeps the depth.
    Contact swapped;
    ASSERT_TRUE(findContact(c.second, c.first, swapped));
    EXPECT_NEAR(glm::distance(swapped.normal, -c.normal), 0.0f, 1e-4f);
    EXPECT_NEAR(swapped.depth, c.depth, 1e-4f);
}

const glm::vec3 X(1, 0, 0), Y(0, 1, 0);

INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsContact,
    ::testing::Values(
        ContactCase{"Spheres", sphere({0, 0, 0}, 0.5f), sphere({0.8f, 0, 0}, 0.5f), true, X, 0.2f},
        ContactCase{"SpheresTouching", sphere({0, 0, 0}, 0.5f), sphere({1, 0, 0}, 0.5f), false, X, 0},
        ContactCase{"CapsuleOnGround", capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f), box({0, -0.4f, 0}, {5, 0.5f, 5}),
                    true, -Y, 0.1f},
        // A tall capsule beside a short one whose span lies in its middle: a straight side push.
        ContactCase{"ParallelCapsules", capsule({0, 0, 0}, {0, 10, 0}, 0.4f), capsule({0.7f, 4, 0}, {0.7f, 5, 0}, 0.4f),
                    true, X, 0.1f},
        ContactCase{"SphereCentreInsideBox", box({0, 0, 0}, {1, 1, 1}), sphere({0.9f, 0, 0}, 0.2f), true, X, 0.3f},
        ContactCase{"SphereAtTurnedBoxEdge", box({0, 0, 0}, {1, 1, 1}, 45.0f), sphere({1.5f, 0, 0}, 0.2f), true, X,
                    0.2f - (1.5f - 1.41421356f)},
        ContactCase{"BoxOnGround", box({0, 0.2f, 0}, {0.25f, 0.25f, 0.25f}), box({0, -0.5f, 0}, {5, 0.5f, 5}), true, -Y,
                    0.05f},
        ContactCase{"BoxesApart", box({0, 0, 0}, {1, 1, 1}), box({2.5f, 0, 0}, {1, 1, 1}, 30.0f), false, X, 0},
        ContactCase{"LyingCapsuleOnBox", capsule({-2, 0.6f, 0}, {2, 0.6f, 0}, 0.2f), box({0, 0, 0}, {0.5f, 0.5f, 0.5f}),
                    true, -Y, 0.1f},
        ContactCase{"CapsuleThroughBox", capsule({0.8f, -2, 0}, {0.8f, 2, 0}, 0.1f), box({0, 0, 0}, {1, 1, 1}), true,
                    -X, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace isles::physics
