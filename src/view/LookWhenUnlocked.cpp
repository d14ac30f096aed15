#include "view/LookWhenUnlocked.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"
#include "view/UnlockCameraLook.h"

namespace isles {

void LookWhenUnlocked::onStart() {
    if (time().time <= 1.5f) return;  // saved progress opening things at start: no show
    if (UnlockCameraLook* look = scene().findFirst<UnlockCameraLook>()) look->Show(transform().position());
}

} // namespace isles
