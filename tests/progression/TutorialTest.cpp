// The onboarding tutorial texts: which instruction each state of the island chain selects, with its
// exact text and pointer, the HUD reveal, and the end once a late island set or the bridge is open.
#include <gtest/gtest.h>

#include <array>

#include "GuidanceWorld.h"
#include "progression/OnboardingTutorial.h"

using namespace isles;
using namespace isles::test;

namespace {

// Island sets 1 to 7 with their sites (site n needs `needs[n-1]` of its type), sets 8 and 18 and
// the bridge, the converter, the tutorial panel and the HUD parts. A Wood tree and a rock stand on
// an always-open start island.
struct TutorialWorld {
    // Declared first, so it is built before the other members and before the constructor body uses
    // it, and it is destroyed last.
    GuidanceWorld w;
    std::array<GameObject*, 8> sets{};  // sets[1..7]
    // Indexed by site number like the sets, so slot 0 stays null and must not be dereferenced.
    std::array<RequiredResources*, 8> sites{};
    GameObject *set8 = nullptr, *set18 = nullptr, *bridge = nullptr, *converter = nullptr, *panel = nullptr;
    GameObject *level = nullptr, *backpack = nullptr;
    DepositOperator* tree = nullptr;
    DepositOperator* rock = nullptr;
    RichTextLabel* label = nullptr;
    OnboardingTutorial* tutorial = nullptr;

    // The mask `on` opens set n when its bit n is 1, while `needs` counts from 0, so needs[0]
    // belongs to site 1. A call with no arguments gives a start with no set open.
    explicit TutorialWorld(unsigned on = 0, std::array<int, 7> needs = {10, 5, 20, 30, 40, 25, 8}) {
        GameObject* start = w.island("Start", true);
        tree = w.deposit("Wood", {3, 0, 4}, start);
        rock = w.deposit("Stone", {-6, 0, 0}, start);
        // Entry n-1 is the resource type of site n and has to stay in step with `needs`: site 7 is
        // "Stone" and needs 8.
        const char* types[] = {"Wood", "Currency", "Wood", "Currency", "Currency", "Wood", "Stone"};
        tutorial = w.scene.createObject("Tutorial")->addComponent<OnboardingTutorial>();
        // The tutorial keeps its sets and sites in separate numbered fields. Arrays of pointers to
        // those fields let one loop create set n and site n and wire both, so the two lists must
        // stay in the same order.
        GameObject** setFields[] = {&tutorial->IslandSet1, &tutorial->IslandSet2, &tutorial->IslandSet3,
                                    &tutorial->IslandSet4, &tutorial->IslandSet5, &tutorial->IslandSet6,
                                    &tutorial->IslandSet7};
        RequiredResources** siteFields[] = {
            &tutorial->IslandSet1RequiredResources, &tutorial->IslandSet2RequiredResources,
            &tutorial->IslandSet3RequiredResources, &tutorial->IslandSet4RequiredResources,
            &tutorial->IslandSet5RequiredResources, &tutorial->IslandSet6RequiredResources,
            &tutorial->IslandSet7RequiredResources};
        for (int n = 1; n <= 7; ++n) {
            sets[n] = w.scene.createObject("IslandSet" + std::to_string(n));
            // With on = 6 (binary 110), n = 1 and n = 2 give 1 and open, and n = 3 gives 0 and
            // stays shut. Bit 0 is not read, as n starts at 1.
            sets[n]->setActive((on >> n) & 1u);
            sites[n] = w.site("Site" + std::to_string(n), types[n - 1], needs[n - 1], {10.0f * n, 0, 0});
            *setFields[n - 1] = sets[n];
            *siteFields[n - 1] = sites[n];
        }
        set8 = w.scene.createObject("IslandSet8");
        set18 = w.scene.createObject("IslandSet18");
        bridge = w.scene.createObject("Bridge");
        // An open bridge removes the tutorial in its first frame, as the last test shows, so it
        // has to be shut before start for a step to be chosen.
        for (GameObject* o : {set8, set18, bridge}) o->setActive(false);
        converter = w.scene.createObject("Converter");
        panel = w.scene.createObject("Panel");
        // The tutorial is handed this label but not the panel, so when the last test finds the
        // panel scaled to zero, the tutorial has reached it by way of the label.
        label = w.scene.createObject("Text", panel)->addComponent<RichTextLabel>();
        level = w.scene.createObject("Level");
        backpack = w.scene.createObject("Backpack");
        tutorial->touchInput = w.touch;
        tutorial->PlayerLevelUI = level;
        tutorial->BackpackUI = backpack;
        tutorial->playerDestinationPointer = w.pointer;
        tutorial->Player = w.player;
        tutorial->playerHeldResources = w.held;
        tutorial->IslandSet8 = set8;
        tutorial->IslandSet18 = set18;
        tutorial->Bridge = bridge;
        tutorial->ConverterSet = converter;
        tutorial->QuestInfoText = label;
        // This value comes back verbatim inside the color tag of the first step's text, so
        // changing it here changes the string the first test expects.
        tutorial->notEnoughResourcesColorHash = "#FF5A4A";
        // Set before start, so the HUD test can tell that it is the tutorial that clears it once
        // set 2 is open.
        w.touch->OnlyBottomHalfScreenInputAccepted = true;
    }
};

// Builds the mask the constructor takes: sets({1, 3}) is 2 + 8 = 10, and sets({}) is 0. A number
// given twice does no harm, because the bits are joined with OR.
unsigned sets(std::initializer_list<int> ns) {
    unsigned m = 0;
    for (int n : ns) m |= 1u << n;
    return m;
}

} // namespace

