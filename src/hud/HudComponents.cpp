/*
 * Lists the HUD's component and asset types for the registry; a new HUD type gets its own line
 * here.
 */
#include "hud/HudComponents.h"

#include "hud/CaptionsOperator.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ManyResourcesCaption.h"
#include "hud/ObjectBump.h"
#include "hud/LanguageData.h"
#include "hud/ResourcesUI.h"
#include "hud/SetupLanguage.h"
#include "hud/UIinfo.h"
#include "hud/UIinfoDetector.h"
#include "hud/UIswitch.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerHudComponents(ComponentRegistry& r) {
    r.add<CaptionsSpawner>();
    r.add<CaptionsOperator>();
    r.add<ManyResourcesCaption>();
    r.add<ResourcesUI>();
    r.add<ObjectBump>();
    r.add<UIinfo>();
    r.add<UIinfoDetector>();
    r.add<UIswitch>();
    r.add<SetupLanguage>();
    // LanguageData derives from Asset, not Component, so it goes through addAsset.
    r.addAsset<LanguageData>();
}

} // namespace isles
