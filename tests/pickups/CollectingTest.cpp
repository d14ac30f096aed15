/*
 * Follows resource pieces from the ground into a backpack, onto the stack shown on a character's
 * back, and through the hop of a transferred piece. The tests build on a shared pickups world
 * whose pool hands out the pieces. Collectors claim activated pieces in reach, and the held amount
 * rises when they arrive. The stack copies a type's model into its slots and switches them by the
 * amount held. Transferred pieces stay inactive, so collectors leave them alone.
 */
#include <gtest/gtest.h>

#include "PickupsWorld.h"
#include "core/DataHolder.h"
#include "core/ObjectsDynamicListProximityCheck.h"
#include "core/PlayerSettingsData.h"
#include "pickups/CollectedResourceFeedback.h"
#include "pickups/ResourcesCollector.h"
#include "pickups/ResourcesTransferFeedback.h"

using namespace isles;
using namespace isles::test;

namespace {

struct CollectorWorld : PickupsWorld {
    PlayerSettingsData settings;
    HeldResources* player = nullptr;
    HeldResources* worker = nullptr;
    ResourcesCollector* playerCollector = nullptr;
    ResourcesCollector* workerCollector = nullptr;

    CollectorWorld(glm::vec3 workerAt = {50, 0, 0}) {
        // This is the player's range; the worker's comes out as 3.5.
        settings._COLLECT_RESOURCES_RANGE = 2;
        scene.beginCreation();
        build(20);
        scene.createObject("Data")->addComponent<DataHolder>()->playerSettingsData = &settings;
        scene.createObject("Proximity")->addComponent<ObjectsDynamicListProximityCheck>()->objectsDynamicList = lists;
        player = character("Player", true);
        worker = character("Worker", false, workerAt);
        // The player's collector is created before the worker's, and the test of two collectors in
        // reach relies on that order.
        playerCollector = collector(player, "PlayerCollector");
        workerCollector = collector(worker, "WorkerCollector");
        scene.endCreation();
        frame();
    }

    ResourcesCollector* collector(HeldResources* who, const char* name) {
        GameObject* o = scene.createObject(name, who->gameObject().parent());
        // Both collectors start at the same spot, so one found beside its character later must
        // have followed it there.
        o->transform().setPosition({0, 1, 0});
        auto* c = o->addComponent<ResourcesCollector>();
        c->heldResources = who;
        c->backpackOperator = who->backpackOperator;
        c->player = &who->gameObject();
        c->isPlayerCheck = who->isPlayerCheck;
        return c;
    }

    ResourceOperator* lying(const char* type, glm::vec3 at) {
        GameObject* piece = pool->GetResourcePrefab(type);
        piece->transform().setPosition(at);
        // A piece fresh from the pool is not up for collection until this flag is set.
        op(piece)->activated = true;
        return op(piece);
    }
};

} // namespace

TEST(Collecting, RangesComeFromThePlayerSettingsAndAWorkerReachesFurther) {
    CollectorWorld w({10, 0, 0});
    EXPECT_FLOAT_EQ(w.playerCollector->resourcesDetectionRadius, 2);
    EXPECT_FLOAT_EQ(w.workerCollector->resourcesDetectionRadius, 3.5f);
    // The collector follows its character horizontally and keeps its own height.
    EXPECT_EQ(w.workerCollector->transform().position(), glm::vec3(10, 1, 0));

    // The piece is 3 from the worker horizontally, within its 3.5. Counting the height gap of 4
    // the distance would be 5, so the claim shows that height is ignored.
    ResourceOperator* forWorkerOnly = w.lying("Wood", {13, 5, 0});
    // 7 from the worker, and too far for the player's range of 2 as well.
    ResourceOperator* outOfReach = w.lying("Wood", {3, 0, 0});
    w.frame();
    EXPECT_TRUE(forWorkerOnly->addedToCollector);
    EXPECT_EQ(forWorkerOnly->heldResources, w.worker);
    EXPECT_FALSE(outOfReach->addedToCollector);
}

TEST(Collecting, ABackpackBelowItsLimitClaimsEveryPieceInReachAndMayEndAboveIt) {
    CollectorWorld w;
    // The limit is checked before claiming and not again for each piece: 9 is below 10, so five
    // pieces are claimed together and the total ends at 14.
    w.player->resources[0].amount = 9;  // capacity 10
    std::vector<ResourceOperator*> pieces;
    // The farthest piece lies at (1.2, 0, 0.5), which is 1.3 from the origin, so all five are
    // within the range of 2.
    for (int i = 0; i < 5; ++i) pieces.push_back(w.lying("Wood", {0.3f * float(i), 0, 0.5f}));
    w.frame();
    for (ResourceOperator* p : pieces) EXPECT_TRUE(p->addedToCollector);
    w.seconds(1);
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 14);

    // Full now: nothing is claimed, not even a type that does not weigh.
    ResourceOperator* coin = w.lying("Currency", {0.5f, 0, 0});
    ResourceOperator* log = w.lying("Wood", {0, 0, 0.5f});
    w.frame(10);
    EXPECT_FALSE(coin->addedToCollector);
    EXPECT_FALSE(log->addedToCollector);
    EXPECT_EQ(w.player->GetResourceAmount("Currency"), 0);
}

TEST(Collecting, OfTwoCollectorsInReachTheFirstToRunClaimsThePiece) {
    CollectorWorld w({1, 0, 0});
    // The piece lies midway between the two characters, so distance cannot decide who gets it.
    ResourceOperator* piece = w.lying("Wood", {0.5f, 0, 0});
    w.frame();
    EXPECT_EQ(piece->heldResources, w.player);  // the player's collector was made first
    w.seconds(1);
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 1);
    EXPECT_EQ(w.worker->GetResourceAmount("Wood"), 0);
}

