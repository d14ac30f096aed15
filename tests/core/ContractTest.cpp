/*
 * Pins the names under which the core components, assets and nested records show their fields.
 * Components and assets are made by name through a registry filled by registerCoreComponents,
 * while the records are built directly. Each field list is compared whole, so a field renamed,
 * added, removed or moved fails here.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <string>
#include <vector>

#include "core/CoreComponents.h"
#include "core/ResourcesData.h"
#include "core/ResourcesMultipliers.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Scene.h"

using namespace isles;

using test::fieldsOf;

// Scene data names these classes and fields; the names and their order are the data contract.
TEST(CoreContract, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    registerCoreComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Holder");

    using Names = std::vector<std::string>;
    // The components are added to one shared object, so a class has to cope with the others
    // sitting beside it.
    test::expectComponentFields(registry, *o, {
        {"IsPlayerCheck", {"isPlayer"}},
        {"ObjectsManager",
         {"UIcanvas", "DepositsRegenerationProgress", "ResourcesPool", "captionsSpawner", "resourcesHolder", "resourcesUI",
          "playerLevel", "objectBump", "resourcesTransferFeedback", "manyResourcesCaption", "customLogEventManager"}},
        {"ObjectsDynamicList", {"player", "allCharactersHeldResources", "depositOperators", "resourceOperators"}},
        {"DataHolder", {"playerSettingsData"}},
        {"LevelSceneSetup", {"resourceExchangers", "hideObjectsFarFromPlayer", "upgradesManager", "objectsDynamicList",
                             "resourcesPoolManager", "onboardingQuests"}},
        {"ResourcesHolder", {"resourcesData"}},
        {"ResourcesMultipliers", {"multipliers"}},
    });

    const struct {
        const char* type;
        Names fields;
    } assets[] = {
        {"PlayerSettingsData", {"_ACTION_RANGE", "_COLLECT_RESOURCES_RANGE"}},
        {"ResourcesData", {"resources"}},
    };
    for (const auto& a : assets) {
        auto made = registry.createAsset(a.type);
        // Fatal because the next line dereferences the asset; an unregistered name ends the test
        // with that name printed.
        ASSERT_NE(made, nullptr) << a.type;
        EXPECT_EQ(fieldsOf(*made), a.fields) << a.type;
    }

    // These are elements of the lists named above, not assets of their own, so their fields are
    // read straight from a local value.
    ResourcesData::Resources record;
    EXPECT_EQ(fieldsOf(record), (Names{"Type", "icon", "prefab", "weighs", "exchangeFactor"}));
    ResourcesMultipliers::Resources multiplier;
    EXPECT_EQ(fieldsOf(multiplier), (Names{"Type", "multiplier"}));
}
