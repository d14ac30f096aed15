#include "hud/HudComponents.h"

#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerHudComponents(ComponentRegistry& r) {
    r.add<ResourcesUI>();
    r.add<ObjectBump>();
}

} // namespace isles
