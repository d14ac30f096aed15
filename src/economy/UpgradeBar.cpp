/*
 * Shows one upgrade line and sells its next level. The preferences store holds the true level: a
 * refresh copies it into currentUpgradeLevel, and price() and canBuy() work from that copy, so
 * they depend on an earlier refresh and on a non-empty list. A purchase charges the coins, stores
 * the raised level, refreshes the bars of the scene and then has the manager apply the new level
 * to the world.
 */
#include "economy/UpgradeBar.h"

#include <algorithm>
#include <string>

#include "core/Rounding.h"
#include "core/SavedKeys.h"
#include "economy/HeldResources.h"
#include "economy/UpgradeData.h"
#include "economy/UpgradesManager.h"
#include "hud/ResourcesUI.h"
#include "platform/log/Log.h"
#include "platform/log/NumberText.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/DataCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

namespace isles {

namespace {

constexpr const char* kCoins = "Currency";

// Gives null both for a missing button and for a button whose object has no image, so callers test
// one pointer.
UIImage* buttonImage(UIButton* button) { return button ? button->gameObject().getComponent<UIImage>() : nullptr; }

} // namespace

void UpgradeBar::onStart() {
    // Must happen before the first refresh, which may paint the button in the inactive colour;
    // that colour would then be taken as the default.
    if (UIImage* image = buttonImage(UpgradeButton)) defaultUpgradeButtonColor = image->color;
    resourcesUI = scene().findFirst<ResourcesUI>();
}

// The price of the current level's entry. A stored level past the list (a damaged save) reads the
// final entry and counts as final.
int UpgradeBar::price() const {
    const auto& levels = upgradeData->upgradesList;
    // With 4 entries, level 6 reads entry 3 and level -2 reads entry 0. An empty list would give
    // an upper bound of -1, which std::clamp does not allow, so callers rule that out first.
    const int shown = std::clamp(currentUpgradeLevel, 0, int(levels.size()) - 1);
    return levels[std::size_t(shown)].price;
}

bool UpgradeBar::canBuy() const {
    const int levels = int(upgradeData->upgradesList.size());
    // The final entry cannot be bought: with 3 entries, levels 0 and 1 can be and level 2 cannot.
    // Coins equal to the price are enough.
    return heldResources && currentUpgradeLevel >= 0 && currentUpgradeLevel < levels - 1 &&
           heldResources->GetResourceAmount(kCoins) >= price();
}

void UpgradeBar::UpdateUpgradeBar() {
    Log::get().info("UpdateUpgradeBar()" + floatText(time().time));
    if (!upgradeData || upgradeData->upgradesList.empty()) return;
    if (upgradeIcon) upgradeIcon->sprite = upgradeData->upgradeIcon;

    // Read from the store and not from the field, so the bar also shows a level bought through
    // another bar with the same key.
    const int L = services().prefs->getInt(upgradeData->upgradePlayerPrefs, SavedKeys::kUpgradeLevelDefault);
    currentUpgradeLevel = L;
    const auto& levels = upgradeData->upgradesList;
    const int count = int(levels.size());
    // The name uses the stored level unclamped, while the texts below use the nearest entry: with
    // 3 entries and a stored 7, it says LVL 8 beside the description of entry 2. The saturating
    // add keeps a huge stored level from overflowing.
    if (upgradeName)
        upgradeName->text = upgradeData->upgradeName + "<color=#0081FF><b> LVL " + textF0(addSaturated(L, 1)) +
                            "</color></b>";
    const auto& details = levels[std::size_t(std::clamp(L, 0, count - 1))];
    if (upgradeDescription) upgradeDescription->text = details.upgradeDescription;
    if (upgradePrice) upgradePrice->text = textF0(details.price);

    if (!UpgradeButton) return;
    // Depends on currentUpgradeLevel, so it has to follow the read above.
    const bool enabled = canBuy();
    UpgradeButton->interactable = enabled;
    if (UIImage* image = buttonImage(UpgradeButton))
        image->color = enabled ? defaultUpgradeButtonColor : inactiveUpgradeButtonColor;
    // With 3 entries the button goes at level 2. This method only switches the object off, so
    // later refreshes leave it hidden.
    if (L >= count - 1) UpgradeButton->gameObject().setActive(false);  // the final level (or past it)
}

void UpgradeBar::UpgradeButtonPressed() {
    Log::get().info("BUY! " + floatText(time().time));
    if (!upgradeData || upgradeData->upgradesList.empty() || !heldResources) return;
    // The button is disabled whenever the player cannot pay; a press that reaches us anyway (the
    // coins were spent elsewhere since the last refresh) buys nothing and shows the bar as it is now.
    if (!canBuy()) {
        UpdateUpgradeBar();
        return;
    }
    resourcesUI = scene().findFirst<ResourcesUI>();
    // price() reads the entry of the current level, so the charge must come before the increment.
    // With prices 10, 25 and 0 at level 0, 10 coins are paid and level 1 is stored; the other
    // order would charge 25.
    heldResources->AddResource(kCoins, -price());
    currentUpgradeLevel += 1;
    // Stored before the refresh and the upgrade pass, since both read the level from the store and
    // would otherwise show and apply the old one.
    services().prefs->setInt(upgradeData->upgradePlayerPrefs, currentUpgradeLevel);
    if (resourcesUI) resourcesUI->UpdateResourcesUI(kCoins);
    // Other bars paying from the same inventory may no longer be affordable, so they are refreshed
    // along with this one.
    for (UpgradeBar* bar : scene().findAll<UpgradeBar>()) bar->UpdateUpgradeBar();
    if (upgradesManager) upgradesManager->UpgradePass();
}

void UpgradeBar::operations(Operations& o) { o("UpgradeButtonPressed", [this] { UpgradeButtonPressed(); }); }

void UpgradeBar::checkData(DataCheck& check) {
    if (!heldResources) check.error("heldResources", "is not set: the bar has no coins to pay with");
    if (!UpgradeButton) check.error("UpgradeButton", "is not set: the bar has no buy button");
    if (!upgradesManager) check.error("upgradesManager", "is not set: a purchase would not change the world");
    if (!upgradeData) {
        check.error("upgradeData", "is not set: the bar has no upgrade line");
        return;
    }
    const auto& levels = upgradeData->upgradesList;
    if (levels.empty()) {
        check.error("upgradeData", "the upgrade line " + upgradeData->path() + " has no levels in upgradesList");
        return;
    }
    const char* table = nullptr;
    std::size_t entries = 0;
    // levelTable fills its outputs only when it knows the key. For another key there is no count
    // to compare with, and the check ends without an error.
    if (!upgradesManager || !upgradesManager->levelTable(upgradeData->upgradePlayerPrefs, table, entries)) return;
    // Group i (or table entry i) is the world at level i: one per level, neither fewer nor more.
    if (entries != levels.size())
        check.error("upgradeData", "the upgrade line " + upgradeData->path() + " (" + upgradeData->upgradePlayerPrefs +
                                       ") has " + std::to_string(levels.size()) + " levels in upgradesList but " +
                                       upgradesManager->gameObject().path() + " UpgradesManager." + table + " has " +
                                       std::to_string(entries) + " entries; each level needs exactly one");
}

void UpgradeBar::describe(Fields& f) {
    f("upgradeData", upgradeData);
    f("upgradeIcon", upgradeIcon);
    f("upgradeName", upgradeName);
    f("upgradeDescription", upgradeDescription);
    f("upgradePrice", upgradePrice);
    f("heldResources", heldResources);
    f("UpgradeButton", UpgradeButton);
    f("defaultUpgradeButtonColor", defaultUpgradeButtonColor);
    f("inactiveUpgradeButtonColor", inactiveUpgradeButtonColor);
    f("upgradesManager", upgradesManager);
    f("currentUpgradeLevel", currentUpgradeLevel);
    f("resourcesUI", resourcesUI);
}

} // namespace isles
