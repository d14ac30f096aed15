/*
 * Checks how single units move between a character and an exchange point, and how the detector
 * decides when to serve and whom. Tests that count exchanges switch the detector off and call
 * ExchangeResource by hand, while the detector tests leave it on and let frames drive it. Objects
 * are made between begin() and end(), and a frame runs before the first exchange so that the
 * components have started. Results are read from the inventory, the point's entries and the store,
 * and from the click, haptics, caption and experience that only the player's exchanges cause.
 */
#include <gtest/gtest.h>

#include "ExchangerWorld.h"
#include "economy/PlayerLevel.h"
#include "hud/ManyResourcesCaption.h"

using namespace isles;
using namespace isles::test;

namespace {

// A world whose registry also carries the many-resources caption (kept switched off, so it only
// sums what it is given) and the player level (one XP per step, far from a level-up).
struct ExchangeWorld : ExchangerWorld {
    ManyResourcesCaption* caption = nullptr;
    PlayerLevel* level = nullptr;

    // Use this in place of the base begin(), which it calls first so that the caption and the
    // level join the same creation batch. A test that needs neither can use ExchangerWorld
    // directly.
    void begin() {
        ExchangerWorld::begin();
        caption = scene.createObject("ManyCaption")->addComponent<ManyResourcesCaption>();
        caption->setEnabled(false);
        registry->manyResourcesCaption = caption;
        level = scene.createObject("PlayerLevel")->addComponent<PlayerLevel>();
        level->XPincreaseAmount = 1;
        level->levelXPrequirements = {0, 100};
        registry->playerLevel = level;
    }
};

} // namespace

TEST(ResourceExchanger, ABuildSiteTakesItsListInOrderOneUnitPerCall) {
    ExchangeWorld w;
    w.begin();
    Character player = w.player({{"Wood", 5}, {"Stone", 5}});
    Point site = w.point("Site", {{"Wood", 2}, {"Stone", 1}}, false, true);
    w.savedKeys(site, "SiteA");
    GameObject* island = w.scene.createObject("Island");
    island->setActive(false);
    GathererFinishCheck* finish = w.completion(site, island);
    // With the detector running, a frame could move a unit of its own and the table below would no
    // longer match the calls.
    site.detector->setEnabled(false);  // the calls are made by hand here
    w.end();
    w.frame();

    const struct {
        int wood, stone;  // still needed after the call
        int heldWood, heldStone;
    } steps[] = {{1, 1, 4, 5}, {0, 1, 3, 5}, {0, 0, 3, 4}};
    int call = 0;
    // Wood goes 2, 1, 0 and only then does stone go 1, 0: a later entry is not touched while an
    // earlier one still needs units the player holds. The third call clears the last need, so the
    // site unlocks after call 3 and not before.
    for (const auto& s : steps) {
        ++call;
        site.exchanger->ExchangeResource(*player.held);
        EXPECT_EQ(site.amount(0), s.wood) << "call " << call;
        EXPECT_EQ(site.amount(1), s.stone) << "call " << call;
        EXPECT_EQ(player.held->GetResourceAmount("Wood"), s.heldWood) << "call " << call;
        EXPECT_EQ(w.stored("Resource_Stone"), s.heldStone) << "call " << call;
        EXPECT_EQ(w.stored("SiteAWood"), s.wood) << "call " << call;  // saved at once
        EXPECT_EQ(w.stored("SiteAStone"), s.stone) << "call " << call;
        EXPECT_EQ(w.click->playCount(), call);
        EXPECT_EQ(w.haptics.lightCount(), call);
        w.frame();  // the completion test of that unit runs at the end of this frame
        EXPECT_EQ(finish->unlocked, call == 3) << "call " << call;
    }
    EXPECT_TRUE(island->activeSelf());
    EXPECT_EQ(w.caption->amount, 0);  // giving earns no caption and no experience
    EXPECT_EQ(w.level->playerXP, 0);
}

TEST(ResourceExchanger, NothingToGiveMovesNothingButStillSaves) {
    ExchangeWorld w;
    w.begin();
    Character player = w.player({{"Wood", 0}, {"Stone", 0}});
    Point site = w.point("Site", {{"Wood", 4}}, false, true);
    w.savedKeys(site, "SiteB");
    site.detector->setEnabled(false);
    w.end();
    w.frame();

    site.exchanger->ExchangeResource(*player.held);
    EXPECT_EQ(site.amount(0), 4);
    EXPECT_EQ(player.held->GetResourceAmount("Wood"), 0);
    EXPECT_EQ(w.click->playCount(), 0);
    EXPECT_EQ(w.haptics.pulseCount(), 0);
    // The key exists although no unit moved, so the save does not depend on a successful transfer.
    EXPECT_EQ(w.stored("SiteBWood"), 4);
}

