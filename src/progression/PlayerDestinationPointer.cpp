/*
 * Runs in two stages each frame: the pointer object is first put on the player, then either turned
 * toward the destination or moved above it. onStart must run before the first onFrame, because the
 * bob is worked out from the depth recorded there. Without a player or an arrow model nothing
 * moves at all.
 */
#include "progression/PlayerDestinationPointer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"

namespace isles {

GameObject* PlayerDestinationPointer::destination() const {
    // A destination that has been destroyed counts as none, so callers need only a null check.
    return Scene::isAlive(DestinationToPointAt) ? DestinationToPointAt : nullptr;
}

void PlayerDestinationPointer::onStart() {
    if (ArrowModel) ArrowModelStartPositionZ = ArrowModel->transform().position().z;
}

void PlayerDestinationPointer::onFrame() {
    if (!Player || !ArrowModel) return;
    const glm::vec3 player = Player->transform().position();
    transform().setPosition(player);

    GameObject* target = destination();
    if (!target) {
        if (ArrowModel->activeSelf()) ArrowModel->setActive(false);
        return;
    }
    if (!ArrowModel->activeSelf()) ArrowModel->setActive(true);
    Transform& model = ArrowModel->transform();
    glm::vec3 local = model.localPosition();
    // Computed from the recorded start rather than added to the current value, so the bob cannot
    // drift.
    local.z = ArrowModelStartPositionZ + ArrowModelMovingAmplitude * std::sin(time().time * ArrowModelMovingSpeed);
    model.setLocalPosition(local);

    const glm::vec3 at = target->transform().position();
    // Measured in three dimensions, so a height difference counts toward the threshold too.
    if (glm::distance(player, at) <= directPointingDistanceTreshold) {
        transform().setPosition(at + positionOffset);
        transform().setEulerAngles({90, 0, 0});
        return;
    }
    // lookAt also tilts toward a higher or lower target; zeroing the x angle afterwards keeps the
    // arrow level.
    transform().lookAt(at);
    const glm::vec3 euler = transform().eulerAngles();
    transform().setEulerAngles({0, euler.y, euler.z});
}

void PlayerDestinationPointer::describe(Fields& f) {
    f("DestinationToPointAt", DestinationToPointAt);
    f("Player", Player);
    f("positionOffset", positionOffset);
    f("directPointingDistanceTreshold", directPointingDistanceTreshold);
    f("ArrowModel", ArrowModel);
    f("ArrowModelMovingSpeed", ArrowModelMovingSpeed);
    f("ArrowModelMovingAmplitude", ArrowModelMovingAmplitude);
    f("ArrowModelStartPositionZ", ArrowModelStartPositionZ);
}

} // namespace isles
