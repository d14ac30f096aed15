/*
 * Adds the component types of this folder to the registry, one call for each type.
 */
#include "progression/ProgressionComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "progression/BumpUnlockedObject.h"
#include "progression/EnviroOperator.h"
#include "progression/GoldPlating.h"
#include "progression/HandTutorial.h"
#include "progression/LevelLock.h"
#include "progression/MapElement.h"
#include "progression/MapOperator.h"
#include "progression/OnboardingQuests.h"
#include "progression/OnboardingTutorial.h"
#include "progression/PlayerDestinationPointer.h"
#include "progression/ShowOnMap.h"
#include "progression/UIjoystickTutorial.h"
#include "progression/UnlockPermission.h"
#include "progression/UpdateMapTrigger.h"

namespace isles {

// Each type is passed as a template argument, so its full header must be included above; a new
// component needs both the include and its own add line. The registry belongs to the caller and no
// reference to it is kept here.
void registerProgressionComponents(ComponentRegistry& r) {
    r.add<LevelLock>();
    r.add<BumpUnlockedObject>();
    r.add<UnlockPermission>();
    r.add<GoldPlating>();
    r.add<EnviroOperator>();
    r.add<PlayerDestinationPointer>();
    r.add<UIjoystickTutorial>();
    r.add<HandTutorial>();
    r.add<OnboardingQuests>();
    r.add<OnboardingTutorial>();
    r.add<MapOperator>();
    r.add<MapElement>();
    r.add<ShowOnMap>();
    r.add<UpdateMapTrigger>();
}

} // namespace isles
