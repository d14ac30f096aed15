/*
 * Checks how the weighing load drives the full and empty answers, the bar's text, colour and fill,
 * and its pulse. The world starts with a capacity of 20, and one frame runs before the bar is read
 * so that the components have started. Later changes go through AddResource, and the bar is read
 * right after that call, without another frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EconomyWorld.h"

using namespace isles;
using namespace isles::test;

// Capacity 20; the player holds Wood (weighs), Stone (weighs) and coins (do not weigh).
TEST(Backpack, LoadDecidesFullEmptyAndTheBar) {
    // The fill is the weighing load divided by the capacity and is not clamped, while the number
    // in the text stays between 0 and the capacity. So 23 wood fills 23/20 = 1.15 but reads 20/20,
    // and -1 wood fills -0.05 but reads 0/20.
    const struct {
        int wood, stone, coins;
        bool full, empty;
        const char* text;
        bool fullColour;
        float fill;
    } cases[] = {
        {19, 0, 50, false, false, "19/20", false, 0.95f},
        {12, 8, 0, true, false, "<SIZE=37>FULL !</SIZE>\n20/20", true, 1.0f},
        {23, 0, 0, true, false, "<SIZE=37>FULL !</SIZE>\n20/20", true, 1.15f},  // a collect overshot
        {0, 0, 50, false, true, "0/20", false, 0.0f},                             // coins alone: empty
        {-1, 0, 0, false, false, "0/20", false, -0.05f},                          // neither
        {-1, 1, 0, false, true, "0/20", false, 0.0f},                             // negatives count as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wood << " wood, " << c.stone << " stone, " << c.coins << " coins");
        EconomyWorld w;
        Character p = w.player({{"Wood", c.wood, true}, {"Stone", c.stone, true}, {"Currency", c.coins, false}});
        // The store gets the same amounts as the entries before the first frame, so loading from
        // it at the start cannot alter the case.
        w.prefs.setInt("Resource_Wood", c.wood);
        w.prefs.setInt("Resource_Stone", c.stone);
        w.prefs.setInt("Resource_Currency", c.coins);
        w.frame();

        EXPECT_EQ(p.backpack->BackpackCapacityCheck(), c.full);
        EXPECT_EQ(p.backpack->BackpackEmptyCheck(), c.empty);
        EXPECT_EQ(w.label->text, c.text);
        EXPECT_EQ(w.fill->color, c.fullColour ? kFullColor : kDefaultColor);
        EXPECT_FLOAT_EQ(w.fill->fillAmount, c.fill);
        EXPECT_EQ(w.pulse->enabled(), c.full);
    }
}

TEST(Backpack, TheBarFollowsEveryPlayerChangeAndStopsPulsingWhenUnloaded) {
    EconomyWorld w;
    Character p = w.player();
    w.frame();
    p.held->AddResource("Wood", 20);
    EXPECT_TRUE(w.pulse->enabled());
    EXPECT_EQ(w.fill->color, kFullColor);
    w.frame();
    EXPECT_NE(w.pulse->gameObject().transform().localScale().x, 1.0f);  // the bar pulses
    p.held->AddResource("Wood", -1);
    EXPECT_EQ(w.label->text, "19/20");
    EXPECT_FALSE(w.pulse->enabled());
    EXPECT_EQ(w.fill->color, kDefaultColor);
}

TEST(Backpack, AWorkerWithoutABarChecksItsLoadAndIgnoresRefreshes) {
    EconomyWorld w;
    // hud() is not called here, so the worker's backpack gets no bar.
    w.scene.beginCreation();
    Character worker = w.character("Worker", false, {{"Stone", 20, true}});
    w.scene.endCreation();
    w.frame();
    EXPECT_TRUE(worker.backpack->BackpackCapacityCheck());
    worker.backpack->UpdateBackpackUI();  // no bar: nothing to draw
    worker.held->AddResource("Stone", -20);
    EXPECT_TRUE(worker.backpack->BackpackEmptyCheck());
}

TEST(Backpack, AZeroCapacityIsAlwaysFullWithAFullBar) {
    EconomyWorld w;
    w.backpackData.capacity = 0;
    Character p = w.player();
    w.frame();
    EXPECT_TRUE(p.backpack->BackpackCapacityCheck());
    EXPECT_EQ(w.label->text, "<SIZE=37>FULL !</SIZE>\n0/0");
    // A plain 0/0 division would give NaN, which equals nothing, so this needs a fill of exactly
    // 1.
    EXPECT_EQ(w.fill->fillAmount, 1.0f);
}
