/*
 * Follows an upgrade from its saved level to its effect in the world. LevelSceneSetup has the
 * manager apply the stored levels on the first frame, switching worker groups and copying capacity
 * and interval from the building tables. Entering the zone refreshes the bars, and a successful
 * press on a bar's button takes the coins, stores the next level, applies it and refreshes the
 * bars. Saved levels therefore go into the fixture's constructor, and coins changed afterwards
 * show only after a refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangerWorld.h"
#include "core/LevelSceneSetup.h"
#include "economy/ResourceRegenerator.h"
#include "economy/ShowUI.h"
#include "economy/UpgradeBar.h"
#include "economy/UpgradeData.h"
#include "economy/UpgradesManager.h"
#include "economy/UpgradesPlayerDetector.h"
#include "platform/scene/Operations.h"
#include "platform/scenephysics/SphereCollider.h"
#include "platform/sceneview/UIButton.h"
#include "platform/ui/UIImage.h"

using namespace isles;
using namespace isles::test;

namespace {

const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

// Shortcuts to what one upgrade row shows. shown() is about the button, not the row: at the final
// level the button's object goes inactive while the texts remain.
struct Bar {
    UpgradeBar* bar = nullptr;
    UIButton* button = nullptr;
    UIImage* image = nullptr;

    std::string name() const { return bar->upgradeName->text; }
    std::string price() const { return bar->upgradePrice->text; }
    std::string description() const { return bar->upgradeDescription->text; }
    bool shown() const { return button->gameObject().activeSelf(); }
    bool enabled() const { return button->interactable; }
};

// The upgrade zone with a wood-worker bar and a sawmill bar, three levels each (prices 50 and 120,
// then the final level), three wood-worker and stone-worker groups, and a sawmill and a stone mine
// whose tables grow with the level. The saved levels and coins are given before the first frame,
// as a previous run would leave them.
struct UpgradeZone : ExchangerWorld {
    UpgradeData woodLine, sawmillLine;
    Sprite woodWorkerIcon;
    Character player;
    UpgradesManager* manager = nullptr;
    UpgradesPlayerDetector* zone = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> woodGroups, stoneGroups;
    Point sawmill, mine;
    ResourceRegenerator* sawmillProducer = nullptr;
    ResourceRegenerator* mineProducer = nullptr;
    Bar wood, saw;

    static void levels(UpgradeData& line, const char* key, const char* name) {
        line.upgradePlayerPrefs = key;
        line.upgradeName = name;
        // The position in upgradesList is the level: leaving level 0 costs 50, leaving level 1
        // costs 120, and the last entry's price of 0 is not charged because the button is hidden
        // there.
        line.upgradesList = {{"Two workers", 50}, {"Three workers", 120}, {"All workers", 0}};
    }

    ResourceRegenerator* producer(Point& p, float interval) {
        p.detector->setEnabled(false);
        auto* r = p.object->addComponent<ResourceRegenerator>();
        r->Type = p.required->resources[0].Type;
        r->resourceRegenerationTime = interval;
        // The regenerator and the manager point at the same required resources, which is how a
        // capacity raised by an upgrade reaches the production.
        r->requiredResources = p.required;
        return r;
    }

    // panel, manager and player must be set before this is called, since the row copies those
    // pointers.
    Bar bar(const char* name, UpgradeData& line) {
        GameObject* row = scene.createObject(name, panel);
        Bar b;
        b.bar = row->addComponent<UpgradeBar>();
        b.bar->upgradeData = &line;
        b.bar->upgradeIcon = scene.createObject("Icon", row)->addComponent<UIImage>();
        b.bar->upgradeName = scene.createObject("Name", row)->addComponent<RichTextLabel>();
        b.bar->upgradeDescription = scene.createObject("Description", row)->addComponent<RichTextLabel>();
        b.bar->upgradePrice = scene.createObject("Price", row)->addComponent<RichTextLabel>();
        b.bar->heldResources = player.held;
        GameObject* buy = scene.createObject("Buy", row);
        b.image = buy->addComponent<UIImage>();
        // Green is given to the image only; the bar itself is handed just the grey one, so an
        // affordable bar has to take its colour from the image.
        b.image->color = kGreen;
        b.button = buy->addComponent<UIButton>();
        b.button->target = b.bar;
        b.button->operation = "UpgradeButtonPressed";
        b.bar->UpgradeButton = b.button;
        b.bar->inactiveUpgradeButtonColor = kGrey;
        b.bar->upgradesManager = manager;
        return b;
    }

    explicit UpgradeZone(int coins, std::vector<std::pair<const char*, int>> saved = {}) {
        // Levels have to be in prefs before the first frame, when they are applied; a key that is
        // not listed counts as level 0.
        for (auto& [key, level] : saved) prefs.setInt(key, level);
        levels(woodLine, "WorkerWoodLevel", "Wood workers");
        woodLine.upgradeIcon = &woodWorkerIcon;
        levels(sawmillLine, "SawmillLevel", "Sawmill");

        begin();
        player = ExchangerWorld::player({{"Wood", 0}, {"Currency", coins, false}});
        player.body()->setTag("Character");
        player.body()->addComponent<SphereCollider>();

        GameObject* workers = scene.createObject("Workers");
        for (int i = 0; i < 3; ++i) {
            woodGroups.push_back(scene.createObject("WoodWorkers" + std::to_string(i), workers));
            stoneGroups.push_back(scene.createObject("StoneWorkers" + std::to_string(i), workers));
        }
        sawmill = point("Sawmill", {{"Wood", 0}}, true, false, {30, 0, 0});
        sawmillProducer = producer(sawmill, 5);
        mine = point("StoneMine", {{"Stone", 0}}, true, false, {-30, 0, 0});
        mineProducer = producer(mine, 8);

        GameObject* systems = scene.createObject("Upgrades");
        manager = systems->addComponent<UpgradesManager>();
        manager->WorkersWood = woodGroups;
        manager->WorkersStone = stoneGroups;
        manager->SawmillRequiredResources = sawmill.required;
        manager->SawmillResourceRegenerator = sawmillProducer;
        // Entries are capacity and seconds per unit, indexed by level: level 1 gives the sawmill
        // room for 20 and one unit every 4 s.
        manager->SawmillUpgrades = {{10, 5}, {20, 4}, {30, 2.5f}};
        manager->StoneMineRequiredResources = mine.required;
        manager->StoneMineResourceRegenerator = mineProducer;
        manager->StoneMineUpgrades = {{8, 8}, {16, 6}, {24, 4}};
        systems->addComponent<LevelSceneSetup>()->upgradesManager = manager;

        GameObject* area = scene.createObject("UpgradeArea");
        panel = scene.createObject("UpgradePanel");
        panel->transform().setLocalScale(glm::vec3(0));
        auto* popup = area->addComponent<ShowUI>();
        popup->shopUI = panel;
        popup->time = 0.2f;
        wood = bar("WoodWorkersBar", woodLine);
        saw = bar("SawmillBar", sawmillLine);
        zone = area->addComponent<UpgradesPlayerDetector>();
        zone->showUI = popup;
        end();
        frame();
    }

    void enter() { zone->onTriggerEnter(*player.body()->getComponent<SphereCollider>()); }
    void leave() { zone->onTriggerExit(*player.body()->getComponent<SphereCollider>()); }
    int coins() const { return player.held->GetResourceAmount("Currency"); }
    // Index of the only active wood group, -1 when none is active, 99 when several are; so a
    // result of 1 also proves that groups 0 and 2 are off.
    int woodGroupOn() const {
        int on = -1;
        for (std::size_t i = 0; i < woodGroups.size(); ++i)
            if (woodGroups[i]->activeSelf()) on = on == -1 ? int(i) : 99;
        return on;
    }
};

} // namespace

TEST(UpgradesManager, TheSetupAppliesTheSavedLevelsToGroupsAndBuildings) {
    // A level switches on just the group with that index, so wood level 5 with three groups leaves
    // all of them off. Buildings differ: their level is held to the last table entry, as the next
    // test shows.
    struct Case {
        std::vector<std::pair<const char*, int>> saved;
        std::vector<bool> wood, stone;
        int sawmillCapacity;
        float sawmillInterval;
        int mineCapacity;
    } cases[] = {
        {{}, {true, false, false}, {true, false, false}, 10, 5, 8},  // first start
        {{{"WorkerWoodLevel", 2}, {"WorkerStoneLevel", 1}, {"SawmillLevel", 1}, {"StoneMineLevel", 2}},
         {false, false, true}, {false, true, false}, 20, 4, 24},
        {{{"WorkerWoodLevel", 5}}, {false, false, false}, {true, false, false}, 10, 5, 8},  // beyond the groups
    };
    for (const Case& c : cases) {
        // Capture starts before the world is built, because the constructor already runs the frame
        // that writes the line.
        LogCapture log;
        UpgradeZone z(0, c.saved);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(z.woodGroups[i]->activeSelf(), c.wood[i]) << "wood group " << i;
            EXPECT_EQ(z.stoneGroups[i]->activeSelf(), c.stone[i]) << "stone group " << i;
        }
        EXPECT_EQ(z.sawmill.required->capacity, c.sawmillCapacity);
        EXPECT_FLOAT_EQ(z.sawmillProducer->resourceRegenerationTime, c.sawmillInterval);
        EXPECT_EQ(z.mine.required->capacity, c.mineCapacity);
        EXPECT_TRUE(log.contains("UpgradePass()0")) << "the pass logs the game time of the first frame";
    }
}

TEST(UpgradesManager, AStoredBuildingLevelBeyondItsTableTakesTheLastEntryWithAnError) {
    LogCapture log;
    UpgradeZone z(0, {{"SawmillLevel", 7}});
    EXPECT_EQ(z.sawmill.required->capacity, 30);
    EXPECT_FLOAT_EQ(z.sawmillProducer->resourceRegenerationTime, 2.5f);
    EXPECT_TRUE(log.contains("SawmillLevel 7"));

    z.enter();  // the bar counts the level as final
    EXPECT_FALSE(z.saw.shown());
    EXPECT_EQ(z.saw.description(), "All workers");
}

TEST(UpgradeBar, BuyingWalksTheLineUpToTheFinalLevelWhereTheButtonHides) {
    UpgradeZone z(60);
    z.enter();
    // The label counts from 1 while the stored level counts from 0, so stored level 1 reads LVL 2
    // after the purchase.
    EXPECT_EQ(z.wood.name(), "Wood workers<color=#0081FF><b> LVL 1</color></b>");
    EXPECT_EQ(z.wood.description(), "Two workers");
    EXPECT_EQ(z.wood.price(), "50");
    EXPECT_EQ(z.wood.bar->upgradeIcon->sprite, &z.woodWorkerIcon);
    ASSERT_TRUE(z.wood.enabled());
    EXPECT_EQ(z.wood.image->color, kGreen);

    // 60 coins less 50 leave 10. Payment, stored level and worker group all change inside the
    // press, with no frame needed.
    z.wood.button->Press();
    EXPECT_EQ(z.coins(), 10);
    EXPECT_EQ(z.stored("Resource_Currency"), 10);
    EXPECT_EQ(z.stored("WorkerWoodLevel"), 1);
    EXPECT_EQ(z.woodGroupOn(), 1);  // in the same frame
    EXPECT_EQ(z.wood.name(), "Wood workers<color=#0081FF><b> LVL 2</color></b>");
    EXPECT_EQ(z.wood.price(), "120");
    EXPECT_FALSE(z.wood.enabled());
    EXPECT_EQ(z.wood.image->color, kGrey);
    EXPECT_FALSE(z.saw.enabled());  // every bar refreshed: 10 coins buy nothing
    EXPECT_TRUE(z.wood.shown());

    // The added coins do not enable the button by themselves; leaving and entering does the
    // refresh. The second purchase then makes 10 + 500 - 120 = 390.
    z.player.held->AddResource("Currency", 500);
    z.leave();
    z.enter();
    ASSERT_TRUE(z.wood.enabled());
    z.wood.button->Press();
    EXPECT_EQ(z.coins(), 390);
    EXPECT_EQ(z.stored("WorkerWoodLevel"), 2);
    EXPECT_EQ(z.woodGroupOn(), 2);
    EXPECT_EQ(z.wood.name(), "Wood workers<color=#0081FF><b> LVL 3</color></b>");
    EXPECT_FALSE(z.wood.shown());  // the final level is never bought
    EXPECT_FALSE(z.wood.enabled());
    EXPECT_TRUE(z.saw.enabled());
}

TEST(UpgradeBar, OneCoinTooFewBuysNothingWhateverReachesTheButton) {
    UpgradeZone z(49);
    z.enter();
    EXPECT_FALSE(z.wood.enabled());
    EXPECT_EQ(z.wood.image->color, kGrey);
    EXPECT_TRUE(z.wood.shown());

    z.wood.button->Press();                                    // a tap on the disabled button
    // True says only that the operation was found and called. The method has to check the coins
    // itself, since this call does not pass the button's interactable flag.
    EXPECT_TRUE(invokeOperation(*z.wood.bar, "UpgradeButtonPressed"));  // a call past the button
    EXPECT_EQ(z.coins(), 49);
    // No level was stored before, and a refused purchase must not write one.
    EXPECT_EQ(z.stored("WorkerWoodLevel"), -999);
    EXPECT_EQ(z.woodGroupOn(), 0);
}

TEST(UpgradeBar, CoinsChangedWhileThePanelIsOpenCountFromTheNextRefresh) {
    UpgradeZone z(40);
    z.enter();
    z.player.held->AddResource("Currency", 20);
    EXPECT_FALSE(z.wood.enabled());  // 60 coins now, but the bar has not looked
    z.leave();
    z.enter();
    EXPECT_TRUE(z.wood.enabled());

    // Coins spent elsewhere after the refresh: the enabled button no longer buys.
    z.player.held->AddResource("Currency", -15);
    // 45 coins stand against a price of 50: the press gets through the enabled button, the bar's
    // own check refuses it, and the bar is refreshed all the same, so the button ends up disabled.
    z.wood.button->Press();
    EXPECT_EQ(z.coins(), 45);
    EXPECT_EQ(z.stored("WorkerWoodLevel"), -999);
    EXPECT_FALSE(z.wood.enabled());
}

TEST(UpgradeBar, ABiggerSawmillTakesItsCapacityAtOnceAndResumesAFullStorage) {
    UpgradeZone z(100);
    // The run takes 56 s at 60 frames a second; 10 units at 5 s each need 50 s, so the storage has
    // been full for some seconds when the upgrade is bought.
    z.frames(56 * 60);  // a unit every 5 s: full since about 50 s
    ASSERT_EQ(z.sawmill.amount(0), 10) << "level 0 holds 10";

    z.enter();
    z.saw.button->Press();
    EXPECT_EQ(z.sawmill.required->capacity, 20);
    EXPECT_FLOAT_EQ(z.sawmillProducer->resourceRegenerationTime, 4);
    // One frame is far less than the new 4 s interval, so the eleventh unit can come this soon
    // only because its wait was already over.
    z.frame();
    EXPECT_EQ(z.sawmill.amount(0), 11);  // the schedule stood still while full: the next unit comes at once
}
