#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangerWorld.h"
#include "economy/ExchangerResourceFeedback.h"
#include "economy/ResourceRegenerator.h"
#include "economy/ResourcesConverter.h"

using namespace isles;
using namespace isles::test;

namespace {

// A sawmill: a Wood source of capacity 10, with saved keys, a pile of models and a regenerator.
struct SawmillWorld : ExchangerWorld {
    Character player;
    Point sawmill;
    ResourceRegenerator* regenerator = nullptr;
    ExchangerResourceFeedback* pile = nullptr;
    std::vector<GameObject*> logs;

    void build(std::vector<Entry> stock = {{"Wood", 0}}, float interval = 5) {
        begin();
        player = ExchangerWorld::player({{"Wood", 0}}, {50, 0, 0});
        sawmill = point("Sawmill", std::move(stock), true, false);
        sawmill.required->capacity = 10;
        sawmill.detector->setEnabled(false);  // the player takes by hand
        pile = sawmill.object->addComponent<ExchangerResourceFeedback>();
        pile->requiredResources = sawmill.required;
        for (int k = 0; k < 10; ++k) logs.push_back(scene.createObject("Log", sawmill.object));
        pile->resources = {{"Wood", logs}};
        regenerator = sawmill.object->addComponent<ResourceRegenerator>();
        regenerator->Type = "Wood";
        regenerator->resourceRegenerationTime = interval;
        regenerator->requiredResources = sawmill.required;
        regenerator->exchangerPlayerPrefs = savedKeys(sawmill, "Sawmill");
        regenerator->resourceExchanger = sawmill.exchanger;
        regenerator->exchangerResourceFeedback = pile;
        end();
    }

    // Runs frames up to game time `until`, noting the time of every unit added.
    void runUntil(float until, std::vector<float>& added) {
        while (scene.time().time + kFrame * 0.5f < until) {
            const int before = sawmill.amount(0);
            frame();
            for (int n = before; n < sawmill.amount(0); ++n) added.push_back(scene.time().time);
        }
    }
    int logsShown() const {
        int n = 0;
        for (GameObject* l : logs) n += l->activeSelf();
        return n;
    }
};

// A unit comes in the first frame whose time is past its due time (an interval after the frame of
// the unit before): at most one frame late.
void expectFirstFramePast(float added, float due, const char* what) {
    constexpr float kNoise = 1e-4f;  // the clock is single precision
    EXPECT_GT(added, due - kNoise) << what;
    EXPECT_LE(added, due + kFrame + kNoise) << what;
}

} // namespace

TEST(ResourceRegenerator, AddsOneUnitPerIntervalUntilFullAndRefillsAtOnceAfterATake) {
    SawmillWorld w;
    w.build();
    std::vector<float> added;
    w.runUntil(60, added);

    ASSERT_EQ(added.size(), 10u);  // full since about 50 s
    float due = kFrame + 5;        // an interval after the first frame
    for (std::size_t i = 0; i < added.size(); ++i) {
        expectFirstFramePast(added[i], due, ("unit " + std::to_string(i)).c_str());
        due = added[i] + 5;
    }
    EXPECT_EQ(w.stored("SawmillWood"), 10);  // saved after every unit
    EXPECT_EQ(w.sawmill.text(0), "10");
    EXPECT_EQ(w.logsShown(), 10);

    w.sawmill.exchanger->ExchangeResource(*w.player.held);  // the player takes one at 60 s
    EXPECT_EQ(w.sawmill.amount(0), 9);
    added.clear();
    w.runUntil(62, added);
    ASSERT_EQ(added.size(), 1u);
    expectFirstFramePast(added[0], 60, "refill");  // at once, not a full interval later
    const float refill = added[0];

    w.sawmill.exchanger->ExchangeResource(*w.player.held);  // and another at 62 s
    added.clear();
    w.runUntil(70, added);
    ASSERT_EQ(added.size(), 1u);
    expectFirstFramePast(added[0], refill + 5, "after the refill");
    EXPECT_EQ(w.player.held->GetResourceAmount("Wood"), 2);
}

TEST(ResourceRegenerator, EveryEntryOfTheTypeGainsAUnitInTheSameFrame) {
    SawmillWorld w;
    w.build({{"Wood", 0}, {"Stone", 1}, {"Wood", 3, false}}, 1);
    while (w.sawmill.amount(0) == 0) w.frame();
    EXPECT_EQ(w.sawmill.amount(1), 1);
    EXPECT_EQ(w.sawmill.amount(2), 4);
    EXPECT_EQ(w.logsShown(), 4);        // the later Wood entry decides the pile
    EXPECT_EQ(w.sawmill.text(2), "4");  // refreshed at the end of that frame
    EXPECT_TRUE(tweensOf(w.scene).isTweening(&w.sawmill.labels[0]->transform()));  // the type's labels bump
    EXPECT_FALSE(tweensOf(w.scene).isTweening(&w.sawmill.labels[1]->transform()));
}

TEST(ResourceRegenerator, ANewIntervalAppliesFromTheNextUnitOn) {
    SawmillWorld w;
    w.build();
    std::vector<float> added;
    w.runUntil(1, added);
    w.regenerator->resourceRegenerationTime = 1;  // an upgrade
    w.runUntil(7.5f, added);
    ASSERT_EQ(added.size(), 3u);
    expectFirstFramePast(added[0], kFrame + 5, "already scheduled: keeps its time");
    expectFirstFramePast(added[1], added[0] + 1, "the new interval");
    expectFirstFramePast(added[2], added[1] + 1, "the new interval");
}

TEST(ResourcesConverter, AFullBatchDeliveredTurnsIntoCoinsAtTheGiver) {
    ExchangerWorld w;
    w.begin();
    Character player = w.player({{"Wood", 25}});
    Point input = w.point("SawmillInput", {{"Wood", 3}}, false, true);
    Point output = w.point("CoinOutput", {{"Currency", 3, false}}, true, false);
    input.detector->setEnabled(false);
    output.detector->setEnabled(false);
    auto* converter = w.scene.createObject("Converter")->addComponent<ResourcesConverter>();
    converter->receiverRequiredResources = input.required;
    converter->giverRequiredResources = output.required;
    converter->receiverAmount = 10;
    converter->giverAmount = 1;
    w.end();
    w.frame();
    EXPECT_EQ(input.amount(0), 10);  // the batch replaces the authored count

    for (int unit = 1; unit <= 10; ++unit) {
        input.exchanger->ExchangeResource(*player.held);
        w.frame();
        EXPECT_EQ(output.amount(0), unit < 10 ? 3 : 4) << "unit " << unit;
    }
    EXPECT_EQ(input.amount(0), 10);  // back to a full batch needed
    EXPECT_EQ(player.held->GetResourceAmount("Wood"), 15);

    // Nothing converts while the input still needs units, nor below 0.
    input.required->resources[0].amount = -1;
    w.frames(3);
    EXPECT_EQ(output.amount(0), 4);
}
