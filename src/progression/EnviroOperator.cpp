/*
 * Counts the UnlockPermission components found in the scene and logs the number; nothing in the
 * scene is changed.
 */
#include "progression/EnviroOperator.h"

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "progression/UnlockPermission.h"

namespace isles {

void EnviroOperator::UpdateEnviro() {
    const auto count = scene().findAll<UnlockPermission>().size();
    Log::get().info(" unlockPermissions" + std::to_string(count));
}

} // namespace isles
