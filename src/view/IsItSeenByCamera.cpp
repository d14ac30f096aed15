#include "view/IsItSeenByCamera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/SceneCamera.h"

namespace isles {

namespace {

// A point on the camera plane has no projection; its depth is nudged so the result stays finite.
float nudged(float w) { return std::abs(w) < 1e-6f ? std::copysign(1e-6f, w) : w; }

// How far the edge ranges may drift from the projections' own rounding, per unit of the size of the
// terms summed: far above the few float steps either side takes.
constexpr float kSlack = 1e-5f;

} // namespace

void IsItSeenByCamera::onStart() {
    cam = SceneCamera::main();
    if (!cam) Log::get().error("IsItSeenByCamera: the scene has no main camera; nothing counts as seen");
    glm::ivec2 size{0, 0};
    if (const Input* input = services().input) size = input->screenSize();
    if ((size.x <= 0 || size.y <= 0) && cam) size = {cam->camera().viewportWidth(), cam->camera().viewportHeight()};
    screenWidth = size.x;
    screenHeight = size.y;
}

bool IsItSeenByCamera::refreshProjection() {
    if (!cam || !cam->alive()) return false;
    projectedFrame_ = time().frameCount;
    const Camera& c = cam->camera();
    // The view: world to camera space (x right, y up, z the depth along the forward axis).
    const glm::mat3 toLocal = glm::mat3_cast(glm::conjugate(c.rotation()));
    glm::mat4 view(toLocal);
    view[3] = glm::vec4(-(toLocal * c.position()), 1.0f);
    // Camera space to pixels, as Camera::worldToScreen maps it: for a perspective camera the
    // division by the depth comes last, through w.
    const float w = float(screenWidth), h = float(screenHeight), aspect = c.aspect();
    glm::mat4 pixels(0.0f);
    if (c.projection() == Camera::Projection::Orthographic) {
        const float halfH = c.orthographicSize(), halfW = halfH * aspect;
        pixels[0][0] = w / (2.0f * halfW);
        pixels[1][1] = h / (2.0f * halfH);
        pixels[3] = glm::vec4(w * 0.5f, h * 0.5f, 0.0f, 1.0f);
    } else {
        const float t = std::tan(glm::radians(c.fieldOfView()) * 0.5f);
        pixels[0][0] = w / (2.0f * t * aspect);
        pixels[1][1] = h / (2.0f * t);
        pixels[2] = glm::vec4(w * 0.5f, h * 0.5f, 0.0f, 1.0f);
    }
    const glm::mat4 toScreen = pixels * view;
    // The answers depend on these three alone: while they stay the same to the bit, so does every
    // answer for the same footprint.
    if (std::memcmp(&toScreen, &toScreen_, sizeof toScreen) == 0 && std::memcmp(&w, &width_, sizeof w) == 0 &&
        std::memcmp(&h, &height_, sizeof h) == 0 && projectionVersion_ != 0)
        return true;
    toScreen_ = toScreen;
    width_ = w;
    height_ = h;
    ++projectionVersion_;

    // The edges: lane k of the coefficient of a point's x is (x, W w - x, y, H w - y) of the matrix
    // row for x; their sizes bound the rounding of both this and the projection.
    const glm::mat4& m = toScreen_;
    auto lanes = [&](int j) { return Lanes{m[j][0], w * m[j][3] - m[j][0], m[j][1], h * m[j][3] - m[j][1]}; };
    auto sizes = [&](int j) {
        const float x = std::abs(m[j][0]), y = std::abs(m[j][1]), d = std::abs(m[j][3]);
        return Lanes{x, w * d + x, y, h * d + y};
    };
    auto absLanes = [](Lanes v) { return Lanes{std::abs(v[0]), std::abs(v[1]), std::abs(v[2]), std::abs(v[3])}; };
    edges_.x = lanes(0);
    edges_.y = lanes(1);
    edges_.z = lanes(2);
    edges_.one = lanes(3);
    edges_.absX = absLanes(edges_.x);
    edges_.absZ = absLanes(edges_.z);
    Lanes largest = sizes(0);
    float depthLargest = 0;
    for (int j = 0; j < 4; ++j) {
        const Lanes s = sizes(j);
        for (int k = 0; k < 4; ++k) largest[k] = std::max(largest[k], s[k]);
        depthLargest = std::max(depthLargest, std::abs(m[j][3]));
    }
    edges_.slack = largest * kSlack;
    edges_.depth = glm::vec4(m[0][3], m[1][3], m[2][3], m[3][3]);
    edges_.depthAbsX = std::abs(m[0][3]);
    edges_.depthAbsZ = std::abs(m[2][3]);
    edges_.depthSlack = depthLargest * kSlack;
    return true;
}

bool IsItSeenByCamera::eightPointsSeen(glm::vec3 centre, float w, float h) const {
    const glm::vec4 c = toScreen_ * glm::vec4(centre, 1.0f);
    const glm::vec4 x = toScreen_[0] * w, z = toScreen_[2] * h;
    const glm::vec4 points[8] = {c + x + z, c - x - z, c - x + z, c + x - z, c + x, c - x, c + z, c - z};
    bool seen = false;
    for (const glm::vec4& p : points) {
        const float d = nudged(p.w);
        // 0 < p.x / d < width, and the same for y, without the division.
        const bool in = d > 0.0f ? p.x > 0.0f && p.x < width_ * d && p.y > 0.0f && p.y < height_ * d
                                 : p.x < 0.0f && p.x > width_ * d && p.y < 0.0f && p.y > height_ * d;
        seen |= in;
    }
    return seen;
}

void IsItSeenByCamera::keepLastPosition(glm::vec3 centre, float h) {
    const glm::vec4 last = toScreen_ * glm::vec4(centre, 1.0f) - toScreen_[2] * h;
    const float d = nudged(last.w);
    positionOnUI = glm::vec2(last.x / d, last.y / d);
}

bool IsItSeenByCamera::FootprintSeenPointByPoint(glm::vec3 centre, float w, float h) {
    if (!cam || projectedFrame_ != time().frameCount) {
        if (!refreshProjection()) return false;
    }
    keepLastPosition(centre, h);
    return eightPointsSeen(centre, w, h);
}

// Over the footprint each edge value is the centre's plus or minus its sizes along the two half
// axes, so its range over the eight points is known without projecting them: when one edge is
// outside over the whole range no point is on screen, when all four are inside every point is.
// Every range is widened by the slack, so this never answers where rounding could have tipped a
// projected point to the other side; footprints across an edge of the view, or across the camera
// plane, take the eight projections.
bool IsItSeenByCamera::footprintInView(glm::vec3 centre, float w, float h) const {
    const Edges& e = edges_;
    w = std::abs(w);  // the same eight points either way
    h = std::abs(h);
    const float size = std::abs(centre.x) + std::abs(centre.y) + std::abs(centre.z) + 1.0f + w + h;
    const Lanes at = e.x * centre.x + e.y * centre.y + e.z * centre.z + e.one;
    const Lanes spread = e.absX * w + e.absZ * h + e.slack * size;
    const Lanes lo = at - spread, hi = at + spread;
    const float depth = e.depth.x * centre.x + e.depth.y * centre.y + e.depth.z * centre.z + e.depth.w;
    const float depthSpread = e.depthAbsX * w + e.depthAbsZ * h + e.depthSlack * size + 1e-6f;
    if (depth - depthSpread > 0.0f) {  // every point in front, none nudged
        const auto out = hi < 0.0f, in = lo > 0.0f;
        if (out[0] | out[1] | out[2] | out[3]) return false;
        if (in[0] & in[1] & in[2] & in[3]) return true;
    } else if (depth + depthSpread < 0.0f) {  // every point behind, where the test is mirrored
        const auto out = lo > 0.0f, in = hi < 0.0f;
        if (out[0] | out[1] | out[2] | out[3]) return false;
        if (in[0] & in[1] & in[2] & in[3]) return true;
    }
    return eightPointsSeen(centre, w, h);
}

void IsItSeenByCamera::describe(Fields& f) {
    f("cam", cam);
    f("screenWidth", screenWidth);
    f("screenHeight", screenHeight);
    f("positionOnUI", positionOnUI);
}

} // namespace isles
