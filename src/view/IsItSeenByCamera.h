#pragma once
// The on-screen test of view culling: does a world point land strictly inside the screen of the
// main camera? The screen size is taken once before the first frame and never refreshed; the depth
// of the projected point is not looked at, so a point behind the camera counts where the projection
// mirrors it to.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class SceneCamera;

class IsItSeenByCamera : public Component {
    ISLES_COMPONENT(IsItSeenByCamera)
public:
    // Projects the point to screen pixels (kept in positionOnUI) and answers
    // 0 < x < screenWidth and 0 < y < screenHeight.
    bool IsSeen(glm::vec3 point);
    glm::vec2 lastScreenPosition() const { return positionOnUI; }

    void onStart() override;
    void describe(Fields& f) override;

private:
    SceneCamera* cam = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
    glm::vec2 positionOnUI{0.0f};

    // World point to (x * w, y * w, -, w) in screen pixels, made once per frame from the camera's
    // pose, so a test costs one matrix product instead of a camera rebuild.
    glm::mat4 toScreen_{1.0f};
    long projectedFrame_ = -1;
    void refreshProjection();
};

} // namespace isles
