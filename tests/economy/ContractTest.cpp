/*
 * Compares the registered economy classes, the BackpackData asset and two nested entry types with
 * fixed lists of names. A field that is renamed, moved or added must be changed here and in the
 * scene data together.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <string>
#include <vector>

#include "economy/EconomyComponents.h"
#include "economy/HeldResources.h"
#include "economy/ResourcesOperator.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/scene/Scene.h"

using namespace isles;

using test::fieldsOf;

// Scene data names these classes and fields; the names and their order are the data contract.
TEST(EconomyContract, ClassesAreRegisteredUnderTheirNamesWithTheirFields) {
    ComponentRegistry registry;
    registerEconomyComponents(registry);
    Scene scene;
    GameObject* o = scene.createObject("Holder");

    using Names = std::vector<std::string>;
    // Spelling and letter case count, so "backpackpProgressbar" and the lower-case "pulsingObject"
    // must stay as they are. An empty list means the class exposes no fields.
    test::expectComponentFields(registry, *o, {
        {"HeldResources", {"resourcesPlayerPrefs", "backpackOperator", "isPlayerCheck", "resources"}},
        {"ResourcesPlayerPrefs", {}},
        {"ResourcesOperator", {"resources"}},
        {"BackpackOperator", {"backpackData", "heldResources", "backpackUI"}},
        {"BackpackUI", {"backpackUItext", "backpackpProgressbar", "backpackFullColor", "defaultFontColor", "_pulsingObject"}},
        {"pulsingObject", {"_amplitude", "_speed"}},
    });

    auto backpackData = registry.createAsset("BackpackData");
    ASSERT_NE(backpackData, nullptr);
    EXPECT_EQ(fieldsOf(*backpackData), Names{"capacity"});

    HeldResources::Resources entry;
    EXPECT_EQ(fieldsOf(entry), (Names{"Type", "amount", "weighs"}));
    // Both nested types are called Resources, so the type name carries its owner's name to tell
    // them apart.
    EXPECT_STREQ(HeldResources::Resources::kTypeName, "HeldResources.Resources");
    ResourcesOperator::Resources record;
    // Unlike the held entry, this record has no weighs field.
    EXPECT_EQ(fieldsOf(record), (Names{"Type", "amount"}));
}
