#include "view/UnlockCameraLook.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

void UnlockCameraLook::Show(glm::vec3 target) {
    if (!showing_) {
        base_ = transform().localPosition();
        lastWritten_ = base_;
        elapsed_ = 0;
    } else {
        // Already there or on the way: stay as far in and hold anew.
        elapsed_ = std::min(elapsed_, inTime);
    }
    target_ = target;
    showing_ = true;
}

float UnlockCameraLook::weight(float elapsed) const {
    if (elapsed < inTime) {
        const float t = 1.0f - elapsed / inTime;
        return 1.0f - t * t * t;  // OutCubic
    }
    elapsed -= inTime;
    if (elapsed < holdTime) return 1.0f;
    elapsed -= holdTime;
    if (outTime <= 0.0f || elapsed >= outTime) return 0.0f;
    const float t = elapsed / outTime;
    return 1.0f - t * t * (3.0f - 2.0f * t);  // smooth step down
}

void UnlockCameraLook::onLateFrame() {
    if (!showing_) return;
    Transform& camera = transform();
    // Someone else (a camera zone's tween) moved the camera since last frame: that is the new base.
    if (camera.localPosition() != lastWritten_) base_ = camera.localPosition();
    elapsed_ += time().deltaTime;
    const float w = weight(elapsed_);
    if (w <= 0.0f && elapsed_ >= inTime + holdTime) {
        camera.setLocalPosition(base_);
        showing_ = false;
        return;
    }
    // The offset in world terms, turned into the parent's frame (the rig does not turn, but be fair).
    const Transform* parent = camera.parent();
    const glm::vec3 from = parent ? parent->position() : glm::vec3(0.0f);
    glm::vec3 slide = (target_ - from) * slideShare;
    slide.y = 0.0f;
    const glm::vec3 world = (slide - camera.forward() * pullBack) * w;
    const glm::vec3 local = parent ? glm::inverse(parent->rotation()) * world : world;
    lastWritten_ = base_ + local;
    camera.setLocalPosition(lastWritten_);
}

void UnlockCameraLook::describe(Fields& f) {
    f("pullBack", pullBack);
    f("slideShare", slideShare);
    f("inTime", inTime);
    f("holdTime", holdTime);
    f("outTime", outTime);
}

} // namespace isles
