#include "view/WaterPlaneOperator.h"

#include "platform/random/Random.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/RenderMaterial.h"

namespace isles {

namespace {

float sign(int v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

} // namespace

void WaterPlaneOperator::onStart() {
    if (material) material->mainTextureOffset = {0.0f, 0.0f};
    offsetSpeed *= 0.01f;
    // -100..99: a zero (1 in 200) stills the axis for good, and a minus is one value likelier.
    Random& random = services().random ? *services().random : Random::get();
    offsetSpeed.x *= sign(random.range(-100, 100));
    offsetSpeed.y *= sign(random.range(-100, 100));
}

void WaterPlaneOperator::onFrame() {
    if (material) material->mainTextureOffset += offsetSpeed * time().deltaTime;
}

void WaterPlaneOperator::describe(Fields& f) {
    f("material", material);
    f("offsetSpeed", offsetSpeed);
}

} // namespace isles
