/*
 * Checks what happens to a pooled piece between leaving the pool and going back: the hop out of a
 * spawner, the flight into a collector, and the removal of a timed object. Two fixtures extend
 * PickupsWorld: one wires a spawner that makes pieces hop, the other adds a player, a worker and
 * the feedback objects. Both build inside one creation batch and then run a frame, because that
 * first frame fills the pool and an earlier take would find no blanks. The tests step frames of
 * 1/60 s and compare the state just before and just after an expected moment.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PickupsWorld.h"
#include "pickups/ResourceFromPoolGetter.h"
#include "pickups/ResourceInitialMoveAndActivation.h"
#include "pickups/ResourceMaxLifetime.h"
#include "pickups/ResourceMoveToPosition.h"

using namespace isles;
using namespace isles::test;

namespace {

// Takes x and z only, so the length of the hop can be checked apart from its rise.
float horizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

struct FlyOutWorld : PickupsWorld {
    ResourceFromPoolGetter* getter = nullptr;
    const glm::vec3 spawnAt{2, 1, 3};

    // The getter joins the same batch as the pool, and the closing frame fills the pool with 3 + 1
    // blanks, so a test can spawn at once.
    FlyOutWorld() {
        scene.beginCreation();
        build(3);
        GameObject* tree = scene.createObject("Tree");
        GameObject* spawnPoint = scene.createObject("SpawnPoint", tree);
        spawnPoint->transform().setPosition(spawnAt);
        getter = tree->addComponent<ResourceFromPoolGetter>();
        getter->resourceSpawnPoint = spawnPoint;
        // Chooses the hop; with the flag left unset, a spawned piece is placed and collectable at
        // once.
        getter->moveResourceAfterSpawn = true;
        scene.endCreation();
        frame();
    }
};

} // namespace

// The direction of the hop is random, so its length, height and timing are checked instead of a
// fixed landing point.
TEST(Lifecycle, FlyOutHopsOneAndAHalfOutAtTheSameHeightAndIsCollectableOnLandingAfterOneSecond) {
    FlyOutWorld w;
    w.getter->GetResourceFromPool("Wood");
    GameObject* piece = w.temp->child(0);
    ResourceOperator* op = PickupsWorld::op(piece);
    const float spawnedAt = w.scene.time().time;
    EXPECT_EQ(piece->transform().position(), w.spawnAt);

    float highest = piece->transform().position().y;
    // Stops 0.1 ms short of 1 s, so rounding in the summed frame times cannot run the in-air check
    // on a piece that has just landed.
    while (w.scene.time().time < spawnedAt + 1.0f - 1e-4f) {
        EXPECT_FALSE(op->activated) << w.scene.time().time;  // never collectable in the air
        w.frame();
        highest = std::max(highest, piece->transform().position().y);
    }
    if (!op->activated) w.frame();  // the frame that reaches 1 s exactly, within float rounding
    EXPECT_TRUE(op->activated);
    // Allows one and a half frames, 0.025 s, since landing is only seen at a frame boundary and
    // rounding can cost one more frame.
    EXPECT_NEAR(w.scene.time().time - spawnedAt, 1.0f, 1.5f / 60);

    const glm::vec3 landed = piece->transform().position();
    EXPECT_NEAR(horizontalDistance(landed, w.spawnAt), 1.5f, 1e-4f);
    EXPECT_NEAR(landed.y, w.spawnAt.y, 1e-5f);
    // The fall starts in the frame the rise ends, so the apex itself is passed within a frame.
    EXPECT_NEAR(highest, w.spawnAt.y + 1.5f, 0.01f);
    auto* hop = piece->getComponent<ResourceInitialMoveAndActivation>();
    EXPECT_NEAR(glm::length(hop->DestinatedPosition - landed), 0.0f, 1e-5f);
}

// Activation at the end of the hop depends on the spawner staying active: switched off at 0.5 s,
// it leaves the piece uncollectable even at 2 s, a full second after the normal landing.
TEST(Lifecycle, FlyOutEndsWithoutActivationWhenTheSpawnerIsSwitchedOffInFlight) {
    FlyOutWorld w;
    w.getter->GetResourceFromPool("Wood");
    ResourceOperator* op = PickupsWorld::op(w.temp->child(0));
    w.seconds(0.5f);
    w.getter->gameObject().setActive(false);
    w.seconds(1.5f);
    EXPECT_FALSE(op->activated);
}

// The same arc as a fly-out whose two random integers are both 0.
TEST(Lifecycle, ArcToItsOwnStartGoesStraightUpAndBackDown) {
    PickupsWorld w;
    w.start(0);
    GameObject* piece = w.pool->GetResourcePrefab("Stone");
    piece->transform().setPosition({1, 2, 3});
    auto* mover = piece->getComponent<ResourceMoveToPosition>();
    // The halfway point is set before any frame passes: the midpoint of two equal positions,
    // raised by 1.5, so y is 2 + 1.5 = 3.5.
    mover->startSequence(mover->MoveToPosition({1, 2, 3}, 1.0f, 1.5f, false));
    EXPECT_EQ(mover->HalfwayPosition, glm::vec3(1, 3.5f, 3));
    float highest = 0;
    // 70 frames are about 1.17 s, so the loop covers the 1 s arc and some frames of rest, in which
    // the piece must not drift.
    for (int i = 0; i < 70; ++i) {
        w.frame();
        const glm::vec3 p = piece->transform().position();
        EXPECT_NEAR(p.x, 1, 1e-6f);
        EXPECT_NEAR(p.z, 3, 1e-6f);
        highest = std::max(highest, p.y);
    }
    EXPECT_NEAR(highest, 3.5f, 0.01f);
    EXPECT_NEAR(piece->transform().position().y, 2, 1e-5f);
    EXPECT_EQ(piece->parent(), w.temp);  // not returned: only transfers go back at the end
}

namespace {

// The two characters start 20 units apart and differ in the player flag, which decides whether a
// collection also brings sound, caption, experience and saving.
struct CollectWorld : PickupsWorld {
    HeldResources* player = nullptr;
    HeldResources* worker = nullptr;

    CollectWorld() {
        scene.beginCreation();
        build(3);
        feedback();
        player = character("Player", true, {0, 0, 0});
        worker = character("Worker", false, {20, 0, 0});
        scene.endCreation();
        frame();
        // Must be set before a piece is taken, because the value is worked out as the piece leaves
        // the pool.
        multipliers->multipliers = {{"Wood", 3}};
    }

    // A Wood piece worth 3, lying `offset` away from the character.
    ResourceOperator* pieceNear(HeldResources* who, glm::vec3 offset) {
        GameObject* piece = pool->GetResourcePrefab("Wood");
        piece->transform().setPosition(who->transform().position() + offset);
        ResourceOperator* op = PickupsWorld::op(piece);
        // No hop runs here, so the flag that landing would set is set by hand.
        op->activated = true;
        return op;
    }
};

} // namespace

TEST(Lifecycle, PlayerCollectionBumpsAtAThirdOfTheFlightThenAddsSavesCaptionsAndReturnsThePiece) {
    CollectWorld w;
    ResourceOperator* op = w.pieceNear(w.player, {2, 0, 0});  // 2 units at 0.5 s per unit: 1 s
    op->CollectThisResource(&w.player->gameObject(), w.player);
    EXPECT_TRUE(op->addedToCollector);
    EXPECT_EQ(op->gameObject().parent(), &w.player->gameObject());
    // Halfway between the piece at x = 2 and the player at x = 0, lifted by 0.5.
    EXPECT_EQ(op->captionSpawnPos, glm::vec3(1, 0.5f, 0));

    // Twenty frames end right at a third of the 1 s flight and two more step past it, which pins
    // the sound between them. The steps add up to 58 frames while still in flight and 62 after the
    // handover.
    w.frame(20);  // 0.33 s
    EXPECT_EQ(w.bump->playCount(), 0);
    w.frame(2);  // 0.37 s
    EXPECT_EQ(w.bump->playCount(), 1);
    w.frame(36);  // 0.97 s: still in flight, shrinking
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 0);
    EXPECT_LT(op->transform().localScale().x, 0.1f);

    w.frame(4);
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 3);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(w.prefs.getInt("Resource_Wood", -1), 3);
    EXPECT_EQ(w.shownCaptions(), (std::vector<std::string>{"+3"}));
    EXPECT_FLOAT_EQ(w.level->playerXP, 1);  // one step per piece, not per unit
    EXPECT_EQ(w.bump->playCount(), 1);
    EXPECT_EQ(op->gameObject().parent(), &w.pool->gameObject());
    EXPECT_EQ(op->Type, "");
}

TEST(Lifecycle, WorkerCollectionOnlyChangesItsInventory) {
    CollectWorld w;
    ResourceOperator* op = w.pieceNear(w.worker, {0, 0, 2});
    op->CollectThisResource(&w.worker->gameObject(), w.worker);
    // The 2 unit flight takes 1 s, so 1.2 s leaves time for the handover.
    w.seconds(1.2f);
    EXPECT_EQ(w.worker->GetResourceAmount("Wood"), 3);
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 0);
    EXPECT_TRUE(w.shownCaptions().empty());
    EXPECT_FLOAT_EQ(w.level->playerXP, 0);
    EXPECT_EQ(w.bump->playCount(), 0);
    EXPECT_EQ(w.prefs.getInt("Resource_Wood", -1), -1);
}

// Zero distance gives a flight of 0 s, which has to finish within the first frame.
TEST(Lifecycle, PieceAtTheCollectorsCentreIsHandedOverInTheSameFrame) {
    CollectWorld w;
    ResourceOperator* op = w.pieceNear(w.player, {0, 0, 0});
    op->CollectThisResource(&w.player->gameObject(), w.player);
    w.frame();
    EXPECT_EQ(w.player->GetResourceAmount("Wood"), 3);
    EXPECT_FALSE(op->gameObject().activeSelf());
}

TEST(Lifecycle, PieceFollowsACollectorThatWalksOnAndAnUnheldTypeIsConsumed) {
    CollectWorld w;
    GameObject* piece = w.pool->GetResourcePrefab("Gold");  // the worker holds no Gold
    piece->transform().setPosition({24, 0, 0});              // 4 units: a 2 s flight
    PickupsWorld::op(piece)->CollectThisResource(&w.worker->gameObject(), w.worker);
    w.seconds(1);
    // Moving the target half-way shows that the flight aims at the collector's current place: at
    // 1.9 s of 2 s the piece must be within 0.5 of it, while a fixed goal would leave it about 10
    // units off.
    w.worker->gameObject().transform().setPosition({20, 0, 10});
    w.seconds(0.9f);
    EXPECT_LT(glm::length(piece->transform().position() - glm::vec3(20, 0, 10)), 0.5f);
    w.seconds(0.2f);
    EXPECT_EQ(piece->parent(), &w.pool->gameObject());
    EXPECT_EQ(w.worker->GetResourceAmount("Gold"), 0);
}

TEST(Lifecycle, MaxLifetimeRemovesItsObjectAfterItsSeconds) {
    PickupsWorld w;
    GameObject* o = w.scene.createObject("Chip");
    o->addComponent<ResourceMaxLifetime>()->maxLifetime = 2;
    w.seconds(1.9f);
    EXPECT_TRUE(o->alive());
    w.seconds(0.2f);
    // The old pointer is still read here, so the object's memory has to outlive its removal from
    // the scene.
    EXPECT_FALSE(o->alive());
}
