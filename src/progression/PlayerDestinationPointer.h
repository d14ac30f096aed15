#pragma once
// The pointer arrow: travels with the player and points, level, at the destination the quests or
// the tutorial texts name; at or within the hovering distance it floats over the destination
// pointing down. The arrow model bobs along the pointer's forward axis. No destination, no arrow.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;

class PlayerDestinationPointer : public Component {
    ISLES_COMPONENT(PlayerDestinationPointer)
public:
    GameObject* DestinationToPointAt = nullptr;  // empty (or removed): nothing to point at
    GameObject* Player = nullptr;
    glm::vec3 positionOffset{0.0f};
    float directPointingDistanceTreshold = 0;
    GameObject* ArrowModel = nullptr;  // a child of the pointer object
    float ArrowModelMovingSpeed = 0;
    float ArrowModelMovingAmplitude = 0;
    float ArrowModelStartPositionZ = 0;  // recorded before the first frame

    // The destination still standing, or null.
    GameObject* destination() const;

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
