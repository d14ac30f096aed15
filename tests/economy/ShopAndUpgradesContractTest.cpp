/*
 * Pins the names that saved data uses for the shop and upgrade classes. A fresh registry is filled
 * by registerEconomyComponents, the components are checked on an otherwise empty object, and the
 * asset and its nested records are then compared field by field as ordered lists.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <string>
#include <vector>

#include "economy/EconomyComponents.h"
#include "economy/UpgradeData.h"
#include "economy/UpgradesManager.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Scene.h"

using namespace isles;

// Scene data and the world generator name the shop and upgrade classes and their fields; names and
// order are the contract.
TEST(ShopAndUpgradesContract, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    registerEconomyComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Holder");
    // The lists are exact, including the mix of upper and lower case first letters: SellBar starts
    // with resourceIcon, UpgradesManager with WorkersWood.
    test::expectComponentFields(registry, *o, {
        {"ShowUI", {"shopUI", "time", "ease"}},
        {"Shop", {"showUI", "playersHeldResources", "sellBars"}},
        {"SellBar",
         {"resourceIcon", "resourceText", "coinText", "heldResources", "resourceAmountToSell", "coinsToReceive",
          "resourceType", "resourcesUI"}},
        {"UpgradesManager",
         {"WorkersWood", "WorkersStone", "SawmillRequiredResources", "SawmillResourceRegenerator", "SawmillUpgrades",
          "StoneMineRequiredResources", "StoneMineResourceRegenerator", "StoneMineUpgrades"}},
        {"UpgradeBar",
         {"upgradeData", "upgradeIcon", "upgradeName", "upgradeDescription", "upgradePrice", "heldResources",
          "UpgradeButton", "defaultUpgradeButtonColor", "inactiveUpgradeButtonColor", "upgradesManager",
          "currentUpgradeLevel", "resourcesUI"}},
        {"UpgradesPlayerDetector", {"showUI", "upgradeBars"}},
    });

    using Names = std::vector<std::string>;
    auto line = registry.createAsset("UpgradeData");
    // A missing registration ends the test here, before the pointer is dereferenced below.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(test::fieldsOf(*line), (Names{"upgradePlayerPrefs", "upgradeName", "upgradeIcon", "upgradesList"}));
    // The nested records are not created through the registry, so plain local instances supply
    // their field lists.
    UpgradeData::UpgradesDetails level;
    EXPECT_EQ(test::fieldsOf(level), (Names{"upgradeDescription", "price"}));
    UpgradesManager::BuildingUpgrades building;
    EXPECT_EQ(test::fieldsOf(building), (Names{"capacity", "regenerationTime"}));
}