namespace {

struct StackWorld : PickupsWorld {
    HeldResources* player = nullptr;
    CollectedResourceFeedback* stack = nullptr;
    std::vector<GameObject*> slots;

    explicit StackWorld(const char* type) {
        scene.beginCreation();
        build(2);
        player = character("Player", false);
        GameObject* back = scene.createObject("Back", &player->gameObject());
        back->transform().setPosition({5, 5, 5});
        stack = back->addComponent<CollectedResourceFeedback>();
        for (int i = 0; i < 4; ++i) slots.push_back(scene.createObject("Slot" + std::to_string(i), back));
        stack->resourceType = type;
        stack->prefabScale = 0.4f;
        // The amount times this factor sets how many slots show: 5 held gives 2.5, and three slots
        // light up.
        stack->fillFactor = 0.5f;
        stack->ResourcePrefabPlaces = slots;
        stack->heldResources = player;
        stack->resourcesPoolManager = pool;
        stack->Resource_Blank = blankTemplate();
        scene.endCreation();
        frame();
    }

    std::vector<bool> shown() const {
        std::vector<bool> s;
        for (GameObject* slot : slots) s.push_back(slot->activeSelf());
        // Slots are read by their own active flag, in the order the stack was given them.
        return s;
    }
};

} // namespace

TEST(Collecting, StackShowsOneCopyOfTheTypesModelPerSlotInProportionToTheAmountHeld) {
    StackWorld w("Wood");
    for (GameObject* slot : w.slots) {
        ASSERT_EQ(slot->childCount(), 1);
        GameObject* copy = slot->child(0);
        EXPECT_EQ(copy->name(), "Bark");  // the last model listed for the type
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(copy->transform().localScale(), glm::vec3(0.4f));
        EXPECT_EQ(copy->transform().localPosition(), glm::vec3(0));
        // The copy keeps its ObjectRotate but with the component disabled, so the model on the
        // back does not spin.
        EXPECT_FALSE(copy->findChild("Spin")->getComponent<ObjectRotate>()->enabled());
    }
    // Only the model was kept: no piece logic came along with the copies.
    EXPECT_EQ(w.scene.findAll<ResourceOperator>(true).size(), 3u);

    struct Case {
        int held;
        std::vector<bool> shown;
    };
    // The cases run in one world, so slots must go off again when the amount drops from 5 to 0. At
    // 40 the result is capped at the four slots there are.
    for (const Case& c : {Case{5, {true, true, true, false}}, Case{0, {false, false, false, false}},
                          Case{1, {true, false, false, false}}, Case{40, {true, true, true, true}}}) {
        w.player->resources[0].amount = c.held;
        w.frame();
        EXPECT_EQ(w.shown(), c.shown) << c.held;
    }
}

TEST(Collecting, StackOfATypeTheInventoryDoesNotHoldShowsNothing) {
    StackWorld w("Stone");
    // The amount goes to another type. The stack must not pick it up, though it still builds its
    // Stone models.
    w.player->resources[0].amount = 8;
    w.frame();
    EXPECT_EQ(w.shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(w.slots[0]->child(0)->name(), "Rock");
}

TEST(Collecting, TransferHopsToWhereTheEndWasShrinksInTheSecondHalfAndReturnsToThePool) {
    PickupsWorld w;
    w.scene.beginCreation();
    w.build(0);
    auto* transfer = w.scene.createObject("Transfer")->addComponent<ResourcesTransferFeedback>();
    transfer->transferTime = 1;
    transfer->slopeHeight = 2;
    transfer->resourcesPoolManager = w.pool;
    GameObject* from = w.scene.createObject("Pivot");
    GameObject* to = w.scene.createObject("Player");
    to->transform().setPosition({4, 0, 0});
    w.scene.endCreation();
    w.frame();

    // The destination is taken at this call. The target walks to z = 10 afterwards, yet the piece
    // lands at x = 4, z = 0.
    transfer->TransferResource("Stone", from, to);
    GameObject* piece = w.temp->child(0);
    ASSERT_NE(piece, nullptr);
    to->transform().setPosition({4, 0, 10});  // the character walks on
    w.frame(29);  // the apex, within a frame's motion; the shrink waits for the second half
    EXPECT_NEAR(piece->transform().position().y, 2, 0.01f);
    EXPECT_EQ(piece->transform().localScale(), glm::vec3(1));
    // That makes 45 frames, or 0.75 s of the 1 s transfer, which is the middle of the shrink.
    w.frame(16);
    const float midShrink = piece->transform().localScale().x;
    EXPECT_GT(midShrink, 0.1f);
    EXPECT_LT(midShrink, 0.9f);
    // At 59 frames the piece is almost at its target but still under way, so it can be inspected
    // before the pool takes it back.
    w.frame(14);
    EXPECT_NEAR(piece->transform().position().x, 4, 0.01f);
    EXPECT_NEAR(piece->transform().position().z, 0, 1e-4f);
    EXPECT_FALSE(PickupsWorld::op(piece)->activated);  // never collectable
    w.frame(2);
    EXPECT_EQ(piece->parent(), &w.pool->gameObject());
    // The scale is put back to 1; without that, the next user of this piece would get the shrunken
    // one.
    EXPECT_EQ(piece->transform().localScale(), glm::vec3(1));
    // The piece travelled as Stone and is handed out here for Wood, so a pooled piece is not tied
    // to one type.
    EXPECT_EQ(w.pool->GetResourcePrefab("Wood"), piece);  // ready for reuse
}
