// The onboarding quest chain: what the panel and the pointer say for each kind of quest, the HUD
// reveal, finishing, skipping and the saved index across restarts.
#include <gtest/gtest.h>

#include "GuidanceWorld.h"
#include "core/ResourcesData.h"
#include "core/ResourcesHolder.h"
#include "economy/BackpackData.h"
#include "economy/BackpackOperator.h"

using namespace isles;
using namespace isles::test;

namespace {

using Quest = OnboardingQuests::OnboardingQuest;

// The usual chain: Wood for the first site, coins for the second, Stone for the third; Wood trees
// at 4 and 6 units, a rock at 8, all on the open start island.
struct Chain {
    // Declared first, because the sites, deposits and panel below are all built in its scene.
    GuidanceWorld w;
    GameObject* start = nullptr;
    DepositOperator* nearTree = nullptr;
    DepositOperator* farTree = nullptr;
    DepositOperator* rock = nullptr;
    RequiredResources* woodSite = nullptr;
    RequiredResources* coinSite = nullptr;
    RequiredResources* stoneSite = nullptr;
    GuidanceWorld::Panel q;
    ResourcesData catalog;

    // The three numbers are what the sites need. A 0 makes that site complete from the start,
    // which tests use to finish a quest without playing it. A store passed in carries the saved
    // quest index from one Chain to the next.
    explicit Chain(int wood = 5, int coins = 10, int stone = 5, MemoryPrefsStore* store = nullptr)
        : w(store) {
        start = w.island("Start", true);
        nearTree = w.deposit("Wood", {4, 0, 0}, start);
        farTree = w.deposit("Wood", {0, 0, 6}, start);
        rock = w.deposit("Stone", {0, 0, -8}, start);
        woodSite = w.site("WoodSite", "Wood", wood, {10, 0, 0});
        coinSite = w.site("CoinSite", "Currency", coins, {20, 0, 0});
        stoneSite = w.site("StoneSite", "Stone", stone, {30, 0, 0});
        // The position in this list is the index that gets stored: 0 for Wood, 1 for coins, 2 for
        // Stone. Each text is shown once the player carries enough for the site.
        q = w.questPanel({{"Build the bridge", woodSite}, {"Open the market", coinSite}, {"Raise the tower", stoneSite}});
        catalog.resources = {{"Wood", &w.woodIcon, nullptr, true, 1}, {"Currency", &w.coinsIcon, nullptr, false, 1}};
        auto* holder = w.scene.createObject("Catalog")->addComponent<ResourcesHolder>();
        holder->resourcesData = &catalog;
        q.quests->resourcesHolder = holder;
    }
    // Passes the quests on so that they are set up after the registry has gathered the deposits
    // and before the first frame. The plain name is taken by the island field.
    void start_() { w.start(q.quests); }
};

} // namespace

// The level, backpack and map button stay at scale 0 for the first two quests and appear from
// index 2, just when touches stop being limited to the lower half of the screen.
TEST(OnboardingQuests, TheHudRevealAndTheLowScreenRuleFollowTheQuestIndex) {
    const struct {
        int stored;
        float scale;
        bool lowScreenOnly;
    } cases[] = {{0, 0, true}, {1, 0, true}, {2, 1, false}};
    for (const auto& c : cases) {
        MemoryPrefsStore store;
        // For 0 the key is left out, so the first case also covers a store that has no index yet.
        if (c.stored) store.setInt("OnboardingQuest", c.stored);
        Chain chain(5, 10, 5, &store);
        chain.start_();
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(chain.q.quests->currentQuest, c.stored);
        for (GameObject* o : {chain.q.level, chain.q.backpack, chain.q.mapButton})
            EXPECT_EQ(o->transform().localScale(), glm::vec3(c.scale)) << o->name();
        EXPECT_EQ(chain.w.touch->OnlyBottomHalfScreenInputAccepted, c.lowScreenOnly);
    }
}

TEST(OnboardingQuests, AWoodQuestLeadsToTheNearestTreeThenToTheSite) {
    Chain c;
    c.start_();
    // Trees stand at 4 and 6 units, so the pointer must choose the nearer one.
    EXPECT_EQ(c.q.text->text, "get Wood");
    EXPECT_EQ(c.q.count->text, "0/5");
    EXPECT_FLOAT_EQ(c.q.bar->fillAmount, 0);
    EXPECT_EQ(c.q.icon->sprite, &c.w.woodIcon);
    EXPECT_EQ(c.w.pointer->DestinationToPointAt, &c.nearTree->gameObject());

    c.w.carry(3, 0, 0);
    c.w.frames(1);
    EXPECT_EQ(c.q.count->text, "3/5");
    EXPECT_FLOAT_EQ(c.q.bar->fillAmount, 0.6f);

    // Having all five changes the step: the count turns from Wood carried into the site still to
    // be opened, 0/1, and the bar drops back to empty.
    c.w.carry(5, 0, 0);
    c.w.frames(1);
    EXPECT_EQ(c.q.text->text, "Build the bridge");
    EXPECT_EQ(c.q.count->text, "0/1");
    EXPECT_FLOAT_EQ(c.q.bar->fillAmount, 0);
    EXPECT_EQ(c.q.icon->sprite, &c.w.newIsland);
    EXPECT_EQ(c.w.pointer->DestinationToPointAt, &c.woodSite->gameObject());
}

