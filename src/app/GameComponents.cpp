/*
 * Fills one ComponentRegistry so that scene data can refer to component classes by name. Seven UI
 * classes are added here directly by type, and the other classes come from one register function
 * per module, each handed the same registry. A new class in one of those modules belongs in that
 * module's own function; a new module needs its include and its call here.
 */
#include "app/GameComponents.h"

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "analytics/AnalyticsComponents.h"
#include "debug/DebugComponents.h"
#include "gathering/GatheringComponents.h"
#include "hud/HudComponents.h"
#include "pickups/PickupsComponents.h"
#include "progression/ProgressionComponents.h"
#include "player/PlayerComponents.h"
#include "view/ViewComponents.h"
#include "platform/animator/AnimatorComponents.h"
#include "platform/scenephysics/ScenePhysicsComponents.h"
#include "platform/sceneview/SceneViewComponents.h"
#include "settings/SettingsComponents.h"
#include "workers/WorkersComponents.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/sceneview/UIButton.h"
#include "platform/sceneview/UISliderInput.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UICanvasScaler.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"

namespace isles {

void registerGameComponents(ComponentRegistry& r) {
    r.add<UIRect>();
    r.add<UICanvasScaler>();
    r.add<UIImage>();
    r.add<RichTextLabel>();
    r.add<UISlider>();
    r.add<UIButton>();
    r.add<UISliderInput>();
    // From here on each module adds its own classes, so this function needs no knowledge of which
    // ones they are.
    registerScenePhysicsComponents(r);
    registerAnimatorComponents(r);
    registerSceneViewComponents(r);
    registerCoreComponents(r);
    registerEconomyComponents(r);
    registerSettingsComponents(r);
    registerHudComponents(r);
    registerPlayerComponents(r);
    registerViewComponents(r);
    registerAnalyticsComponents(r);
    registerProgressionComponents(r);
    registerGatheringComponents(r);
    registerPickupsComponents(r);
    registerWorkersComponents(r);
    registerDebugComponents(r);
}

} // namespace isles
