/*
 * Checks that held amounts in memory, the store and the HUD label agree after loads and pickups,
 * and where they are meant to part. Each test fills the store first, builds characters through
 * EconomyWorld and runs a frame, because that frame loads the player's amounts. It then calls
 * AddResource and compares the entry, the key made of "Resource_" plus the type, and the label
 * text. Workers run through the same calls but must leave the store and label alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EconomyWorld.h"

using namespace isles;
using namespace isles::test;

namespace {

// The fallback is a value that no test here expects, so a key that was never written cannot pass
// for a stored 0 or -2.
int stored(const EconomyWorld& w, const char* key) { return w.prefs.getInt(key, -999); }

} // namespace

TEST(HeldResources, FirstStartGivesThePlayerNothingWhileAWorkerKeepsItsAuthoredAmounts) {
    EconomyWorld w;
    // The batch is opened by hand so that the HUD, the player and the worker all exist before the
    // first frame runs the load.
    w.scene.beginCreation();
    w.hud();
    Character player = w.character("Player", true, {{"Wood", 7, true}, {"Currency", 30, false}});
    Character worker = w.character("Worker", false, {{"Wood", 4, true}});
    w.scene.endCreation();
    w.frame();

    EXPECT_EQ(player.held->GetResourceAmount("Wood"), 0);
    EXPECT_EQ(player.held->GetResourceAmount("Currency"), 0);
    EXPECT_EQ(w.label->text, "0/20");  // the bar was drawn once after the load
    EXPECT_EQ(worker.held->GetResourceAmount("Wood"), 4);
    // Counting keys tells an absent key from one stored as 0, which reading an amount with a
    // default would hide.
    int keys = 0;
    w.prefs.forEach([&](const std::string&, const PrefsValue&) { ++keys; });
    EXPECT_EQ(keys, 0);  // loading writes nothing
}

TEST(HeldResources, ThePlayerLoadsEveryEntryFromTheStore) {
    EconomyWorld w;
    w.prefs.setInt("Resource_Wood", 5);
    w.prefs.setInt("Resource_Currency", 120);
    Character p = w.player();
    w.frame();
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), 5);
    EXPECT_EQ(p.held->GetResourceAmount("Stone"), 0);
    EXPECT_EQ(p.held->GetResourceAmount("Currency"), 120);
    EXPECT_EQ(w.label->text, "5/20");
}

TEST(HeldResources, PlayerChangesAddTheirDeltaToTheStore) {
    EconomyWorld w;
    w.prefs.setInt("Resource_Wood", 5);
    Character p = w.player();
    w.frame();

    p.held->AddResource("Wood", 3);
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), 8);
    EXPECT_EQ(stored(w, "Resource_Wood"), 8);
    EXPECT_EQ(w.label->text, "8/20");

    p.held->AddResource("Wood", -10);  // callers test amounts first; nothing here clamps
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), -2);
    EXPECT_EQ(stored(w, "Resource_Wood"), -2);
}

TEST(HeldResources, AddingZeroStillWritesAndRefreshes) {
    EconomyWorld w;
    Character p = w.player();
    w.frame();
    w.label->text = "stale";

    p.held->AddResource("Stone", 0);
    // A read with a fallback of 0 could not show that the key exists, so the entry itself is
    // looked up first.
    ASSERT_NE(w.prefs.find("Resource_Stone"), nullptr);
    EXPECT_EQ(stored(w, "Resource_Stone"), 0);
    EXPECT_EQ(w.label->text, "0/20");
}

TEST(HeldResources, EveryMatchingEntryChangesButTheStoreOnlyOnce) {
    EconomyWorld w;
    Character p = w.player({{"Wood", 0, true}, {"Wood", 0, true}});
    w.frame();
    p.held->resources[1].amount = 10;  // the entries disagree: the last one answers

    // The store adds the delta to its own value: 0 + 1 = 1, neither 2 for two entries nor 11 from
    // memory. The label sums 1 + 11.
    p.held->AddResource("Wood", 1);
    EXPECT_EQ(p.held->resources[0].amount, 1);
    EXPECT_EQ(p.held->resources[1].amount, 11);
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), 11);
    EXPECT_EQ(stored(w, "Resource_Wood"), 1);
    EXPECT_EQ(w.label->text, "12/20");  // both entries weigh
}

TEST(HeldResources, ATypeMissingFromTheListChangesOnlyTheStore) {
    EconomyWorld w;
    Character p = w.player();
    w.frame();
    p.held->AddResource("Gold", 4);
    EXPECT_EQ(p.held->GetResourceAmount("Gold"), 0);
    EXPECT_EQ(stored(w, "Resource_Gold"), 4);
    p.held->AddResource("wood", 2);  // types are case-sensitive
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), 0);
    EXPECT_EQ(stored(w, "Resource_wood"), 2);
}

TEST(HeldResources, AWorkerNeverTouchesTheStoreOrTheBar) {
    EconomyWorld w;
    w.scene.beginCreation();
    w.hud();
    Character worker = w.character("Worker", false, {{"Stone", 2, true}});
    worker.backpack->backpackUI = w.bar;  // even when wired to the HUD by mistake
    w.scene.endCreation();
    w.frame();

    worker.held->AddResource("Stone", 3);
    EXPECT_EQ(worker.held->GetResourceAmount("Stone"), 5);
    EXPECT_EQ(w.prefs.find("Resource_Stone"), nullptr);
    EXPECT_EQ(w.label->text, "untouched");
}

// After the store is erased, the next pickup stores the delta, not memory plus one; a reload brings
// memory and store together again.
TEST(HeldResources, AfterTheStoreIsErasedAPickupStoresTheDelta) {
    EconomyWorld w;
    w.prefs.setInt("Resource_Wood", 5);
    Character p = w.player();
    w.frame();

    // Only the store is emptied; memory still holds 5. Adding 1 therefore gives 6 in memory but 0
    // + 1 = 1 in the store.
    w.prefs.deleteAll();
    p.held->AddResource("Wood", 1);
    EXPECT_EQ(p.held->GetResourceAmount("Wood"), 6);
    EXPECT_EQ(stored(w, "Resource_Wood"), 1);

    // A second world has a store of its own, so the one key has to be carried over by hand to act
    // as a restart.
    EconomyWorld reloaded;
    reloaded.prefs.setInt("Resource_Wood", stored(w, "Resource_Wood"));
    Character again = reloaded.player();
    reloaded.frame();
    EXPECT_EQ(again.held->GetResourceAmount("Wood"), 1);
}

// A damaged save at the int limit must not wrap around to a huge debt.
TEST(HeldResources, AmountsStopAtTheIntLimitInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EconomyWorld w;
    w.prefs.setInt("Resource_Currency", kMax);
    Character p = w.player();
    w.frame();
    // Memory and store both start at the limit and are summed separately, so each needs its own
    // clamp.
    p.held->AddResource("Currency", 5);
    EXPECT_EQ(p.held->GetResourceAmount("Currency"), kMax);
    EXPECT_EQ(stored(w, "Resource_Currency"), kMax);
}
