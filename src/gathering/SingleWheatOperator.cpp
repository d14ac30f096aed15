/*
 * Randomises the model once at start, then sets the pivot's tilt each frame from the clock and the
 * stalk's position alone, so no sway state builds up.
 */
#include "gathering/SingleWheatOperator.h"

#include <cmath>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

void SingleWheatOperator::onStart() {
    if (!WheatModel) return;
    Random& random = services().random ? *services().random : Random::get();
    Transform& model = WheatModel->transform();
    model.setLocalEulerAngles({0.0f, float(random.range(0, 360)), 0.0f});
    model.setLocalScale(model.localScale() * random.range(0.97f, 1.03f));
}

void SingleWheatOperator::onFrame() {
    const float t = time().time;
    const glm::vec3 at = transform().position();
    // The phase is in radians: stalks 2 units apart along x are 1 radian apart.
    rotationX = 2.0f * std::sin(t + 0.5f * at.x);
    rotationZ = 4.0f * std::sin(t + 0.5f * at.z);
    // This overwrites the pivot's y angle with 0, so the random turn sits on WheatModel.
    if (SingleWheatPivot) SingleWheatPivot->transform().setLocalEulerAngles({rotationX, 0.0f, rotationZ});
}

void SingleWheatOperator::describe(Fields& f) {
    f("SingleWheatPivot", SingleWheatPivot);
    f("WheatModel", WheatModel);
    f("rotationX", rotationX);
    f("rotationZ", rotationZ);
}

} // namespace isles
