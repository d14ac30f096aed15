/*
 * Takes a blank from the pool, places it at the start point and lets the piece's own mover build
 * the arc, which then runs as a sequence started on this component.
 */
#include "pickups/ResourcesTransferFeedback.h"

#include "pickups/ResourceMoveToPosition.h"
#include "pickups/ResourcesPoolManager.h"
#include "platform/scene/GameObject.h"

namespace isles {

void ResourcesTransferFeedback::TransferResource(std::string_view Type, GameObject* moveStartPoint,
                                                 GameObject* moveEndPoint) {
    // Checked before the pool is asked, so a call with a missing point takes no blank.
    if (!resourcesPoolManager || !moveStartPoint || !moveEndPoint) return;
    GameObject* piece = resourcesPoolManager->GetResourcePrefab(Type);
    if (!piece) return;
    piece->transform().setPosition(moveStartPoint->transform().position());
    if (auto* mover = piece->getComponent<ResourceMoveToPosition>())
        startSequence(mover->MoveToPosition(moveEndPoint->transform().position(), transferTime, slopeHeight, true));
}

void ResourcesTransferFeedback::describe(Fields& f) {
    f("transferTime", transferTime);
    f("slopeHeight", slopeHeight);
    f("resourcesPoolManager", resourcesPoolManager);
}

} // namespace isles