TEST(ResourceExchanger, ASourceGivesWhileTheBackpackHasRoomEvenForTypesThatDoNotWeigh) {
    ExchangeWorld w;
    w.backpackData.capacity = 20;
    w.begin();
    // The player stands away from the origin so that the caption's spawn position can be told from
    // a default one. The 20 wood fill the backpack exactly.
    Character player = w.player({{"Wood", 20}, {"Currency", 0, false}}, {4, 0, 4});
    Point source = w.point("CoinSource", {{"Currency", 2, false}}, true, false);
    source.detector->setEnabled(false);
    w.end();
    w.frame();

    source.exchanger->ExchangeResource(*player.held);  // full: the weighing load is at capacity
    EXPECT_EQ(source.amount(0), 2);
    EXPECT_EQ(player.held->GetResourceAmount("Currency"), 0);
    EXPECT_EQ(w.click->playCount(), 0);

    // The weighing load drops to 19 of 20. Coins add nothing to it, so there is still room after
    // the first coin, and the third call fails because the source is empty and not because the
    // backpack is full.
    player.held->AddResource("Wood", -1);
    for (int call = 1; call <= 3; ++call) source.exchanger->ExchangeResource(*player.held);
    EXPECT_EQ(source.amount(0), 0);  // two coins, then nothing left to give
    EXPECT_EQ(player.held->GetResourceAmount("Currency"), 2);
    EXPECT_EQ(w.stored("Resource_Currency"), 2);
    EXPECT_EQ(w.click->playCount(), 2);
    EXPECT_EQ(w.haptics.lightCount(), 2);
    EXPECT_EQ(w.caption->amount, 2);
    EXPECT_EQ(w.caption->resourceType, "Currency");
    EXPECT_EQ(w.caption->spawnPosition, glm::vec3(4, 0, 4));  // at the player
    EXPECT_EQ(w.level->playerXP, 2);                           // one step per coin taken

    // The amount changed during the calls, but the label is redrawn at the end of a frame.
    w.frame();
    EXPECT_EQ(source.text(0), "0");
}

TEST(ResourceExchanger, APointThatIsBothSourceAndBuildSiteTakesAndGivesOnTheSameEntry) {
    ExchangeWorld w;
    w.begin();
    Character player = w.player({{"Wood", 3}});
    Point point = w.point("Both", {{"Wood", 5}}, true, true);
    point.detector->setEnabled(false);
    w.end();
    w.frame();

    // One call runs both directions: the point goes 5, 4, 3 while the player goes 3, 4, 3. Each
    // direction clicks once, which makes two clicks.
    point.exchanger->ExchangeResource(*player.held);
    EXPECT_EQ(point.amount(0), 3);  // one handed out, one taken back
    EXPECT_EQ(player.held->GetResourceAmount("Wood"), 3);
    EXPECT_EQ(w.click->playCount(), 2);
}

TEST(ResourceExchanger, WorkersDeliverUpToTheCapacityWithoutAnyFeedback) {
    const struct {
        const char* name;
        int workerWood;
        int stored;
        int capacity;
        bool isGatherer;
        int storedAfter;
        int workerAfter;
    } cases[] = {
        {"storage with room for two", 3, 8, 10, false, 10, 1},
        {"worker with nothing", 0, 2, 10, false, 2, 0},
        {"build site authored with capacity 0", 3, 5, 0, true, 5, 3},
    };
    // In the first case the storage goes from 8 to 10 in two calls, and the third finds it full,
    // so the worker keeps 1 of 3. In the last case 5 is already at or above a capacity of 0, so
    // even a build site takes nothing from a worker.
    for (const auto& c : cases) {
        ExchangeWorld w;
        w.begin();
        Character worker = w.character("Worker", false, {{"Wood", c.workerWood}});
        Point storage = w.point("Storage", {{"Wood", c.stored}}, false, c.isGatherer);
        // The capacity limits what workers deliver, so it is set for each case before the first
        // frame.
        storage.required->capacity = c.capacity;
        storage.detector->setEnabled(false);
        w.end();
        w.frame();

        for (int call = 0; call < 3; ++call) storage.exchanger->ExchangeResource(*worker.held);
        EXPECT_EQ(storage.amount(0), c.storedAfter) << c.name;
        EXPECT_EQ(worker.held->GetResourceAmount("Wood"), c.workerAfter) << c.name;
        EXPECT_EQ(w.click->playCount(), 0) << c.name;
        EXPECT_EQ(w.haptics.pulseCount(), 0) << c.name;
        EXPECT_EQ(w.caption->amount, 0) << c.name;
        EXPECT_EQ(w.level->playerXP, 0) << c.name;
        EXPECT_FALSE(w.prefs.find("Resource_Wood")) << c.name;  // a worker's inventory is memory only
    }
}

TEST(ResourceExchanger, CapacityCountsOnlyWeighingEntries) {
    ExchangerWorld w;
    w.begin();
    Point storage = w.point("Storage", {{"Wood", 6}, {"Currency", 50, false}, {"Stone", 3}}, false, false);
    w.end();
    storage.required->capacity = 10;
    // 6 wood + 3 stone = 9, below 10. If the 50 coins counted, the storage would already be full.
    EXPECT_FALSE(storage.required->CapacityCheck());
    storage.required->resources[2].amount = 4;
    EXPECT_TRUE(storage.required->CapacityCheck());  // 6 + 4 reaches 10
}