// Nothing is carried and site 1 needs 10 Wood, hence 0/10. The two HUD parts are hidden by a scale
// of zero, so the test reads their scale and not their active flag.
TEST(OnboardingTutorial, AFreshGameAsksForWoodWithTheExactTextAndPointsAtTheNearestTree) {
    TutorialWorld t;
    t.w.start();
    EXPECT_EQ(t.label->text, "P1_Collect <b>Wood</b><color=#FF5A4A>\n<sprite=0><b><size=65> 0/10");
    EXPECT_EQ(t.w.pointer->DestinationToPointAt, &t.tree->gameObject());
    EXPECT_EQ(t.level->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(t.backpack->transform().localScale(), glm::vec3(0));
    EXPECT_TRUE(t.w.touch->OnlyBottomHalfScreenInputAccepted);
}

// Sites need 10 Wood, 5 coins, 20 Wood, 30, 40 coins, 25 Wood and 8 Stone.
TEST(OnboardingTutorial, EachStateOfTheChainSelectsItsStepTextAndPointer) {
    // The rows follow the order in which the chain opens the sets, 1, 2, 3, 6, 4, 5, 7, which is
    // why step 7 points at site 6 and step 9 at site 4. Several pairs sit on a threshold: 39 coins
    // of 40 still gives step 10, exactly 40 gives step 11. The P number in a text is not the step
    // number: step 11 reads P10.5 and step 12 reads P11.
    const struct {
        unsigned on;
        int wood, coins, stone;
        int step;
        const char* text;
        int pointsAt;  // 0 none, -1 tree, -2 rock, -3 converter, n site n
    } cases[] = {
        {sets({}), 10, 0, 0, 2, "P2_Unlock <b>New Island</b>\n<sprite=0><b><size=65> 10/10", 1},
        {sets({1}), 3, 1, 0, 3, "P3_Collect <b>Wood</b>\n<size=65><sprite=0>3/8", -1},
        {sets({1}), 8, 1, 0, 4, "P4_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1>", -3},
        // Ten coins with set 2 off: step 5 wins over step 1, which also holds.
        {sets({}), 0, 10, 0, 5, "P5_Use <b>Coins</b> <sprite=1> to unlock New Island !", 2},
        {sets({1, 2}), 20, 5, 0, 6,
         "P6.5_Use <b>Wood</b > <sprite=0> to unlock Sawmill Island!\n<size=65><sprite=0>20/20", 3},
        {sets({1, 2, 3}), 7, 5, 0, 7,
         "P7_Use <b>Wood</b > <sprite=0> to unlock Market Island!\n<size=65><sprite=0>7/25", 6},
        {sets({1, 2, 3, 6}), 0, 12, 0, 8,
         "P8_Sell <b>Wood</b> <sprite=0> to get <b>Coins</b> <sprite=1> to unlock Wood Worker Island!\n<size=65>"
         "<sprite=1>12/30",
         -3},
        {sets({1, 2, 3, 6}), 0, 30, 0, 9, "P9_Use <b>Coins</b> <sprite=1> to unlock Storage!", 4},
        {sets({1, 2, 3, 4, 6}), 0, 39, 0, 10,
         "P10_Sell<b> Wood</b> <sprite=0> to get<b> Coins</b> <sprite=1> to unlock Stone Mine Island!\n<size=65>"
         "<sprite=1>39/40",
         -3},
        {sets({1, 2, 3, 4, 6}), 0, 40, 0, 11,
         "P10.5_Use <b>Coins</b> <sprite=1> to unlock Stone Mine!\n<size=65><sprite=1>40/40", 5},
        {sets({1, 2, 3, 4, 5, 6}), 0, 0, 2, 12, "P11_Collect <b>Stone</b> <sprite=2>\n<size=65><sprite=2>2/8", -2},
        {sets({1, 2, 3, 4, 5, 6}), 0, 0, 8, 13, "P12_Unlock new island", 7},
        {sets({1, 2, 3, 4, 5, 6, 7}), 0, 0, 0, 14, "P13_Explore the world and Have Fun\n<size=65><sprite=15>", 0},
    };
    // A new world for each row is needed because the tutorial holds on to its last step when none
    // applies, so a shared one could pass a row on the result of the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        TutorialWorld t(c.on);
        // carry takes Wood, Stone, coins, while the rows list Wood, coins, stone. Swapping the
        // last two would still compile.
        t.w.carry(c.wood, c.stone, c.coins);
        t.w.start();
        EXPECT_EQ(t.tutorial->shownStep(), c.step);
        EXPECT_EQ(t.label->text, c.text);
        // Positive values index `sites` directly, which works because slot 0 is left empty. The
        // negative values stand for targets that are not sites.
        GameObject* expected = c.pointsAt == 0    ? nullptr
                               : c.pointsAt == -1 ? &t.tree->gameObject()
                               : c.pointsAt == -2 ? &t.rock->gameObject()
                               : c.pointsAt == -3 ? t.converter
                                                  : &t.sites[std::size_t(c.pointsAt)]->gameObject();
        EXPECT_EQ(t.w.pointer->DestinationToPointAt, expected);
    }
}

