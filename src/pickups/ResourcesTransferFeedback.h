#pragma once
// The visual transfer of one unit between a character and an exchange point: a pooled piece, never
// collectable, hops along an arc to where the end point was at the call, shrinks away in the second
// half and goes back to the pool.
#include <string_view>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class ResourcesPoolManager;

class ResourcesTransferFeedback : public Component {
    ISLES_COMPONENT(ResourcesTransferFeedback)
public:
    float transferTime = 0;  // seconds per arc
    float slopeHeight = 0;   // apex above the midpoint
    ResourcesPoolManager* resourcesPoolManager = nullptr;

    void TransferResource(std::string_view Type, GameObject* moveStartPoint, GameObject* moveEndPoint);

    void describe(Fields& f) override;
};

} // namespace isles