TEST(ResourceExchangerDetector, TheDelayShrinksPerCharacterServedAndGrowsBackEveryFrame) {
    ExchangerWorld w;
    w.begin();
    Character player = w.player({{"Wood", 10}}, {1, 0, 0});
    Point site = w.point("Site", {{"Wood", 50}}, false, true);
    site.detector->detectionDelay = 0.5f;
    site.detector->detectionDelayIncrease = 0.01f;
    site.detector->detectionDelayDecrease = 0.1f;
    w.end();

    w.frame();  // game time 1/60 is past timeToDetect 0: the first detection runs at once
    // The test sets only detectionDelay. The start takes it over as the maximum that the delay may
    // grow back to.
    EXPECT_FLOAT_EQ(site.detector->maxDetectionDelay, 0.5f);
    EXPECT_EQ(site.amount(0), 49);
    EXPECT_FLOAT_EQ(site.detector->timeToDetect, kFrame + 0.5f);  // set with the delay before the cut
    // Serving the player cuts 0.5 to 0.39, and the growth of the same frame brings it to 0.4.
    EXPECT_FLOAT_EQ(site.detector->detectionDelay, 0.5f - 0.1f);  // D - d - i, then + i

    // A direct call ignores timeToDetect and skips the growth of a frame, so the delay goes from
    // 0.4 to 0.29.
    site.detector->DetectCharecter();
    EXPECT_FLOAT_EQ(site.detector->detectionDelay, 0.4f - 0.1f - 0.01f);
    EXPECT_EQ(site.amount(0), 48);

    // A detection that serves nobody cuts nothing. 200 frames at 0.01 could add 2.0, far more than
    // the 0.21 missing, so the result shows the upper limit at work.
    player.body()->transform().setLocalPosition({20, 0, 0});  // out of range: it grows back
    w.frames(200);
    EXPECT_FLOAT_EQ(site.detector->detectionDelay, 0.5f);  // held at the maximum
    EXPECT_EQ(site.amount(0), 48);
}

TEST(ResourceExchangerDetector, TheDelayNeverFallsBelowTheFloorAndTheRhythmQuickens) {
    ExchangerWorld w;
    w.begin();
    w.player({{"Wood", 1000}});
    // Both amounts are larger than the 303 frames run here, so neither the held wood nor the need
    // runs out, even at one unit per frame.
    Point site = w.point("Site", {{"Wood", 2000}}, false, true);
    site.detector->detectionDelay = 0.3f;
    site.detector->detectionDelayIncrease = 0.001f;
    site.detector->detectionDelayDecrease = 0.05f;
    w.end();

    // A detection cuts 0.051 and a frame gives back 0.001. Even the first gap of 0.3 s is only
    // about 18 frames, or 0.018, so the delay keeps falling until it meets the floor.
    w.frames(300);
    EXPECT_FLOAT_EQ(site.detector->detectionDelay, ResourceExchangerDetector::kMinDetectionDelay);
    // At the floor the gaps are shorter than a frame: one unit every frame.
    const int before = site.amount(0);
    // Three units in three frames also shows that there is at most one detection per frame,
    // however short the delay.
    w.frames(3);
    EXPECT_EQ(site.amount(0), before - 3);
}

TEST(ResourceExchangerDetector, ServesEveryActiveCharacterInRangeOncePerDetection) {
    ExchangerWorld w;
    w.begin();
    Character near1 = w.character("Worker1", false, {{"Wood", 5}}, {2, 0, 0});
    Character far = w.character("Worker2", false, {{"Wood", 5}}, {5, 0, 0});
    Character off = w.character("Worker3", false, {{"Wood", 5}}, {0, 0, 1});
    Character near2 = w.character("Worker4", false, {{"Wood", 5}}, {0, 7, 3});  // height does not count
    // At distance 1 this worker is well within range, so being inactive is the only reason it is
    // passed over.
    off.body()->setActive(false);
    Point storage = w.point("Storage", {{"Wood", 0}}, false, false);
    storage.required->capacity = 100;
    storage.detector->detectionDelay = 10;  // one detection in this test
    w.end();
    w.frame();

    // One unit from each of the two workers in range: distance 2, and distance 3 once its height
    // of 7 is ignored. The worker at distance 5 is out of range.
    EXPECT_EQ(storage.amount(0), 2);
    EXPECT_EQ(near1.held->GetResourceAmount("Wood"), 4);
    EXPECT_EQ(near2.held->GetResourceAmount("Wood"), 4);
    EXPECT_EQ(far.held->GetResourceAmount("Wood"), 5);
    EXPECT_EQ(off.held->GetResourceAmount("Wood"), 5);
}
