#pragma once
// A camera in the scene: its object's transform gives position and rotation, its fields the
// projection, and the screen size comes from the input service when that knows one.
//
// main() is the most recently enabled live camera tagged "MainCamera" or flagged isMain; null when
// there is none.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/camera/Camera.h"
#include "platform/scene/Component.h"

namespace isles {

enum class CameraProjection { Perspective, Orthographic };
inline const std::array<std::string_view, 2>& enumNames(CameraProjection) {
    static const std::array<std::string_view, 2> n{"Perspective", "Orthographic"};
    return n;
}

class SceneCamera : public Component {
    ISLES_COMPONENT(SceneCamera)
public:
    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60;      // vertical, degrees
    float orthographicSize = 5;  // half the vertical extent, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool isMain = false;

    ~SceneCamera() override;

    static SceneCamera* main();

    // The camera as it is now (pose from the transform, screen from the input service), brought up
    // to date only where one of them changed since the last call.
    const Camera& camera();
    // Screen points are pixels from the bottom-left corner with z the depth in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 world) { return camera().worldToScreen(world); }
    glm::vec3 screenToWorld(glm::vec3 screen) { return camera().screenToWorld(screen); }
    Ray screenPointToRay(glm::vec2 screen) { return camera().screenPointToRay(screen); }

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    Camera camera_;
    std::uint32_t poseVersion_ = 0;  // the transform's version when camera_ took its pose
    bool posed_ = false;
};

} // namespace isles
