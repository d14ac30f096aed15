#include "view/IsItSeenByCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/SceneCamera.h"

namespace isles {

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
    width_ = float(screenWidth);
    height_ = float(screenHeight);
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
    toScreen_ = pixels * view;
    return true;
}

bool IsItSeenByCamera::IsFootprintSeen(glm::vec3 centre, float w, float h) {
    if (!cam || projectedFrame_ != time().frameCount) {
        if (!refreshProjection()) return false;
    }
    const glm::vec4 c = toScreen_ * glm::vec4(centre, 1.0f);
    const glm::vec4 x = toScreen_[0] * w, z = toScreen_[2] * h;
    const glm::vec4 points[8] = {c + x + z, c - x - z, c - x + z, c + x - z, c + x, c - x, c + z, c - z};
    bool seen = false;
    for (const glm::vec4& p : points) {
        const float d = std::abs(p.w) < 1e-6f ? std::copysign(1e-6f, p.w) : p.w;
        // 0 < p.x / d < width, and the same for y, without the division.
        const bool in = d > 0.0f ? p.x > 0.0f && p.x < width_ * d && p.y > 0.0f && p.y < height_ * d
                                 : p.x < 0.0f && p.x > width_ * d && p.y < 0.0f && p.y > height_ * d;
        seen |= in;
    }
    const glm::vec4& last = points[7];
    const float d = std::abs(last.w) < 1e-6f ? std::copysign(1e-6f, last.w) : last.w;
    positionOnUI = glm::vec2(last.x / d, last.y / d);
    return seen;
}

void IsItSeenByCamera::describe(Fields& f) {
    f("cam", cam);
    f("screenWidth", screenWidth);
    f("screenHeight", screenHeight);
    f("positionOnUI", positionOnUI);
}

} // namespace isles
