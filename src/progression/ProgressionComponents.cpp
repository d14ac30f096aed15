#include "progression/ProgressionComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "progression/BumpUnlockedObject.h"
#include "progression/EnviroOperator.h"
#include "progression/GoldPlating.h"
#include "progression/LevelLock.h"
#include "progression/UnlockPermission.h"

namespace isles {

void registerProgressionComponents(ComponentRegistry& r) {
    r.add<LevelLock>();
    r.add<BumpUnlockedObject>();
    r.add<UnlockPermission>();
    r.add<GoldPlating>();
    r.add<EnviroOperator>();
}

} // namespace isles
