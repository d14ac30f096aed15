/*
 * Loads two small scenes from text and checks how the ObjectsManager's HUD references are
 * resolved. The first scene must link two slots to components on one object. The second points a
 * slot at an object without a fitting component and must fail with a useful message.
 */
#include <gtest/gtest.h>

#include "core/CoreComponents.h"
#include "core/ObjectsManager.h"
#include "hud/HudComponents.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"

using namespace isles;

// The registry holds the HUD's services; scene data fills those slots like any other reference.
TEST(RegistrySlots, SceneDataFillsTheHudSlotsAndRejectsAComponentOfAnotherType) {
    // Both groups are registered before loading, since the scene text names component types from
    // each.
    ComponentRegistry registry;
    registerCoreComponents(registry);
    registerHudComponents(registry);
    AssetLibrary assets(ISLES_ASSETS_DIR, registry);

    Scene good;
    const LoadResult ok = loadSceneText(good, assets, R"({ "objects": [
      { "name": "Hud", "components": [ { "type": "ObjectBump", "bumpScale": 1.2, "bumpTime": 0.2 },
                                       { "type": "ResourcesUI" } ] },
      { "name": "Registry", "components": [ { "type": "ObjectsManager",
          "resourcesUI": "/Hud", "objectBump": "/Hud:ObjectBump" } ] } ] })", "slots.json");
    ASSERT_TRUE(ok.ok()) << ok.message();
    auto* registryComponent = good.findFirst<ObjectsManager>();
    // A bare "/Hud" picks the component that fits the slot's type, while "/Hud:ObjectBump" names
    // it outright.
    EXPECT_EQ(registryComponent->resourcesUI, good.findFirst<ResourcesUI>());
    EXPECT_EQ(registryComponent->objectBump, good.findFirst<ObjectBump>());

    Scene bad;
    const LoadResult wrong = loadSceneText(bad, assets, R"({ "objects": [
      { "name": "Hud", "components": [ { "type": "ResourcesUI" } ] },
      { "name": "Registry", "components": [ { "type": "ObjectsManager", "objectBump": "/Hud" } ] } ] })",
                                           "slots.json");
    ASSERT_FALSE(wrong.ok());
    // The search is case-sensitive, so this finds the slot's name and the next check finds the
    // type it wanted.
    EXPECT_NE(wrong.message().find("objectBump"), std::string::npos) << wrong.message();
    EXPECT_NE(wrong.message().find("ObjectBump"), std::string::npos) << wrong.message();
}