// Coins come from Wood at two Wood a coin: the Wood still to fetch is 2 x (coins needed - coins held).
TEST(OnboardingQuests, TheCoinsQuestCountsTheWoodStillToFetchThenSendsToTheConverter) {
    MemoryPrefsStore store;
    store.setInt("OnboardingQuest", 1);
    // Made before the table, which takes the addresses of this chain's objects and sprites as
    // expected values.
    Chain c(5, 10, 5, &store);
    // With 3 of 10 coins, 7 are lacking, so 14 Wood are needed: 8 Wood shows 8/14. At 14 Wood the
    // step becomes selling, and the count switches to coins, 3/10. With all 10 coins the way leads
    // to the site, however much Wood is left over.
    const struct {
        int wood, coins;
        const char* text;
        const char* count;
        float fill;
        GameObject* target;
        const Sprite* icon;
    } cases[] = {
        {8, 3, "get Wood", "8/14", 8.0f / 14, &c.nearTree->gameObject(), &c.w.woodIcon},
        {14, 3, "Sell Wood to get Coins", "3/10", 0.3f, c.q.converter, &c.w.convertWood},
        {30, 10, "Open the market", "0/1", 0, &c.coinSite->gameObject(), &c.w.newIsland},
    };
    c.start_();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count);
        c.w.carry(k.wood, 0, k.coins);
        c.w.frames(1);
        EXPECT_EQ(c.q.text->text, k.text);
        EXPECT_EQ(c.q.count->text, k.count);
        EXPECT_FLOAT_EQ(c.q.bar->fillAmount, k.fill);
        EXPECT_EQ(c.w.pointer->DestinationToPointAt, k.target);
        EXPECT_EQ(c.q.icon->sprite, k.icon);
    }
}

TEST(OnboardingQuests, TheNearestDepositSkipsEmptyOnesAndClosedIslandsAndTiesGoToTheEarlierOne) {
    GuidanceWorld w;
    GameObject* open = w.island("Open", true);
    GameObject* closedFlag = w.island("Closed", false);
    // East and north are both 5 units away, so only the order in which they were made decides
    // between them. The empty one at 1 unit and the closed one at 2 would win if nearness alone
    // counted.
    DepositOperator* east = w.deposit("Wood", {5, 0, 0}, open);
    DepositOperator* north = w.deposit("Wood", {0, 0, 5}, open);  // as near as the east one
    DepositOperator* felled = w.deposit("Wood", {1, 0, 0}, open, 0);
    DepositOperator* onClosed = w.deposit("Wood", {0, 0, 2}, open);
    auto q = w.questPanel({{"Build", w.site("Site", "Wood", 5)}});
    w.start(q.quests);
    // A deposit whose island set is switched off is never pointed at, however near.
    onClosed->islandSet = closedFlag;
    w.frames(1);
    EXPECT_EQ(w.pointer->DestinationToPointAt, &east->gameObject());
    (void)north;
    (void)felled;

    // Now no deposit has both hit points and an open island. The pointer has to be cleared rather
    // than keep the tree it chose a frame ago, while the text stays.
    east->depositHP = 0;
    north->depositHP = 0;
    w.frames(1);
    EXPECT_EQ(w.pointer->DestinationToPointAt, nullptr);  // nothing qualifies: nothing to point at
    EXPECT_EQ(q.text->text, "get Wood");
}

