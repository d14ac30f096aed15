/*
 * Scales each frame's turn by deltaTime, so frame rate leaves the speed unchanged.
 */
#include "view/rotatePlatform.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

void rotatePlatform::onFrame() { transform().rotate({0.0f, rotateSpeed * time().deltaTime, 0.0f}); }

} // namespace isles
