/*
 * Runs the market from the trigger zone to the saved coins. The fixture builds a player, a worker,
 * HUD counters and a popup panel with three sell bars; entering the zone opens the panel and fills
 * the bars from the player's inventory, and Sell or SellAll then turns units into coins. Bars are
 * filled on entering, so a test that changes the inventory has to leave and enter again before it
 * reads them. The popup is animated, so its scale is read only after settle().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangerWorld.h"
#include "economy/SellBar.h"
#include "economy/Shop.h"
#include "economy/ShowUI.h"
#include "hud/ResourcesUI.h"
#include "platform/scene/Operations.h"
#include "platform/scenephysics/SphereCollider.h"
#include "platform/ui/UIImage.h"

using namespace isles;
using namespace isles::test;

namespace {

// A market: a panel with three bars and a sell-all, the HUD counters, and a player whose amounts
// come from the store. Exchange factors: Wood 10, Stone 2.5; coins do not weigh.
struct Market : ExchangerWorld {
    Character player;
    Character worker;
    Shop* shop = nullptr;
    ShowUI* popup = nullptr;
    GameObject* panel = nullptr;
    std::vector<SellBar*> bars;
    ResourcesUI* counters = nullptr;
    std::vector<GameObject*> slots;

    explicit Market(std::vector<Entry> held) {
        catalog.resources[0].exchangeFactor = 10;
        catalog.resources[1].exchangeFactor = 2.5f;
        begin();
        // The member player hides the base class function of the same name, hence the qualified
        // call.
        player = ExchangerWorld::player(std::move(held));
        player.body()->setTag("Character");
        player.body()->addComponent<SphereCollider>();
        // The worker has the same tag and a sphere collider too, and carries 30 Wood, so neither
        // tag nor load can be what opens the shop.
        worker = character("Worker", false, {{"Wood", 30}});
        worker.body()->setTag("Character");
        worker.body()->addComponent<SphereCollider>();

        GameObject* hud = scene.createObject("Counters");
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = scene.createObject("Slot" + std::to_string(i), hud);
            scene.createObject("Frame", slot);
            scene.createObject("Amount", slot)->addComponent<RichTextLabel>();
            scene.createObject("Icon", slot)->addComponent<UIImage>();
            slots.push_back(slot);
        }
        counters = hud->addComponent<ResourcesUI>();
        counters->ResourceUIs = slots;
        counters->heldResources = player.held;
        counters->resourcesHolder = registry->resourcesHolder;
        counters->objectBump = bump;

        GameObject* zone = scene.createObject("Market");
        panel = scene.createObject("ShopPanel");
        // Scale 0 is the closed state; the popup drives it to 1 and back.
        panel->transform().setLocalScale(glm::vec3(0));
        popup = zone->addComponent<ShowUI>();
        popup->shopUI = panel;
        popup->time = 0.25f;
        popup->ease = Ease::OutBack;
        for (int i = 0; i < 3; ++i) {
            GameObject* row = scene.createObject("Bar" + std::to_string(i), panel);
            // heldResources and resourcesUI are not set on the bar here, though Sell() is expected
            // to reach both the inventory and the counters.
            auto* bar = row->addComponent<SellBar>();
            bar->resourceIcon = row->addComponent<UIImage>();
            bar->resourceText = scene.createObject("Units", row)->addComponent<RichTextLabel>();
            bar->coinText = scene.createObject("Coins", row)->addComponent<RichTextLabel>();
            bars.push_back(bar);
        }
        shop = zone->addComponent<Shop>();
        shop->showUI = popup;
        shop->playersHeldResources = player.held;
        shop->sellBars = bars;
        end();
        frame();
    }

    Collider& colliderOf(Character& c) { return *c.body()->getComponent<SphereCollider>(); }
    void enter(Character& c) { shop->onTriggerEnter(colliderOf(c)); }
    void leave(Character& c) { shop->onTriggerExit(colliderOf(c)); }
    bool shown(int bar) const { return bars[bar]->gameObject().activeSelf(); }
    std::string units(int bar) const { return bars[bar]->resourceText->text; }
    std::string coins(int bar) const { return bars[bar]->coinText->text; }
    int held(const char* type) const { return player.held->GetResourceAmount(type); }
    float panelScale() const { return panel->transform().localScale().x; }
    // Has to outlast the popup's 0.25 s: OutBack overshoots its end value, so the scale rests at
    // exactly 1 only once the tween is over.
    void settle() { frames(30); }
};

} // namespace

TEST(SellBar, SellsOnlyWholeMultiplesOfTheExchangeFactor) {
    // Coins are the carried amount divided by the factor, rounded down, and the units sold are
    // those coins times the factor. 27 Wood at 10 give 2 coins for 20 units and leave 7; 7 Stone
    // at 2.5 give 2 coins for 5 units and leave 2.
    struct Case {
        const char* type;
        int carried;
        const char* unitsShown;
        const char* coinsShown;
        int left;
        int coins;
    } cases[] = {
        {"Wood", 27, "20", "2", 7, 2},
        {"Wood", 7, "0", "0", 7, 0},    // less than one coin's worth
        {"Wood", 30, "30", "3", 0, 3},
        {"Stone", 7, "5", "2", 2, 2},   // factor 2.5
        {"Gold", 9, "0", "0", 9, 0},    // no catalog record: factor 0
    };
    for (const Case& c : cases) {
        Market m({{c.type, c.carried}, {"Currency", 0, false}});
        m.enter(m.player);
        ASSERT_TRUE(m.shown(0)) << c.type << " " << c.carried;
        EXPECT_EQ(m.units(0), c.unitsShown) << c.type << " " << c.carried;
        EXPECT_EQ(m.coins(0), c.coinsShown) << c.type << " " << c.carried;

        m.bars[0]->Sell();
        EXPECT_EQ(m.held(c.type), c.left) << c.type << " " << c.carried;
        EXPECT_EQ(m.held("Currency"), c.coins) << c.type << " " << c.carried;
        // The sale is in the store right away, with no frame run in between.
        EXPECT_EQ(m.stored(std::string("Resource_") + c.type), c.left);
        EXPECT_EQ(m.stored("Resource_Currency", 0), c.coins);
        // After a sale the bar shows nothing to sell even when a remainder is still carried, such
        // as the 7 Wood of the first case.
        EXPECT_EQ(m.units(0), "0");
        EXPECT_EQ(m.coins(0), "0");
        EXPECT_EQ(m.bars[0]->resourceAmountToSell, 0);
    }
}

TEST(SellBar, ASecondSaleOfTheSameBarSellsNothingYetStillBumpsTheCounter) {
    Market m({{"Wood", 27}, {"Currency", 0, false}});
    m.enter(m.player);
    m.bars[0]->Sell();
    m.settle();
    // The first sale's bump must be over, or the growth checked below could be its leftover.
    ASSERT_FLOAT_EQ(m.slots[0]->transform().localScale().x, 1);

    m.bars[0]->Sell();
    EXPECT_EQ(m.held("Wood"), 7);
    EXPECT_EQ(m.held("Currency"), 2);
    EXPECT_GT(m.slots[0]->transform().localScale().x, 1.0f);  // the Wood counter bumped
    EXPECT_FLOAT_EQ(m.slots[1]->transform().localScale().x, 1);  // no coins, no coin bump
}

TEST(Shop, EnteringShowsOneBarPerCarriedWeighingTypeInInventoryOrder) {
    Market m({{"Wood", 27}, {"Stone", 7}, {"Currency", 40, false}});
    m.enter(m.worker);  // only the player opens the shop
    m.settle();
    EXPECT_FLOAT_EQ(m.panelScale(), 0);

    m.enter(m.player);
    m.settle();
    EXPECT_FLOAT_EQ(m.panelScale(), 1);
    EXPECT_TRUE(m.shown(0));
    EXPECT_TRUE(m.shown(1));
    EXPECT_FALSE(m.shown(2));  // coins get no bar
    EXPECT_EQ(m.bars[0]->resourceType, "Wood");
    EXPECT_EQ(m.bars[1]->resourceType, "Stone");
    EXPECT_EQ(m.bars[0]->resourceIcon->sprite, &m.woodIcon);
    EXPECT_EQ(m.bars[1]->resourceIcon->sprite, &m.stoneIcon);

    m.leave(m.worker);
    m.settle();
    EXPECT_FLOAT_EQ(m.panelScale(), 1);
    m.leave(m.player);
    m.settle();
    EXPECT_FLOAT_EQ(m.panelScale(), 0);
    EXPECT_TRUE(m.shown(0));  // leaving does not touch the bars
    EXPECT_EQ(m.units(0), "20");
}

TEST(Shop, SellAllSellsEveryShownBarInOrderAndReenteringRebuildsTheBars) {
    Market m({{"Wood", 27}, {"Stone", 0}, {"Gravel", 4}, {"Currency", 1, false}});
    // Added after the first frame, yet the 4 Gravel sell for 2 coins, so the factor has to be
    // looked up after setup and not cached at the start.
    m.catalog.resources.push_back({"Gravel", nullptr, nullptr, true, 2});
    m.enter(m.player);
    ASSERT_TRUE(m.shown(0) && m.shown(1) && !m.shown(2));  // Stone is empty: Wood, then Gravel
    EXPECT_EQ(m.bars[1]->resourceType, "Gravel");

    m.shop->SellAll();
    EXPECT_EQ(m.held("Wood"), 7);
    EXPECT_EQ(m.held("Gravel"), 0);
    EXPECT_EQ(m.held("Currency"), 1 + 2 + 2);
    EXPECT_EQ(m.stored("Resource_Currency"), 5);

    m.leave(m.player);
    // 5 Stone at 2.5 make exactly 2 coins, so all 5 are offered, in the bar that Gravel held
    // before.
    m.player.held->AddResource("Stone", 5);
    m.enter(m.player);
    EXPECT_EQ(m.bars[0]->resourceType, "Wood");
    EXPECT_EQ(m.units(0), "0");  // 7 Wood are not a coin's worth
    EXPECT_EQ(m.bars[1]->resourceType, "Stone");
    EXPECT_EQ(m.units(1), "5");
    EXPECT_FALSE(m.shown(2));  // Gravel is sold out
}

TEST(Shop, SellButtonsAreBoundByName) {
    Market m({{"Wood", 20}, {"Stone", 5}, {"Currency", 0, false}});
    m.enter(m.player);
    // The operation is found by its string name, so a renamed method would still compile but fail
    // here.
    ASSERT_TRUE(invokeOperation(*m.bars[1], "Sell"));
    EXPECT_EQ(m.held("Stone"), 0);
    // The Stone bar is already down to 0 and adds nothing to this sale; the total is 2 coins from
    // 5 Stone and 2 from 20 Wood.
    ASSERT_TRUE(invokeOperation(*m.shop, "SellAll"));
    EXPECT_EQ(m.held("Wood"), 0);
    EXPECT_EQ(m.held("Currency"), 2 + 2);
}
