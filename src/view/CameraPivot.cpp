/*
 * Closes a clamped fraction of the gap to the player in each physics step.
 */
#include "view/CameraPivot.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace isles {

void CameraPivot::onPhysicsStep() {
    Transform& own = thisTransform->transform();
    // Speed 4 with a 0.02 s step covers 8% of the gap; the limit of 1 prevents overshoot.
    const float t = std::clamp(cameraSpeed * time().deltaTime, 0.0f, 1.0f);
    const glm::vec3 p = own.position();
    own.setPosition(p + (player->transform().position() - p) * t);
}

void CameraPivot::describe(Fields& f) {
    f("player", player);
    f("cameraSpeed", cameraSpeed);
    f("thisTransform", thisTransform);
}

} // namespace isles
