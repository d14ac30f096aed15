// Scene data for the shop, the upgrade zone and the workers is checked when the scene loads: a
// mistake that would break play later is an error naming the object and the field. The scenes here
// are also the smallest complete examples of how scene data places these components.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/CoreComponents.h"
#include "economy/EconomyComponents.h"
#include "hud/HudComponents.h"
#include "platform/data/AssetLibrary.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

using namespace isles;

namespace {

// Loads scene text against an asset folder of its own, into which a test writes its data files.
struct Loader {
    // Named after the running test, so different tests do not share a folder, and a Loader can
    // only be built while a test runs. Two Loaders of the same test would share it, so their
    // lifetimes must not overlap.
    std::filesystem::path root;
    // Declared before assets, which receives it in the initializer list; members are built in
    // declaration order. It is filled later in the constructor body, in time for the first load.
    ComponentRegistry registry;
    AssetLibrary assets;
    Scene scene;

    Loader()
        : root(std::filesystem::temp_directory_path() /
               ("isles-datacheck-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          assets(root.string(), registry) {
        // Creates the root together with its data folder. An output stream does not create
        // folders, so write() to "data/..." depends on this.
        std::filesystem::create_directories(root / "data");
        registry.add<UIButton>();
        registry.add<UIImage>();
        registry.add<RichTextLabel>();
        registerCoreComponents(registry);
        registerEconomyComponents(registry);
        registerHudComponents(registry);
    }
    // Clears the folder at the end of each block, so the next Loader of the same test starts
    // without the earlier data files.
    ~Loader() { std::filesystem::remove_all(root); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a following load reads it. The path is relative to the root, the same form in which scenes
    // name their data files.
    void write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // The last argument is only the name that error messages begin with; the scene comes from the
    // text, and no such file is written.
    LoadResult load(const std::string& text) { return loadSceneText(scene, assets, text, "scenes/Test.json"); }
};

// One error, containing `fragment`.
void expectOneError(const LoadResult& r, const std::string& fragment) {
    // A fatal check, because the next line reads element 0, which an empty list does not have.
    // Requiring exactly one error also shows that a single mistake does not set off others.
    ASSERT_EQ(r.errors.size(), 1u) << r.message();
    EXPECT_NE(r.errors[0].find(fragment), std::string::npos) << r.errors[0];
}

// A player with two weighing types and coins, and a market whose bars are listed in `bars`.
std::string marketScene(const std::string& bars, const std::string& panel = R"("shopUI": "/ShopPanel")") {
    // `bars` lands inside the square brackets, so it must be quoted paths separated by commas.
    // `panel` must be one whole field, since a comma follows it. In references, "." is the
    // component's own object, a plain name is a child, and a leading slash starts at the top of
    // the scene.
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
        // Each case loads into a fresh scene, so objects from an earlier load cannot satisfy a
        // reference that should fail.
        Loader l;
        const LoadResult r = l.load(marketScene(R"("/ShopPanel/Bar0", "/ShopPanel/Bar1")"));
        EXPECT_TRUE(r.ok()) << r.message();
    }
    {
        Loader l;
        // Wood and Stone weigh and Currency does not, so two bars are needed and this scene lists
        // one. Coins never ask for a bar.
        expectOneError(l.load(marketScene(R"("/ShopPanel/Bar0")")),
                       "scenes/Test.json: object /Market, component Shop, field sellBars: 1 sell bars for the 2 "
                       "weighing types of /Player");
    }
    {
        Loader l;
        // Passing some other field leaves shopUI out while the text still parses. Both bars are
        // listed, so the panel is the only mistake.
        expectOneError(l.load(marketScene(R"("/ShopPanel/Bar0", "/ShopPanel/Bar1")", R"("time": 1)")),
                       "object /Market, component ShowUI, field shopUI: is not set");
    }
}

namespace {

// An upgrade line of `levels` levels stored under `key`.
std::string upgradeLine(const std::string& key, int levels) {
    // The comma goes before each level but the first, so the list stays valid JSON for any count,
    // including 0. Prices rise by 50: three levels cost 50, 100 and 150.
    std::string list;
    for (int i = 0; i < levels; ++i)
        list += std::string(i ? ", " : "") + R"({ "upgradeDescription": "Level )" + std::to_string(i + 1) +
                R"(", "price": )" + std::to_string(50 * (i + 1)) + " }";
    // The key serves as both the store key and the shown name. It is also what links a line to its
    // table, whatever the data file is called.
    return R"({ "type": "UpgradeData", "upgradePlayerPrefs": ")" + key + R"(", "upgradeName": ")" + key +
           R"(", "upgradesList": [ )" + list + " ] }";
}