TEST(OnboardingQuests, ASiteThatNeedsNothingFinishesAtOnceAndTheNextQuestShowsAfterTheCheckMark) {
    Chain c(0);
    c.start_();
    // The index is saved as soon as the quest finishes, before the check mark has had its time. A
    // restart during those two seconds would therefore resume with the next quest.
    EXPECT_EQ(c.w.storedQuest(), 1);
    EXPECT_EQ(c.q.quests->currentQuest, 1);
    EXPECT_FALSE(c.q.quests->OnboardingQuestCheckIsActive);
    c.w.runUntil(0.5f);
    EXPECT_EQ(c.q.icon->sprite, &c.w.checkMark);
    c.w.runUntil(2.05f);
    EXPECT_EQ(c.q.text->text, "Build the bridge");  // the finished quest's texts still stand...
    c.w.runUntil(2.2f);
    EXPECT_EQ(c.q.text->text, "get Wood");  // ...until the coins quest takes over
    // Ten coins at two Wood each, with nothing carried.
    EXPECT_EQ(c.q.count->text, "0/20");
    c.w.runUntil(4.2f);
    // By now the panel's animation is over, and it must be back at full size and at the position
    // questPanel() gave it.
    EXPECT_EQ(c.q.panel->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(c.q.panel->getComponent<UIRect>()->anchoredPosition, glm::vec2(0, -200));
}

TEST(OnboardingQuests, AQuestWithoutASiteIsSkippedAndTheIndexStored) {
    MemoryPrefsStore store;
    store.setInt("OnboardingQuest", 1);
    Chain c(5, 10, 5, &store);
    // Removed before start_(), so the set-up meets the gap at the stored index. It has to move on
    // to 2 and save that.
    c.q.quests->quests[1].requiredResources = nullptr;
    c.start_();
    EXPECT_TRUE(c.w.log.contains("Quest skipped"));
    EXPECT_EQ(c.q.quests->currentQuest, 2);
    EXPECT_EQ(store.getInt("OnboardingQuest", 0), 2);
    EXPECT_EQ(c.q.text->text, "get Stone");
}

// A damaged store's negative index starts the chain from its first quest instead of reading
// outside the list.
TEST(OnboardingQuests, ANegativeStoredIndexStartsFromTheFirstQuest) {
    MemoryPrefsStore store;
    store.setInt("OnboardingQuest", -4);
    Chain c(5, 10, 5, &store);
    c.start_();
    EXPECT_EQ(c.q.quests->currentQuest, 0);
    EXPECT_EQ(c.q.text->text, "get Wood");
}

TEST(OnboardingQuests, AfterTheLastQuestTheIndexIsTheQuestCountAndThePanelNeverComesBack) {
    MemoryPrefsStore store;
    store.setInt("OnboardingQuest", 2);
    {
        // The last quest needs 0 Stone, so it finishes at the start and the index becomes 3, one
        // past the end of the list. Panel and quest component go, while the HUD part is left at
        // full size.
        Chain c(5, 10, 0, &store);
        c.start_();
        EXPECT_EQ(store.getInt("OnboardingQuest", 0), 3);
        EXPECT_FALSE(c.q.panel->alive());
        EXPECT_FALSE(c.q.quests->alive());
        EXPECT_EQ(c.q.level->transform().localScale(), glm::vec3(1));
    }
    // The sites need goods again here, so the stored 3 alone must keep the chain from starting.
    // The empty text shows that no quest was written to the label.
    Chain again(5, 10, 5, &store);
    again.start_();
    EXPECT_FALSE(again.q.panel->alive());
    EXPECT_EQ(again.q.text->text, "");
    EXPECT_EQ(store.getInt("OnboardingQuest", 0), 3);
}

TEST(OnboardingQuests, ARestartInTheMiddleResumesTheSameQuestWithTheSameText) {
    MemoryPrefsStore store;
    std::string before;
    {
        // The first site needs nothing, so the chain passes to the coins quest by itself; 2.5 s is
        // past the check mark. With 1 of 10 coins, 9 are lacking, which makes 18 Wood.
        Chain c(0, 10, 5, &store);
        c.start_();
        c.w.runUntil(2.5f);
        c.w.carry(4, 0, 1);
        c.w.frames(1);
        before = c.q.text->text + " " + c.q.count->text;
        EXPECT_EQ(before, "get Wood 4/18");
    }
    Chain again(0, 10, 5, &store);
    // Only the index comes from the store. The inventory of a new world begins at zero, so the
    // same load is given by hand, before the first frame writes the text.
    again.w.carry(4, 0, 1);
    again.start_();
    EXPECT_EQ(again.q.quests->currentQuest, 1);
    EXPECT_EQ(again.q.text->text + " " + again.q.count->text, before);
}

// A site may need more than a backpack holds: with the backpack full, the way leads on to the site
// (or, for coins, to the converter) instead of to trees the player cannot take from.
TEST(OnboardingQuests, AFullBackpackLeadsOnToWhereItsLoadGoes) {
    BackpackData twenty;
    twenty.capacity = 20;
    MemoryPrefsStore store;
    // Both amounts exceed the capacity of 20: 30 Wood for the first site, and 80 coins, or 160
    // Wood, for the second. Carrying 19 still sends the player to the trees; at 20 the next step
    // comes although the need is not met.
    for (int quest : {0, 1}) {
        store.setInt("OnboardingQuest", quest);
        Chain c(30, 80, 5, &store);
        auto* backpack = c.w.player->addComponent<BackpackOperator>();
        backpack->backpackData = &twenty;
        backpack->heldResources = c.w.held;
        // Backpack and held resources refer to each other, so both links are set, and before
        // start_() runs the first frame.
        c.w.held->backpackOperator = backpack;
        c.start_();
        c.w.carry(19, 0, 0);
        c.w.frames(1);
        EXPECT_EQ(c.q.text->text, "get Wood");
        c.w.carry(20, 0, 0);
        c.w.frames(1);
        EXPECT_EQ(c.q.text->text, quest == 0 ? "Build the bridge" : "Sell Wood to get Coins");
        EXPECT_EQ(c.w.pointer->DestinationToPointAt, quest == 0 ? &c.woodSite->gameObject() : c.q.converter);
    }
}
