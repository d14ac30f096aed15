/*
 * Adds the classes of the resource economy to the registry the caller passes in. Components go
 * through add and data assets through addAsset, so a new class has to join the group that matches
 * its base. The function keeps no state of its own and reads nothing back from the registry.
 */
#include "economy/EconomyComponents.h"

#include "economy/BackpackData.h"
#include "economy/BackpackOperator.h"
#include "economy/BackpackUI.h"
#include "economy/ExchangerAmountFeedback.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/GathererFinishCheck.h"
#include "economy/HeldResources.h"
#include "economy/PlayerLevel.h"
#include "economy/RequiredResources.h"
#include "economy/ResourceExchanger.h"
#include "economy/ResourceExchangerDetector.h"
#include "economy/ResourceRegenerator.h"
#include "economy/ResourcesConverter.h"
#include "economy/ResourcesOperator.h"
#include "economy/ResourcesPlayerPrefs.h"
#include "economy/SellBar.h"
#include "economy/Shop.h"
#include "economy/ShowExchangerFeedbackNearPlayer.h"
#include "economy/ShowUI.h"
#include "economy/UpgradeBar.h"
#include "economy/UpgradeData.h"
#include "economy/UpgradesManager.h"
#include "economy/UpgradesPlayerDetector.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "economy/pulsingObject.h"
#include "platform/data/ComponentRegistry.h"

namespace isles {

void registerEconomyComponents(ComponentRegistry& r) {
    r.add<HeldResources>();
    r.add<ResourcesPlayerPrefs>();
    r.add<ResourcesOperator>();
    r.add<BackpackOperator>();
    r.add<BackpackUI>();
    r.add<pulsingObject>();
    r.add<RequiredResources>();
    r.add<ResourceExchanger>();
    r.add<ResourceExchangerDetector>();
    r.add<ExchangerPlayerPrefs>();
    r.add<GathererFinishCheck>();
    r.add<ExchangerAmountFeedback>();
    r.add<ExchangerResourceFeedback>();
    r.add<ShowExchangerFeedbackNearPlayer>();
    // This one is a platform class, not an economy one; the icon field of ExchangerAmountFeedback
    // points at a SpriteRenderer.
    r.add<SpriteRenderer>();
    r.add<ResourceRegenerator>();
    r.add<ResourcesConverter>();
    r.add<PlayerLevel>();
    r.add<ShowUI>();
    r.add<SellBar>();
    r.add<Shop>();
    r.add<UpgradesManager>();
    r.add<UpgradeBar>();
    r.add<UpgradesPlayerDetector>();
    // BackpackData derives from Asset rather than Component, so it takes the asset call; its
    // values, such as the capacity, are shared data that components point at.
    r.addAsset<BackpackData>();
    r.addAsset<UpgradeData>();
}

} // namespace isles
