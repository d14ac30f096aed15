#pragma once
// The on-screen test of view culling: does a world point land strictly inside the screen of the
// main camera? The screen size is taken once before the first frame and never refreshed; the depth
// of the projected point is not looked at, so a point behind the camera counts where the projection
// mirrors it to.
#include <cmath>
#include <cstdint>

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
    // along z, at the centre's height), with positionOnUI left at the last one (the centre minus the
    // half z axis); true when any is on screen. Most footprints are answered from the ranges of the
    // screen edges over them; only those across an edge of the view take the eight projections.
    bool IsFootprintSeen(glm::vec3 centre, float w, float h) {
        if (!cam || projectedFrame_ != time().frameCount) {
            if (!refreshProjection()) return false;
        }
        keepLastPosition(centre, h);
        return footprintInView(centre, w, h);
    }
    // For a pass over many footprints in one frame: makes this frame's projection once (false when
    // there is no camera, when every footprint counts as unseen). After a true answer, for the rest
    // of the frame, PreparedFootprintSeen answers as IsFootprintSeen but leaves positionOnUI alone.
    bool PrepareFootprints() {
        if (cam && projectedFrame_ == time().frameCount) return true;
        return refreshProjection();
    }
    bool PreparedFootprintSeen(glm::vec3 centre, float w, float h) const { return footprintInView(centre, w, h); }
    // Changes whenever this frame's projection differs from the one before (counted from 1 once
    // there was one): the answer for a footprint that did not change stays the same until then.
    std::uint32_t ProjectionVersion() const { return projectionVersion_; }
    // The eight projections one by one with nothing skipped: what IsFootprintSeen agrees with.
    bool FootprintSeenPointByPoint(glm::vec3 centre, float w, float h);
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
    std::uint32_t projectionVersion_ = 0;
    // The four edges of the screen as linear functions of a world point, one per lane: x,
    // width * w - x, y and height * w - y of its projection (a point is on screen when all four are
    // positive, or all negative behind the camera). Coefficients of the point's x, y, z and of 1,
    // their sizes along the footprint's two axes, and the slack per unit of the point's size; the
    // same for the depth w. Made with toScreen_.
    using Lanes = float __attribute__((vector_size(16)));
    struct Edges {
        Lanes x{}, y{}, z{}, one{}, absX{}, absZ{}, slack{};
        glm::vec4 depth{0.0f};
        float depthAbsX = 0, depthAbsZ = 0, depthSlack = 0;
    };
    Edges edges_;

    // False when there is no camera to project through.
    bool refreshProjection();
    // IsFootprintSeen's answer once this frame's projection is made.
    bool footprintInView(glm::vec3 centre, float w, float h) const;
    bool eightPointsSeen(glm::vec3 centre, float w, float h) const;
    void keepLastPosition(glm::vec3 centre, float h);
};

} // namespace isles
