#pragma once
// Spins its object about its own x, y and z axes by _rotationVector degrees per second of game time.
// The pickup models carry it; the carried stacks switch it off on their copies.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class ObjectRotate : public Component {
    ISLES_COMPONENT(ObjectRotate)
public:
    void onFrame() override;
    void describe(Fields& f) override { f("_rotationVector", _rotationVector); }

private:
    glm::vec3 _rotationVector{0.0f};
    // The last frame's step and its turn.
    bool turnKept_ = false;
    glm::vec3 keptStep_{0.0f};
    glm::quat keptTurn_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace isles
