#pragma once
// A camera: where it is, how it looks (perspective or orthographic) and the screen it draws to.
// World convention: Y up, left-handed, +Z forward, X right. Screen points are pixels with the
// origin at the bottom-left corner; their z is the depth, the distance in front of the camera
// measured along its forward axis in world units.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace isles {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

class Camera {
public:
    enum class Projection { Perspective, Orthographic };

    Camera() { updateExtent(); }

    // fov is the vertical field of view in degrees.
    void setPerspective(float fovDegrees, float nearPlane, float farPlane);
    // size is half the vertical extent of the view in world units.
    void setOrthographic(float size, float nearPlane, float farPlane);

    Projection projection() const { return projection_; }
    float fieldOfView() const { return fov_; }
    float orthographicSize() const { return orthoSize_; }
    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }

    void setPosition(const glm::vec3& p) { position_ = p; }
    void setRotation(const glm::quat& r) {
        rotation_ = glm::normalize(r);
        toCamera_ = glm::mat3_cast(glm::conjugate(rotation_));
    }
    // Turns the camera so it looks at target, keeping world up as up as far as possible.
    void lookAt(const glm::vec3& target, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    const glm::vec3& position() const { return position_; }
    const glm::quat& rotation() const { return rotation_; }
    glm::vec3 forward() const { return rotation_ * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 right() const { return rotation_ * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 up() const { return rotation_ * glm::vec3(0.0f, 1.0f, 0.0f); }

    // The screen in pixels; sizes below 1 are taken as 1.
    void setViewport(int width, int height);
    int viewportWidth() const { return width_; }
    int viewportHeight() const { return height_; }
    float aspect() const { return float(width_) / float(height_); }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

    // World point to screen pixels (bottom-left origin) with z = depth. Points behind a
    // perspective camera come out mirrored, as the projection maps them; check z when it matters.
    glm::vec3 worldToScreen(const glm::vec3& world) const;
    // Screen pixels with z = depth back to the world point. An orthographic camera at depth 0
    // gives the point on the camera's own plane, which moves one-to-one with the pointer.
    glm::vec3 screenToWorld(const glm::vec3& screen) const;
    // The ray from the camera through a screen pixel (for picking).
    Ray screenPointToRay(const glm::vec2& screen) const;

private:
    // Half extents of the view at the given depth, in world units.
    glm::vec2 halfExtentAt(float depth) const;
    // Keeps the half extents at depth 1 (orthographic: at any depth) for the conversions.
    void updateExtent();

    Projection projection_ = Projection::Perspective;
    float fov_ = 60.0f;
    float orthoSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int width_ = 540;
    int height_ = 1170;
    // Derived from the fields above whenever a setter changes them.
    glm::mat3 toCamera_{1.0f};                             // world directions into camera space
    glm::vec2 unitHalfExtent_{1.0f};
};

} // namespace isles
