#include "view/ObjectRotate.h"

#include <cstring>

#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

// Transform::rotate by this frame's step, with the step's turn made again only when the step changed
// (a steady frame time gives the same one every frame).
void ObjectRotate::onFrame() {
    const glm::vec3 step = _rotationVector * time().deltaTime;
    if (!turnKept_ || std::memcmp(&step, &keptStep_, sizeof step) != 0) {
        keptTurn_ = quatFromEuler(step);
        keptStep_ = step;
        turnKept_ = true;
    }
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() * keptTurn_);
}

} // namespace isles