// The upgrade zone: three wood-worker groups, a sawmill and a stone mine with three table entries
// each, and one bar per line file in `lines`; `manager` replaces the manager's fields when given.
std::string upgradeScene(const std::vector<std::string>& lines, const std::string& manager = "") {
    std::string bars;
    // Each bar begins with a comma because it follows the Header child; with no lines, Header
    // stands alone and the list is still valid. The index gives the name that errors quote, such
    // as /UpgradePanel/Bar0. The button's target "..:UpgradeBar" is the component on its parent
    // object.
    for (std::size_t i = 0; i < lines.size(); ++i)
        bars += R"(, { "name": "Bar)" + std::to_string(i) + R"(", "components": [
            { "type": "UpgradeBar", "upgradeData": ")" + lines[i] + R"(", "upgradeIcon": "Icon",
              "upgradeName": "Name", "upgradeDescription": "Description", "upgradePrice": "Price",
              "heldResources": "/Player", "UpgradeButton": "Buy", "inactiveUpgradeButtonColor": "#808080",
              "upgradesManager": "/Upgrades" } ],
          "children": [ { "name": "Icon", "components": [ { "type": "UIImage" } ] },
                        { "name": "Name", "components": [ { "type": "RichTextLabel" } ] },
                        { "name": "Description", "components": [ { "type": "RichTextLabel" } ] },
                        { "name": "Price", "components": [ { "type": "RichTextLabel" } ] },
                        { "name": "Buy", "components": [ { "type": "UIImage" },
                            { "type": "UIButton", "target": "..:UpgradeBar", "operation": "UpgradeButtonPressed" } ] } ] })";
    // One table of three entries serves both buildings, so a building's line fits only with
    // exactly three levels.
    const std::string building = R"([ { "capacity": 10, "regenerationTime": 5 }, { "capacity": 20, "regenerationTime": 4 },
                                      { "capacity": 30, "regenerationTime": 3 } ])";
    // `manager` replaces the whole field list, not single fields, so a caller has to repeat those
    // it wants to keep. An empty string selects the complete default set.
    const std::string fields = manager.empty() ? R"("WorkersWood": ["/Workers/Wood0", "/Workers/Wood1", "/Workers/Wood2"],
          "SawmillRequiredResources": "/Sawmill", "SawmillResourceRegenerator": "/Sawmill",
          "SawmillUpgrades": )" + building + R"(,
          "StoneMineRequiredResources": "/StoneMine", "StoneMineResourceRegenerator": "/StoneMine",
          "StoneMineUpgrades": )" + building
                                               : manager;
    // The manager's paths lead to objects in this text, so renaming a building or a worker group
    // here means changing the fields above too.
    return R"({ "objects": [
      { "name": "Player", "components": [ { "type": "HeldResources", "resources": [
          { "Type": "Currency", "weighs": false } ] } ] },
      { "name": "Workers", "children": [ { "name": "Wood0" }, { "name": "Wood1" }, { "name": "Wood2" } ] },
      { "name": "Sawmill", "components": [ { "type": "RequiredResources", "capacity": 10,
          "resources": [ { "Type": "Wood", "weighs": true } ] },
        { "type": "ResourceRegenerator", "Type": "Wood", "requiredResources": "." } ] },
      { "name": "StoneMine", "components": [ { "type": "RequiredResources", "capacity": 10,
          "resources": [ { "Type": "Stone", "weighs": true } ] },
        { "type": "ResourceRegenerator", "Type": "Stone", "requiredResources": "." } ] },
      { "name": "Upgrades", "components": [ { "type": "UpgradesManager", )" + fields + R"( } ] },
      { "name": "UpgradeArea", "components": [ { "type": "ShowUI", "shopUI": "/UpgradePanel", "time": 0.3 },
          { "type": "UpgradesPlayerDetector", "showUI": "." } ] },
      { "name": "UpgradePanel", "scale": 0, "children": [ { "name": "Header" } )" + bars + R"( ] }
    ] })";
}

} // namespace

