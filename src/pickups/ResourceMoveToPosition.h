#pragma once
// Moves a piece along an arc: the horizontal motion eases in and out over the whole flight while the
// height rises to the apex and falls in two eased halves. Optionally the piece shrinks away in the
// second half and goes back to the pool at the end.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class ResourcePooling;

class ResourceMoveToPosition : public Component {
    ISLES_COMPONENT(ResourceMoveToPosition)
public:
    glm::vec3 StartPosition{0};
    glm::vec3 HalfwayPosition{0};
    ResourcePooling* resourcePooling = nullptr;

    Sequence MoveToPosition(glm::vec3 DestinatedPosition, float MoveToDestinatedPositionTime,
                            float MoveToDestinatedPositionSlopeHeight, bool DestroyAfterMoveEnd);

    void describe(Fields& f) override;
};

} // namespace isles
