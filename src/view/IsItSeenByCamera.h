#pragma once
// The on-screen test of view culling: does a world point land strictly inside the screen of the
// main camera? The screen size is taken once before the first frame and never refreshed; the depth
// of the projected point is not looked at, so a point behind the camera counts where the projection
// mirrors it to.
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameTime.h"

namespace isles {

class SceneCamera;

class IsItSeenByCamera : public Component {
    ISLES_COMPONENT(IsItSeenByCamera)
public:
    // Projects the point to screen pixels (kept in positionOnUI) and answers
    // 0 < x < screenWidth and 0 < y < screenHeight. Inline: culling asks eight times per object.
    bool IsSeen(glm::vec3 point) {
        if (!cam || projectedFrame_ != time().frameCount) {
            if (!refreshProjection()) return false;
        }
        const glm::vec4 p = toScreen_ * glm::vec4(point, 1.0f);
        // A point on the camera plane has no projection; nudge it so the result stays finite.
        const float d = std::abs(p.w) < 1e-6f ? std::copysign(1e-6f, p.w) : p.w;
        positionOnUI = glm::vec2(p.x / d, p.y / d);
        return positionOnUI.x > 0.0f && positionOnUI.x < width_ && positionOnUI.y > 0.0f && positionOnUI.y < height_;
    }
    // The same answer as IsSeen on the eight border points of a footprint (half sizes w along x and h
    // along z, at the centre's height), all eight tested in culling's order with positionOnUI left at
    // the last one; true when any is on screen. The points are projected as the centre's projection
    // plus the projected half axes, with no division but the last point's.
    bool IsFootprintSeen(glm::vec3 centre, float w, float h);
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
    float width_ = 0, height_ = 0;
    // False when there is no camera to project through.
    bool refreshProjection();
};

} // namespace isles
