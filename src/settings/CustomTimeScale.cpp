/*
 * Copies its field into the scene's clock, so edits apply from the next frame.
 */
#include "settings/CustomTimeScale.h"

#include "platform/scene/Scene.h"

namespace isles {

void CustomTimeScale::onFrame() { scene().time().timeScale = timeScale; }

} // namespace isles
