#pragma once
// The hop of a fresh piece out of its spawner: an arc 1.5 high to a spot `DestinatedPositionDistance`
// away in a random direction, at the same height; the piece becomes collectable as it lands.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class ResourceMoveToPosition;
class ResourceOperator;

class ResourceInitialMoveAndActivation : public Component {
    ISLES_COMPONENT(ResourceInitialMoveAndActivation)
public:
    glm::vec3 DestinatedPosition{0};
    float DestinatedPositionDistance = 1.5f;
    float MoveToDestinatedPositionTime = 1.0f;
    ResourceOperator* resourceOperator = nullptr;
    ResourceMoveToPosition* resourceMoveToPosition = nullptr;

    // Started by the spawner, which hosts it.
    Sequence StartInitialMoveAndActivate();

    void describe(Fields& f) override;
};

} // namespace isles