// Starts in a state that selects step 6, then takes away one Wood so that the condition for it
// fails and no other step takes over.
TEST(OnboardingTutorial, AFrameWhereNoStepHoldsKeepsTheLastTextAndPointer) {
    TutorialWorld t(sets({1, 2}));
    t.w.carry(20, 0, 5);
    t.w.start();
    ASSERT_EQ(t.tutorial->shownStep(), 6);
    t.w.carry(19, 0, 5);  // set 2 on, set 3 off, less Wood than site 3 needs: no step
    t.w.frames(1);
    EXPECT_EQ(t.tutorial->shownStep(), 6);
    EXPECT_EQ(t.w.pointer->DestinationToPointAt, &t.sites[3]->gameObject());
    // 19 Wood is carried by now, yet the label still reads 20/20: without a step that holds, the
    // count is not refreshed either.
    EXPECT_NE(t.label->text.find("20/20"), std::string::npos);
}

TEST(OnboardingTutorial, TheLevelAndBackpackDisplaysStayHiddenUntilTheSecondSetIsOpen) {
    TutorialWorld t(sets({1}));
    t.w.start();
    // Undoes the hiding by hand. The next frame has to set the scale back to zero, which proves
    // that the hiding is repeated while set 2 is shut and not done once at start.
    t.level->transform().setLocalScale(glm::vec3(1));
    t.w.frames(1);
    EXPECT_EQ(t.level->transform().localScale(), glm::vec3(0));
    EXPECT_TRUE(t.w.touch->OnlyBottomHalfScreenInputAccepted);
    // Opening set 2 brings back both displays and lifts the touch limit within one frame, with no
    // other call.
    t.sets[2]->setActive(true);
    t.w.frames(1);
    EXPECT_EQ(t.level->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(t.backpack->transform().localScale(), glm::vec3(1));
    EXPECT_FALSE(t.w.touch->OnlyBottomHalfScreenInputAccepted);
}

// Measured from the origin, the closed and the felled tree are 1 away, while the usual tree and
// its twin are both 5 away (3, 4, 5 triangle). Pointing at the usual tree therefore shows that the
// two nearer ones were skipped and that the earlier of two equals wins.
TEST(OnboardingTutorial, TheNearestDepositIgnoresFelledOnesAndThoseOnClosedIslandsAndTiesGoToTheFirst) {
    TutorialWorld t;
    GameObject* closed = t.w.island("Closed", false);
    t.w.deposit("Wood", {1, 0, 0}, closed);
    DepositOperator* felled = t.w.deposit("Wood", {0, 0, 1}, t.tree->gameObject().parent(), 0);
    DepositOperator* twin = t.w.deposit("Wood", {-3, 0, -4}, t.tree->gameObject().parent());  // as far as the tree
    t.w.start();
    EXPECT_EQ(t.w.pointer->DestinationToPointAt, &t.tree->gameObject());
    (void)felled;
    // Zero hit points is what counts as felled. The target is chosen again in the next frame, so
    // the pointer moves on to the twin without a new step.
    t.tree->depositHP = 0;
    t.w.frames(1);
    EXPECT_EQ(t.w.pointer->DestinationToPointAt, &twin->gameObject());
}

TEST(OnboardingTutorial, TheBridgeEndsItForGoodHidingThePanelAndClearingThePointer) {
    TutorialWorld t;
    t.w.start();
    // The bridge opens while no island set is open, so the end does not depend on having gone
    // through the steps.
    t.bridge->setActive(true);
    t.w.frames(1);
    EXPECT_EQ(t.panel->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(t.w.pointer->DestinationToPointAt, nullptr);
    EXPECT_FALSE(t.tutorial->alive());

    // After a restart the bridge is open from the first frame: gone again at once.
    TutorialWorld again;
    again.bridge->setActive(true);
    again.w.start();
    EXPECT_FALSE(again.tutorial->alive());
    EXPECT_EQ(again.panel->transform().localScale(), glm::vec3(0));
}
