/*
 * Checks how the piece pool is filled, how it hands out and takes back pieces, and what it does
 * when it runs dry. A blank waits as a switched-off child of the pool object; taking it moves it
 * under the temporary parent, switches it on and gives it a type, a value and any matching models.
 * Returning it undoes this and puts it at the back of the queue. A frame must pass before the
 * first take, since that frame fills the pool.
 */
#include <gtest/gtest.h>

#include "PickupsWorld.h"
#include "economy/HeldResources.h"
#include "pickups/ResourceFromPoolGetter.h"

using namespace isles;
using namespace isles::test;

TEST(Pool, SetupMakesPoolSizePlusOneSwitchedOffBlanksAllInThePieceRegistry) {
    struct Case {
        int poolSize;
        int blanks;
    };
    // The pool holds its size plus one, so 0 still gives one blank and -1 is the size that gives
    // none.
    for (const Case c : {Case{0, 1}, Case{30, 31}, Case{-1, 0}}) {
        SCOPED_TRACE(c.poolSize);
        PickupsWorld w;
        w.start(c.poolSize);
        GameObject& list = w.pool->gameObject();
        // The two counts are ASSERTs because the loop below indexes both containers up to the same
        // number.
        ASSERT_EQ(list.childCount(), c.blanks);
        ASSERT_EQ(int(w.lists->resourceOperators.size()), c.blanks);  // gathered after the pool was filled
        for (int i = 0; i < c.blanks; ++i) {
            GameObject* blank = list.child(i);
            EXPECT_EQ(blank->name(), "Blank " + std::to_string(i));
            EXPECT_FALSE(blank->activeSelf());
            EXPECT_EQ(blank->transform().position(), glm::vec3(0, -10, 0));
            EXPECT_EQ(blank->getComponent<ResourcePooling>()->ResourcesPoolManager, &list);
            // The registry keeps the order of the pool's children, so index i means the same piece
            // in both.
            EXPECT_EQ(w.lists->resourceOperators[std::size_t(i)], PickupsWorld::op(blank));
            EXPECT_TRUE(PickupsWorld::shownModels(blank).empty());
        }
    }
}

TEST(Pool, TakingDressesThePieceAndReturnedPiecesQueueAtTheBack) {
    PickupsWorld w;
    w.start(1);
    // Two blanks wait here, 0 and 1. Taking 0 and returning it leaves the order 1, 0, so Stone
    // gets 1 and Gold gets 0 again.
    GameObject* first = w.pool->GetResourcePrefab("Wood");
    EXPECT_EQ(first->name(), "Blank 0");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), w.temp);
    EXPECT_EQ(PickupsWorld::shownModels(first), (std::vector<std::string>{"Log", "Bark"}));  // every match
    EXPECT_EQ(PickupsWorld::op(first)->Type, "Wood");
    EXPECT_EQ(PickupsWorld::op(first)->value, 1);  // no multiplier entry
    EXPECT_FALSE(PickupsWorld::op(first)->activated);

    first->getComponent<ResourcePooling>()->BringBackToPool();
    EXPECT_EQ(w.pool->GetResourcePrefab("Stone")->name(), "Blank 1");
    GameObject* again = w.pool->GetResourcePrefab("Gold");  // a type without a model
    EXPECT_EQ(again, first);
    // An unmatched type is still handed out, just without a model; the Log and Bark of the earlier
    // use must be off.
    EXPECT_TRUE(PickupsWorld::shownModels(again).empty());
    EXPECT_EQ(PickupsWorld::op(again)->Type, "Gold");
}

TEST(Pool, PieceValueIsTheMultiplierRoundedHalfToEven) {
    struct Case {
        float multiplier;
        int value;
    };
    // A tie goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; rounding halves
    // upwards would turn 2.5 into 3. A multiplier of 0.4 yields a piece worth 0.
    for (const Case c : {Case{1.0f, 1}, Case{2.5f, 2}, Case{3.5f, 4}, Case{0.4f, 0}}) {
        PickupsWorld w;
        w.start(0);
        w.multipliers->multipliers = {{"Wood", 9}, {"Wood", c.multiplier}};  // the last record wins
        EXPECT_EQ(PickupsWorld::op(w.pool->GetResourcePrefab("Wood"))->value, c.value) << c.multiplier;
    }
}

