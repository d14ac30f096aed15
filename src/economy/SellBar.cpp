#include "economy/SellBar.h"

#include <cmath>

#include "core/ResourcesHolder.h"
#include "core/Rounding.h"
#include "economy/HeldResources.h"
#include "hud/ResourcesUI.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

namespace {

constexpr const char* kCoins = "Currency";

// nearest() in double precision, so that large amounts stay exact: a sale never takes more units
// than the player holds because of float rounding. NaN (a factor of 0) gives 0.
int nearestWhole(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // the default rounding mode sends halves to even
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

} // namespace

void SellBar::onStart() { resourcesUI = scene().findFirst<ResourcesUI>(); }

void SellBar::Setup(const std::string& type, int amount, HeldResources* playersHeldResources) {
    const ResourcesHolder* holder = scene().findFirst<ResourcesHolder>();
    if (resourceIcon) resourceIcon->sprite = holder ? holder->GetResourceIcon(type) : nullptr;
    const double f = holder ? holder->GetExchangeFactor(type) : 0.0;  // units per coin

    // The largest multiple of the factor not above the amount; the remainder has the amount's sign.
    resourceAmountToSell = nearestWhole(amount - std::fmod(double(amount), f));
    if (resourceText) resourceText->text = textF0(resourceAmountToSell);
    coinsToReceive = nearestWhole(resourceAmountToSell / f);
    if (coinText) coinText->text = textF0(coinsToReceive);

    heldResources = playersHeldResources;
    resourceType = type;
}

void SellBar::Sell() {
    if (!heldResources) return;  // never set up: nothing offered
    heldResources->AddResource(resourceType, -resourceAmountToSell);
    heldResources->AddResource(kCoins, coinsToReceive);
    // The sold type's counter bumps even when nothing was sold.
    if (resourcesUI) resourcesUI->UpdateResourcesUI(resourceType);
    if (resourcesUI && coinsToReceive > 0) resourcesUI->UpdateResourcesUI(kCoins);

    resourceAmountToSell = 0;
    coinsToReceive = 0;
    if (resourceText) resourceText->text = "0";
    if (coinText) coinText->text = "0";
}

void SellBar::operations(Operations& o) { o("Sell", [this] { Sell(); }); }

void SellBar::checkData(DataCheck& check) {
    if (!resourceIcon) check.error("resourceIcon", "is not set: the row has no icon to show");
    if (!resourceText) check.error("resourceText", "is not set: the row has no label for the units");
    if (!coinText) check.error("coinText", "is not set: the row has no label for the coins");
}

void SellBar::describe(Fields& f) {
    f("resourceIcon", resourceIcon);
    f("resourceText", resourceText);
    f("coinText", coinText);
    f("heldResources", heldResources);
    f("resourceAmountToSell", resourceAmountToSell);
    f("coinsToReceive", coinsToReceive);
    f("resourceType", resourceType);
    f("resourcesUI", resourcesUI);
}

} // namespace isles
