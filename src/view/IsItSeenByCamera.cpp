#include "view/IsItSeenByCamera.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/GameTime.h"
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

void IsItSeenByCamera::refreshProjection() {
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
    toScreen_ = pixels * view;
}

bool IsItSeenByCamera::IsSeen(glm::vec3 point) {
    if (!cam || !cam->alive()) return false;
    if (projectedFrame_ != time().frameCount) refreshProjection();
    const glm::vec4 p = toScreen_ * glm::vec4(point, 1.0f);
    // A point on the camera plane has no projection; nudge it so the result stays finite.
    const float d = std::abs(p.w) < 1e-6f ? std::copysign(1e-6f, p.w) : p.w;
    positionOnUI = glm::vec2(p.x / d, p.y / d);
    return positionOnUI.x > 0.0f && positionOnUI.x < float(screenWidth) && positionOnUI.y > 0.0f &&
           positionOnUI.y < float(screenHeight);
}

void IsItSeenByCamera::describe(Fields& f) {
    f("cam", cam);
    f("screenWidth", screenWidth);
    f("screenHeight", screenHeight);
    f("positionOnUI", positionOnUI);
}

} // namespace isles
