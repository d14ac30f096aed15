/*
 * Checks how Camera converts between world and screen space, and which spheres Frustum keeps when
 * built from a camera's view-projection matrix. Most cases set up a camera with the perspective()
 * helper, project known points and compare the results with hand-computed pixels or with the
 * points themselves. Screen positions are pixels from the bottom left, with depth as z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/camera/Frustum.h"

namespace isles {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Sets the position before lookAt(), since the direction to the target depends on where the camera
// stands.
Camera perspective(const glm::vec3& pos, const glm::vec3& target) {
    Camera c;
    c.setViewport(540, 1170);
    c.setPerspective(60.0f, 0.3f, 500.0f);
    c.setPosition(pos);
    c.lookAt(target);
    return c;
}

TEST(Camera, WorldToScreenAndBackRoundTrips) {
    Camera ortho;
    ortho.setViewport(540, 1170);
    // The negative near plane puts points behind the camera's position inside the orthographic
    // range as well.
    ortho.setOrthographic(7.0f, -50.0f, 50.0f);
    ortho.setPosition({3.0f, 20.0f, -4.0f});
    // A quaternion product applies its right-hand factor first, so the camera is pitched by 60
    // degrees and then turned by 35 about the world's y axis.
    ortho.setRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(0, 1, 0)) *
                      glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    const Camera cameras[] = {perspective({0, 12, -10}, {0, 0, 2}), perspective({-7, 3, 25}, {4, 1, -3}), ortho};
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 0.0f, 4.0f}, {-6, 1.5f, 9}, {10, -2, 30}, {0.1f, 4.0f, -3.0f}};
    for (const Camera& cam : cameras) {
        for (const glm::vec3& p : points) {
            const glm::vec3 s = cam.worldToScreen(p);
            expectNear(cam.screenToWorld(s), p, 1e-3f);
        }
    }
}

TEST(Camera, ScreenOriginIsBottomLeftAndZIsDepth) {
    const Camera cam = perspective({0, 0, -10}, {0, 0, 0}); // looking along +Z
    const glm::vec3 centre = cam.worldToScreen({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 585.0f, 1e-3f);
    // z is the distance along the view in world units, here from -10 to 0, not a depth squeezed
    // into 0 to 1.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);

    const glm::vec3 upLeft = cam.worldToScreen({-1, 1, 0});
    EXPECT_LT(upLeft.x, 270.0f);
    EXPECT_GT(upLeft.y, 585.0f);

    // The top edge of the view at depth d is d * tan(fov / 2) above the axis.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(cam.worldToScreen({0, top, 0}).y, 1170.0f, 1e-2f);
    EXPECT_NEAR(cam.worldToScreen({0, -top, 0}).y, 0.0f, 1e-2f);
    // Half the width is half the height times the aspect ratio: 5.77 * 540 / 1170 is about 2.66
    // units, which lands on the left edge.
    EXPECT_NEAR(cam.worldToScreen({-top * 540.0f / 1170.0f, 0, 0}).x, 0.0f, 1e-2f);
}

TEST(Camera, OrthographicTouchCameraMovesWithThePointer) {
    // A camera whose x and y axes are the screen's: the pointer at depth 0 maps one-to-one.
    Camera touch;
    touch.setViewport(1000, 2000);
    touch.setOrthographic(10.0f, -1.0f, 1.0f); // 20 units high, so 100 pixels per unit
    touch.setPosition({5.0f, -3.0f, 0.0f});
    const glm::vec3 a = touch.screenToWorld({500, 1000, 0});
    // The pointer moves by 200 and 300 pixels; at 100 pixels per unit that is 2 and 3 units.
    const glm::vec3 b = touch.screenToWorld({700, 1300, 0});
    expectNear(a, {5.0f, -3.0f, 0.0f}, 1e-5f);
    expectNear(b - a, {2.0f, 3.0f, 0.0f}, 1e-5f);
    // The corner lies 500 and 1000 pixels from the centre, so it is at 5 - 5 = 0 and -3 - 10 =
    // -13.
    expectNear(touch.screenToWorld({0, 0, 0}), {0.0f, -13.0f, 0.0f}, 1e-5f);
}

TEST(Camera, LookingStraightDownStaysFinite) {
    // The view direction is parallel to the y axis, where a cross product with a y-up vector is
    // zero and normalizing it would give NaN.
    const Camera cam = perspective({0, 20, 0}, {0, 0, 0});
    const glm::vec3 f = cam.forward();
    expectNear(f, {0, -1, 0}, 1e-5f);
    const glm::vec3 s = cam.worldToScreen({1, 0, 1});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST(Camera, RayThroughAPixelMeetsItsWorldPoints) {
    const Camera cam = perspective({2, 10, -12}, {0, 0, 3});
    const glm::vec2 pixel{120.0f, 900.0f};
    const Ray ray = cam.screenPointToRay(pixel);
    // Another point seen through the same pixel, at depth 40. The direction to it from the ray's
    // origin must equal the ray's own, which also requires ray.direction to have unit length.
    const glm::vec3 far = cam.screenToWorld({pixel, 40.0f});
    const glm::vec3 toFar = glm::normalize(far - ray.origin);
    expectNear(toFar, ray.direction, 1e-4f);
}

TEST(Frustum, KeepsSpheresInViewAndDropsOthers) {
    const Camera cam = perspective({0, 0, 0}, {0, 0, 1});
    const Frustum f(cam.viewProjection());
    EXPECT_TRUE(f.intersectsSphere({0, 0, 10}, 0.5f));
    EXPECT_FALSE(f.intersectsSphere({0, 0, -10}, 0.5f));    // behind
    EXPECT_FALSE(f.intersectsSphere({0, 0, 600}, 1.0f));    // past the far plane
    // At depth 10 the view reaches only about 2.66 units to each side, so a sphere at x = 30 needs
    // a radius of roughly 26 to touch it. A radius of 1 falls short and the 30 below is enough.
    EXPECT_FALSE(f.intersectsSphere({30, 0, 10}, 1.0f));    // off to the right
    EXPECT_TRUE(f.intersectsSphere({30, 0, 10}, 30.0f));    // big enough to reach in
}

} // namespace
} // namespace isles