TEST(SceneDataCheck, EveryUpgradeLineHasOneEntryPerLevelInItsGroupsOrBuildingTable) {
    {
        Loader l;
        l.write("data/WoodWorkers.json", upgradeLine("WorkerWoodLevel", 3));
        l.write("data/Sawmill.json", upgradeLine("SawmillLevel", 3));
        l.write("data/Extra.json", upgradeLine("SomeOtherLevel", 5));  // not one of the four: nothing to match
        // Three levels match the three worker groups and the three sawmill entries. The stone mine
        // has a table but no bar, and that is no error: the check starts from the bars.
        const LoadResult r = l.load(upgradeScene({"data/WoodWorkers.json", "data/Sawmill.json", "data/Extra.json"}));
        EXPECT_TRUE(r.ok()) << r.message();
    }
    {
        Loader l;
        // Two levels against three entries: a line that is too short is an error even though each
        // of its levels has an entry.
        l.write("data/Sawmill.json", upgradeLine("SawmillLevel", 2));
        expectOneError(l.load(upgradeScene({"data/Sawmill.json"})),
                       "scenes/Test.json: object /UpgradePanel/Bar0, component UpgradeBar, field upgradeData: the "
                       "upgrade line data/Sawmill.json (SawmillLevel) has 2 levels in upgradesList but /Upgrades "
                       "UpgradesManager.SawmillUpgrades has 3 entries");
    }
    {
        Loader l;
        // The opposite case, four levels for three groups. For workers the count compared is the
        // number of groups in WorkersWood, not a building table.
        l.write("data/WoodWorkers.json", upgradeLine("WorkerWoodLevel", 4));
        expectOneError(l.load(upgradeScene({"data/WoodWorkers.json"})),
                       "field upgradeData: the upgrade line data/WoodWorkers.json (WorkerWoodLevel) has 4 levels in "
                       "upgradesList but /Upgrades UpgradesManager.WorkersWood has 3 entries");
    }
    {
        Loader l;
        // Zero levels also differ from the three entries, yet only the empty line is reported, so
        // one mistake gives one message.
        l.write("data/Empty.json", upgradeLine("SawmillLevel", 0));
        expectOneError(l.load(upgradeScene({"data/Empty.json"})),
                       "component UpgradeBar, field upgradeData: the upgrade line data/Empty.json has no levels");
    }
}

TEST(SceneDataCheck, TheUpgradesManagerNeedsBothBuildingsAndTheirTables) {
    Loader l;
    // No bars are built, so all errors come from the manager itself. Missing are the sawmill
    // table, the stone mine table and the stone mine regenerator, which makes three. WorkersWood
    // is left out as well and brings no error.
    const LoadResult r = l.load(upgradeScene({}, R"("SawmillRequiredResources": "/Sawmill",
        "SawmillResourceRegenerator": "/Sawmill", "StoneMineRequiredResources": "/StoneMine")"));
    // The joined message is searched, so the test does not depend on the order of the errors, only
    // on all three coming from one load.
    const std::string m = r.message();
    EXPECT_EQ(r.errors.size(), 3u) << m;
    EXPECT_NE(m.find("object /Upgrades, component UpgradesManager, field SawmillUpgrades: is empty"), std::string::npos) << m;
    EXPECT_NE(m.find("field StoneMineUpgrades: is empty"), std::string::npos) << m;
    EXPECT_NE(m.find("field StoneMineResourceRegenerator: is not set"), std::string::npos) << m;
}
