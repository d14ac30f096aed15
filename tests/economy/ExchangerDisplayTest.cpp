/*
 * Checks what an exchange point shows: the amount labels with their icons, the bump on a change,
 * the pile of models, and the displays that pop up near the player. An exchange changes the entry
 * at once, but the label follows at the end of the frame, so tests run a frame before they read
 * it. The pile can also be refreshed by a direct call. RevealWorld adds the reveal by distance,
 * which switches the detector together with the displays, so a hidden point also stops serving.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExchangerWorld.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/ShowExchangerFeedbackNearPlayer.h"
#include "platform/scenephysics/SphereCollider.h"

using namespace isles;
using namespace isles::test;

namespace {

// A bump is a running tween on the label's own transform, so it has to be asked for before the
// tween ends.
bool bumping(ExchangerWorld& w, RichTextLabel* label) { return tweensOf(w.scene).isTweening(&label->transform()); }

} // namespace

TEST(ExchangerDisplays, AtStartEveryLabelShowsItsAmountAndIconWithoutABump) {
    ExchangerWorld w;
    w.begin();
    // The three entries cover a normal amount, a negative one that is printed as it is, and a type
    // without a catalog icon.
    Point site = w.point("Site", {{"Wood", 12}, {"Stone", -3}, {"Gold", 1}}, false, true);
    w.end();
    w.frame();

    EXPECT_EQ(site.text(0), "12");
    EXPECT_EQ(site.text(1), "-3");
    EXPECT_EQ(site.icons[0]->sprite, &w.woodIcon);
    EXPECT_EQ(site.icons[1]->sprite, &w.stoneIcon);
    EXPECT_EQ(site.icons[2]->sprite, nullptr);  // a type the catalog lacks
    for (RichTextLabel* label : site.labels) EXPECT_FALSE(bumping(w, label));
    // A type missing from the catalog leaves the icon empty and is not reported as an error.
    EXPECT_EQ(w.log.count(LogLevel::Error), 0);
}

TEST(ExchangerDisplays, AnExchangeRefreshesAtTheEndOfTheFrameAndBumpsOnlyTheChangedType) {
    ExchangerWorld w;
    w.begin();
    Character player = w.player({{"Wood", 5}, {"Stone", 5}});
    // Wood needs nothing, so the exchange passes over it and takes a stone. That gives one changed
    // and one unchanged label to compare.
    Point site = w.point("Site", {{"Wood", 0}, {"Stone", 2}}, false, true);
    site.detector->setEnabled(false);
    w.end();
    w.frame();

    site.exchanger->ExchangeResource(*player.held);
    EXPECT_EQ(site.text(1), "2");  // not before the end of the frame
    w.frame();
    EXPECT_EQ(site.text(1), "1");
    EXPECT_TRUE(bumping(w, site.labels[1]));
    EXPECT_FALSE(bumping(w, site.labels[0]));
}

TEST(ExchangerDisplays, TheCapacityFollowsAtEightyPercentOfTheFontSize) {
    const struct {
        int amount;
        int capacity;
        float fontSize;
        const char* text;
    } cases[] = {
        {12, 20, 36, "12<size=28.8>/20</size>"},
        {-2, 10, 40, "-2<size=32.0>/10</size>"},
        {0, 0, 25, "0<size=20.0>/0</size>"},
    };
    // The size is written with one decimal: 36 * 0.8 = 28.8 and 25 * 0.8 = 20.0. The amount is not
    // clamped here, so -2 stays -2, unlike in the backpack's text.
    for (const auto& c : cases) {
        ExchangerWorld w;
        w.begin();
        Point storage = w.point("Storage", {{"Wood", c.amount}}, false, false);
        storage.required->capacity = c.capacity;
        storage.labels[0]->fontSize = c.fontSize;
        // Without this flag the label would hold the amount alone.
        storage.exchanger->showCapacityOnFeedback = true;
        w.end();
        w.frame();
        EXPECT_EQ(storage.text(0), c.text);
    }
}

TEST(ExchangerDisplays, ThePileShowsTheFirstAmountModelsOfItsType) {
    ExchangerWorld w;
    w.begin();
    Point storage = w.point("Storage", {{"Wood", 3}, {"Stone", 0}}, false, false);
    auto* pile = storage.object->addComponent<ExchangerResourceFeedback>();
    pile->requiredResources = storage.required;
    std::vector<GameObject*> logs, rocks;
    // Five logs for an amount of 3, so that the start has to switch some of them off.
    for (int k = 0; k < 5; ++k) logs.push_back(w.scene.createObject("Log", storage.object));
    for (int k = 0; k < 2; ++k) rocks.push_back(w.scene.createObject("Rock", storage.object));
    pile->resources = {{"Wood", logs}, {"Stone", rocks}};
    storage.exchanger->exchangerResourceFeedback = pile;
    w.end();
    w.frame();  // the start refresh sets the pile too

    auto shown = [](const std::vector<GameObject*>& models) {
        std::vector<bool> on;
        for (GameObject* m : models) on.push_back(m->activeSelf());
        return on;
    };
    EXPECT_EQ(shown(logs), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(shown(rocks), (std::vector<bool>{false, false}));

    const struct {
        int amount;
        std::vector<bool> logs;
    } cases[] = {
        {7, {true, true, true, true, true}},
        {0, {false, false, false, false, false}},
        {-2, {false, false, false, false, false}},
        {1, {true, false, false, false, false}},
    };
    // An amount above the number of models shows all five, and a negative one shows none, the same
    // as 0.
    for (const auto& c : cases) {
        storage.required->resources[0].amount = c.amount;
        // The amount was written straight into the entry with no exchange, so the refresh has to
        // be called by hand.
        pile->UpdateExchangerResourceFeedback();
        EXPECT_EQ(shown(logs), c.logs) << c.amount;
    }

    // Two entries of one type: the later entry decides.
    storage.required->resources[1] = {"Wood", 2, nullptr, true};
    storage.required->resources[0].amount = 4;
    pile->UpdateExchangerResourceFeedback();
    // The first entry asks for four logs and the second for two. Two are shown, so the amounts are
    // neither added up nor is the larger one taken.
    EXPECT_EQ(shown(logs), (std::vector<bool>{true, true, false, false, false}));
}

TEST(ExchangerDisplays, AnEntryWithoutItsLabelIsReportedAndTheOthersStillShow) {
    ExchangerWorld w;
    w.begin();
    Point site = w.point("Site", {{"Wood", 2}, {"Stone", 4}}, false, true);
    // Cut before the first frame, so the start refresh is what meets the missing label.
    site.required->resources[0].receiverAmountFeedback = nullptr;
    w.end();
    w.frame();
    EXPECT_EQ(w.log.count(LogLevel::Error), 1);
    EXPECT_TRUE(w.log.contains("/Site"));
    // The message gives the object's path, the entry's index and its type, which is enough to find
    // the entry in the scene data.
    EXPECT_TRUE(w.log.contains("resources[0] (\"Wood\")"));
    EXPECT_EQ(site.text(1), "4");
}

namespace {

// An exchange point whose displays pop up within 4 units of the player (the radius of its sphere
// collider) and whose detector runs only then.
struct RevealWorld : ExchangerWorld {
    // This member hides the player() function of the base, which is why build() calls it with the
    // ExchangerWorld prefix.
    Character player;
    Character worker;  // 5 Wood, 1 unit from the point
    Point storage;
    GameObject* display = nullptr;
    ShowExchangerFeedbackNearPlayer* reveal = nullptr;

    void build(glm::vec3 playerAt) {
        begin();
        player = ExchangerWorld::player({{"Wood", 0}}, playerAt);
        worker = character("Worker", false, {{"Wood", 5}}, {1, 0, 0});
        storage = point("Storage", {{"Wood", 0}}, false, false);
        storage.required->capacity = 10;
        // Smaller than the reveal radius of 4. A player 3 units away reveals the point but is not
        // served, while the worker at 1 unit is in reach whenever the detector runs.
        storage.detector->resourcesDetectionRadius = 2;
        display = scene.createObject("Display", storage.object);
        auto* sphere = storage.object->addComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 4;
        reveal = storage.object->addComponent<ShowExchangerFeedbackNearPlayer>();
        reveal->exchangerFeedbacks = {display};
        // 0.25 s is 15 frames at 1/60 s, so the waits of 20 frames below let a show or hide
        // finish.
        reveal->showTime = 0.25f;
        reveal->hideTime = 0.25f;
        reveal->showEase = Ease::OutBack;
        reveal->resourceExchangerDetector = storage.detector;
        end();
    }
    void movePlayer(glm::vec3 to) { player.body()->transform().setLocalPosition(to); }
    float displayScale() const { return display->transform().localScale().x; }
};

} // namespace

TEST(ExchangerReveal, ThePlayerOnTheRadiusShowsTheDisplaysAndOneHairOutsideHidesThem) {
    RevealWorld w;
    w.build({0, 5, 4});  // exactly on the radius; the height does not count
    w.frame();
    // The radius is not set by the test. It is taken from the sphere collider.
    EXPECT_FLOAT_EQ(w.reveal->detectionRadius, 4);
    EXPECT_TRUE(w.reveal->feedbacksShown);
    EXPECT_TRUE(w.storage.detector->enabled());
    w.frames(20);
    EXPECT_FLOAT_EQ(w.displayScale(), 1);

    // The next float above 4 is the smallest step outside. The limit itself counts as near, and no
    // tolerance is added to it.
    w.movePlayer({0, 0, std::nextafter(4.0f, 5.0f)});
    w.frame();
    EXPECT_FALSE(w.reveal->feedbacksShown);
    EXPECT_FALSE(w.storage.detector->enabled());
    w.frames(20);
    EXPECT_FLOAT_EQ(w.displayScale(), 0);
}

TEST(ExchangerReveal, WhileHiddenThePointServesNobodyWorkersIncluded) {
    RevealWorld w;
    w.build({30, 0, 0});
    // Twice the 15 frames of the hide, and long enough for the worker to deliver if the detector
    // were running.
    w.frames(30);
    EXPECT_FALSE(w.reveal->feedbacksShown);
    EXPECT_FLOAT_EQ(w.displayScale(), 0);  // everything starts shrinking to hidden
    EXPECT_EQ(w.storage.amount(0), 0);
    EXPECT_EQ(w.worker.held->GetResourceAmount("Wood"), 5);

    w.movePlayer({3, 0, 0});  // near: the detector runs and the worker delivers
    // Two frames give the reveal time to switch the detector on and the detector time to run,
    // whichever of them updates first.
    w.frames(2);
    EXPECT_GT(w.storage.amount(0), 0);
}

TEST(ExchangerReveal, CrossingBackAndForthStartsANewTweenEachTimeAndTheLastOneWins) {
    RevealWorld w;
    w.build({0, 0, 0});
    w.frame();
    // The player crosses the radius on each frame, so a 15-frame tween is replaced by its opposite
    // long before it ends.
    for (int i = 0; i < 3; ++i) {
        w.movePlayer({10, 0, 0});
        w.frame();
        w.movePlayer({0, 0, 0});
        w.frame();
    }
    w.movePlayer({10, 0, 0});
    w.frame();
    EXPECT_FALSE(w.reveal->feedbacksShown);
    // Counted from the last crossing, this is enough for the final hide to run its full length, so
    // the scale ends at exactly 0.
    w.frames(20);
    EXPECT_FLOAT_EQ(w.displayScale(), 0);
}