TEST(Pool, ReturnedPieceIsBlankAgainEvenHalfWayThroughItsShrink) {
    PickupsWorld w;
    w.start(0);
    GameObject* piece = w.pool->GetResourcePrefab("Wood");
    ResourceOperator* op = PickupsWorld::op(piece);
    // Both flags are set by hand so that the reset on return has something to clear.
    op->activated = true;
    op->addedToCollector = true;
    tweensOf(w.scene).scale(piece->transform(), 0.0f, 1.0f);
    // Runs half of the 1 s shrink. The 60 frames after the return are longer than the half second
    // left, so a surviving tween would have time to reach scale 0.
    w.frame(30);
    ASSERT_LT(piece->transform().localScale().x, 0.9f);

    piece->getComponent<ResourcePooling>()->BringBackToPool();
    w.frame(60);  // a tween left running would keep shrinking it
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(piece->parent(), &w.pool->gameObject());
    EXPECT_EQ(op->Type, "");
    EXPECT_EQ(op->value, 0);
    EXPECT_FALSE(op->activated);
    EXPECT_FALSE(op->addedToCollector);
    EXPECT_EQ(piece->transform().localScale(), glm::vec3(1));
    EXPECT_TRUE(PickupsWorld::shownModels(piece).empty());
}

TEST(Pool, GetterWithoutFlyOutPlacesAPieceThatIsCollectableAtOnce) {
    PickupsWorld w;
    w.scene.beginCreation();
    w.build(2);
    GameObject* tree = w.scene.createObject("Tree");
    GameObject* spawnPoint = w.scene.createObject("SpawnPoint", tree);
    spawnPoint->transform().setPosition({4, 1, -2});
    auto* getter = tree->addComponent<ResourceFromPoolGetter>();
    getter->resourceSpawnPoint = spawnPoint;
    w.scene.endCreation();
    w.frame();
    // The test assigns no pool to the getter; it has found one by the end of the first frame.
    EXPECT_EQ(getter->resourcesPoolManager, w.pool);

    getter->GetResourceFromPool("Stone");
    GameObject* piece = w.temp->child(0);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform().position(), glm::vec3(4, 1, -2));
    // No frame runs between the spawn and this check, so activation is part of the call itself.
    EXPECT_TRUE(PickupsWorld::op(piece)->activated);
    EXPECT_EQ(PickupsWorld::op(piece)->Type, "Stone");
}

// The pool never grows: when every blank is out, the piece taken longest ago is recalled. One that a
// collector already claimed is handed over first, so its worth is not lost.
TEST(Pool, ExhaustedPoolRecallsTheOldestPieceAndHandsOverAClaimedOne) {
    PickupsWorld w;
    w.scene.beginCreation();
    // A size of 1 gives two blanks, so a and b empty the pool and the third take has to recall
    // one.
    w.build(1);
    GameObject* worker = w.scene.createObject("Worker");
    auto* held = worker->addComponent<HeldResources>();
    held->resources = {{"Wood", 0, true}};
    w.scene.endCreation();
    w.frame();

    GameObject* a = w.pool->GetResourcePrefab("Wood");
    GameObject* b = w.pool->GetResourcePrefab("Stone");
    PickupsWorld::op(a)->activated = true;
    PickupsWorld::op(a)->CollectThisResource(worker, held);  // in flight into the worker

    GameObject* c = w.pool->GetResourcePrefab("Stone");
    EXPECT_EQ(c, a);
    // The claimed Wood is worth 1 and is credited inside the take, before any frame runs. The
    // piece then loses its claim and goes out again as Stone.
    EXPECT_EQ(held->GetResourceAmount("Wood"), 1);
    EXPECT_EQ(c->parent(), w.temp);
    EXPECT_FALSE(PickupsWorld::op(c)->addedToCollector);
    w.seconds(2);  // the recalled flight does not come back to hand it over twice
    EXPECT_EQ(held->GetResourceAmount("Wood"), 1);
    EXPECT_EQ(c->parent(), w.temp);

    // Since a went out again as c, b is now the piece taken longest ago.
    GameObject* d = w.pool->GetResourcePrefab("Wood");  // b, unclaimed, is simply taken back
    EXPECT_EQ(d, b);
    EXPECT_EQ(PickupsWorld::op(d)->Type, "Wood");
    EXPECT_EQ(w.pool->gameObject().childCount(), 0);
}

// With no blanks there is also nothing out to recall, so the take returns null, and the getter has
// to accept that without placing anything.
TEST(Pool, APoolWithoutBlanksAnswersNothingAndTheGetterSpawnsNothing) {
    PickupsWorld w;
    w.scene.beginCreation();
    w.build(-1);
    auto* getter = w.scene.createObject("Rock")->addComponent<ResourceFromPoolGetter>();
    w.scene.endCreation();
    w.frame();
    EXPECT_EQ(w.pool->GetResourcePrefab("Wood"), nullptr);
    getter->GetResourceFromPool("Wood");
    EXPECT_EQ(w.temp->childCount(), 0);
}
