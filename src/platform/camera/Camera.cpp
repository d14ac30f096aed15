/*
 * Converts points between world space and screen pixels and builds the view and projection
 * matrices. The projection and viewport setters end in updateExtent, which caches the view's half
 * size; worldToScreen divides by that size and screenToWorld multiplies by it, so one undoes the
 * other. Picking rays are built on screenToWorld.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace isles {

void Camera::setPerspective(float fovDegrees, float nearPlane, float farPlane) {
    projection_ = Projection::Perspective;
    fov_ = fovDegrees;
    near_ = nearPlane;
    far_ = farPlane;
    updateExtent();
}

void Camera::setOrthographic(float size, float nearPlane, float farPlane) {
    projection_ = Projection::Orthographic;
    orthoSize_ = size;
    near_ = nearPlane;
    far_ = farPlane;
    updateExtent();
}

void Camera::lookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - position_;
    // A target at the camera's own position gives no direction, and normalising it would divide by
    // zero, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    // Looking straight along up leaves the roll open; take world forward as up then.
    glm::vec3 u = up;
    if (glm::length(glm::cross(f, u)) < 1e-6f) u = glm::vec3(0.0f, 0.0f, 1.0f);
    // Still parallel means the view runs along Z itself, where world forward is no help either;
    // world up is at a right angle to it.
    if (glm::length(glm::cross(f, u)) < 1e-6f) u = glm::vec3(0.0f, 1.0f, 0.0f);
    // quatLookAtLH builds a rotation whose +Z is the direction.
    setRotation(glm::quatLookAtLH(f, glm::normalize(u)));
}

void Camera::setViewport(int width, int height) {
    // At least 1 pixel, because aspect() divides by the height and screenToWorld by both sizes.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    updateExtent();
}

void Camera::updateExtent() {
    // In perspective this is the half height at depth 1: 60 degrees gives tan(30) = 0.577, and
    // halfExtentAt multiplies by the depth, so 5.77 at depth 10.
    const float h = projection_ == Projection::Orthographic ? orthoSize_ : std::tan(glm::radians(fov_) * 0.5f);
    unitHalfExtent_ = {h * aspect(), h};
}

glm::mat4 Camera::viewMatrix() const {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position_) * glm::mat4_cast(rotation_);
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    if (projection_ == Projection::Orthographic) {
        const float h = orthoSize_;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
    }
    return glm::perspectiveLH_NO(glm::radians(fov_), aspect(), near_, far_);
}

glm::vec2 Camera::halfExtentAt(float depth) const {
    if (projection_ == Projection::Orthographic) return unitHalfExtent_;
    return unitHalfExtent_ * depth;
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world) const {
    const glm::vec3 local = toCamera_ * (world - position_);
    float depth = local.z;
    glm::vec2 ndc;
    if (projection_ == Projection::Orthographic) {
        ndc = glm::vec2(local) / halfExtentAt(0.0f);
    } else {
        // A point on the camera plane has no projection; nudge it so the result stays finite.
        const float d = std::abs(depth) < 1e-6f ? std::copysign(1e-6f, depth) : depth;
        // The nudged d is used just for the division; the z handed back is the real depth.
        ndc = glm::vec2(local) / halfExtentAt(d);
    }
    return {(ndc.x * 0.5f + 0.5f) * float(width_), (ndc.y * 0.5f + 0.5f) * float(height_), depth};
}

glm::vec3 Camera::screenToWorld(const glm::vec3& screen) const {
    const glm::vec2 ndc{screen.x / float(width_) * 2.0f - 1.0f, screen.y / float(height_) * 2.0f - 1.0f};
    const glm::vec2 xy = ndc * halfExtentAt(screen.z);
    return position_ + rotation_ * glm::vec3(xy, screen.z);
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    if (projection_ == Projection::Orthographic) {
        return {screenToWorld({screen, near_}), forward()};
    }
    // Along one pixel's ray the depth changes the length but not the direction, so depth 1 serves
    // as well as another.
    const glm::vec3 p = screenToWorld({screen, 1.0f});
    return {position_, glm::normalize(p - position_)};
}

} // namespace isles
