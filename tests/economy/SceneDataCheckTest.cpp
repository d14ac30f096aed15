// Scene data for the shop, the upgrade zone and the workers is checked when the scene loads: a
// mistake that would break play later is an error naming the object and the field. The scenes here
// are also the smallest complete examples of how scene data places these components.
#include <gtest/gtest.h>

#include <string>

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "hud/HudComponents.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

using namespace isles;

namespace {

struct Loader {
    ComponentRegistry registry;
    AssetLibrary assets{ISLES_ASSETS_DIR, registry};
    Scene scene;

    Loader() {
        registry.add<UIImage>();
        registry.add<RichTextLabel>();
        registerCoreComponents(registry);
        registerEconomyComponents(registry);
        registerHudComponents(registry);
    }
    LoadResult load(const std::string& text) { return loadSceneText(scene, assets, text, "scenes/Test.json"); }
};

// A player with two weighing types and coins, and a market whose bars are listed in `bars`.
std::string marketScene(const std::string& bars, const std::string& panel = R"("shopUI": "/ShopPanel")") {
    return R"({ "objects": [
      { "name": "Player", "tag": "Character", "components": [
          { "type": "IsPlayerCheck", "isPlayer": true },
          { "type": "HeldResources", "isPlayerCheck": ".", "resources": [
              { "Type": "Wood", "weighs": true }, { "Type": "Stone", "weighs": true },
              { "Type": "Currency", "weighs": false } ] } ] },
      { "name": "ShopPanel", "scale": 0, "children": [
          { "name": "Bar0", "components": [ { "type": "UIImage" }, { "type": "SellBar", "resourceIcon": ".",
              "resourceText": "Units", "coinText": "Coins" } ],
            "children": [ { "name": "Units", "components": [ { "type": "RichTextLabel" } ] },
                          { "name": "Coins", "components": [ { "type": "RichTextLabel" } ] } ] },
          { "name": "Bar1", "components": [ { "type": "UIImage" }, { "type": "SellBar", "resourceIcon": ".",
              "resourceText": "Units", "coinText": "Coins" } ],
            "children": [ { "name": "Units", "components": [ { "type": "RichTextLabel" } ] },
                          { "name": "Coins", "components": [ { "type": "RichTextLabel" } ] } ] } ] },
      { "name": "Market", "components": [
          { "type": "ShowUI", )" + panel + R"(, "time": 0.3, "ease": "OutBack" },
          { "type": "Shop", "showUI": ".", "playersHeldResources": "/Player", "sellBars": [)" + bars + R"(] } ] }
    ] })";
}

} // namespace

TEST(SceneDataCheck, AShopNeedsASellBarForEveryWeighingTypeAndAPanel) {
    {
        Loader l;
        const LoadResult r = l.load(marketScene(R"("/ShopPanel/Bar0", "/ShopPanel/Bar1")"));
        EXPECT_TRUE(r.ok()) << r.message();
    }
    {
        Loader l;
        const LoadResult r = l.load(marketScene(R"("/ShopPanel/Bar0")"));
        ASSERT_EQ(r.errors.size(), 1u) << r.message();
        EXPECT_NE(r.errors[0].find("scenes/Test.json: object /Market, component Shop, field sellBars: 1 sell bars "
                                   "for the 2 weighing types of /Player"),
                  std::string::npos)
            << r.errors[0];
    }
    {
        Loader l;
        const LoadResult r = l.load(marketScene(R"("/ShopPanel/Bar0", "/ShopPanel/Bar1")", R"("time": 1)"));
        ASSERT_EQ(r.errors.size(), 1u) << r.message();
        EXPECT_NE(r.errors[0].find("object /Market, component ShowUI, field shopUI: is not set"), std::string::npos)
            << r.errors[0];
    }
}
