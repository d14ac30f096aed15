#include "hud/HudComponents.h"

#include "hud/CaptionsOperator.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ManyResourcesCaption.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerHudComponents(ComponentRegistry& r) {
    r.add<CaptionsSpawner>();
    r.add<CaptionsOperator>();
    r.add<ManyResourcesCaption>();
    r.add<ResourcesUI>();
    r.add<ObjectBump>();
}

} // namespace isles
