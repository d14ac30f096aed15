/*
 * Runs a worker frame by frame in a small world built in code and checks how it picks a deposit,
 * when it turns to the storage and how it walks. A test builds a Yard, lets time pass, changes a
 * deposit, the load or the storage by hand, then reads the worker's state and the target given to
 * MoveWorker. A new choice of deposit shows after one frame but the target follows only after a
 * pause, so several checks sit just before and just after it. All but the last test keep
 * MoveWorker switched off, which leaves the worker standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "../economy/ExchangerWorld.h"
#include "gathering/DepositOperator.h"
#include "platform/animator/Animator.h"
#include "platform/scenephysics/Rigidbody.h"
#include "player/MovePlayer.h"
#include "player/PlayerAnimations.h"
#include "workers/MoveWorker.h"
#include "workers/WorkerOperator.h"

using namespace isles;
using namespace isles::test;

namespace {

// Given to the worker as its wait between actions, so the waits in the tests follow it: 30 frames
// at 60 a second.
constexpr float kPause = 0.5f;

// The tests fill this by position, so the order of the fields matters: {"Stump", {1, 0, 0},
// "Wood", 0} is a depleted tree, and a fifth value of false puts a tree on the switched-off
// island.
struct Tree {
    const char* name;
    glm::vec3 at;
    const char* Type = "Wood";
    int hp = 3;
    bool onOpenIsland = true;
};

// The player's movement tuning; a wood worker at the origin with a backpack of 20, a storage at (0, 0, -10) holding up to 30
// Wood with its drop-off spot there, and the deposits of `trees` in that scene order on an open
// island (or a switched-off one). The worker stays where it is unless `walking` is set.
struct Yard : ExchangerWorld {
    Character worker;
    WorkerOperator* mind = nullptr;
    MoveWorker* legs = nullptr;
    MovePlayer* mover = nullptr;
    GameObject* marker = nullptr;
    GameObject* indicator = nullptr;
    Point storage;
    std::vector<DepositOperator*> deposits;

    explicit Yard(std::vector<Tree> trees, bool walking = false, std::vector<Entry> load = {{"Wood", 0}}) {
        begin();
        GameObject* open = scene.createObject("OpenIsland");
        GameObject* closed = scene.createObject("ClosedIsland");
        closed->setActive(false);
        for (const Tree& t : trees) {
            GameObject* o = scene.createObject(t.name, t.onOpenIsland ? open : closed);
            o->transform().setPosition(t.at);
            auto* d = o->addComponent<DepositOperator>();
            d->Type = t.Type;
            d->depositHP = t.hp;
            deposits.push_back(d);
        }

        storage = point("Storage", {{"Wood", 0}}, true, false, {0, 0, -10});
        storage.required->capacity = 30;
        storage.detector->resourcesDetectionRadius = 1.5f;

        // Added after the caller's entries and with false for weighing, so a test can hand out
        // coins that do not count as load.
        load.push_back({"Currency", 0, false});
        worker = character("Worker", false, load);
        GameObject* body = worker.body();
        auto* rb = body->addComponent<Rigidbody>();
        // Yard builds no ground, so gravity would pull the body down and away from its targets.
        rb->useGravity = false;
        rb->linearDamping = 6;
        rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
        auto* animator = body->addComponent<Animator>();
        animator->states = {{"Idle", 1, true, {}, "breathe"}, {"Walking", 1, true, {}, "walk"}};
        auto* animations = body->addComponent<PlayerAnimations>();
        animations->_animator = animator;
        // Kept outside the body, since a child would move along with the worker instead of staying
        // on the target.
        marker = scene.createObject("WorkerLookDirection");
        mover = body->addComponent<MovePlayer>();
        mover->lookDirection = marker;
        mover->rotationSpeed = 8;
        mover->rigidbody = rb;
        mover->moveAcceleration = 30;
        mover->maxMoveSpeed = 5;
        mover->playerAnimations = animations;
        mover->isPlayerCheck = body->getComponent<IsPlayerCheck>();
        legs = body->addComponent<MoveWorker>();
        legs->movePlayer = mover;
        legs->playerLookDirection = marker;
        // When this is off, WorkerOperator still writes targets but the worker does not walk
        // towards them.
        legs->setEnabled(walking);
        indicator = scene.createObject("StorageIsFull", body);
        indicator->setActive(false);
        mind = body->addComponent<WorkerOperator>();
        mind->Type = "Wood";
        mind->resourceExchangerDetector = storage.detector;
        mind->requiredResources = storage.required;
        mind->moveWorker = legs;
        mind->backpackOperator = worker.backpack;
        mind->waitBetweenActionsTime = kPause;
        mind->storageIsFullFeedback = indicator;
        end();
        lists->depositOperators = scene.findAll<DepositOperator>(true);
    }

    DepositOperator* chosen() const { return mind->selectedDepositOperator; }
    glm::vec3 target() const { return legs->destinatedPosition; }
    glm::vec3 at() const { return worker.body()->transform().position(); }
    int load() const { return worker.backpack->load(); }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
};

// One unit short of the deposit, on the line from where the worker stood.
glm::vec3 shortOf(glm::vec3 deposit, glm::vec3 from) { return deposit - glm::normalize(deposit - from); }

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what) {
    EXPECT_LE(glm::distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                              << ", " << b.y << ", " << b.z << ")";
}

} // namespace

TEST(WorkerOperator, ChoosesTheNearestLiveDepositOfItsTypeAndKeepsTheEarlierOfEqualOnes) {
    // A fresh Yard for each case keeps one choice from affecting the next. In the height case the
    // hill is sqrt(25 + 4) = 5.4 away and loses to the plain at 4; measured on the ground alone it
    // would win with 2.
    struct Case {
        const char* what;
        std::vector<Tree> trees;
        const char* chosen;
    } cases[] = {
        {"equal distances: the first in scene order", {{"East", {3, 0, 0}}, {"West", {-3, 0, 0}}}, "East"},
        {"equal distances, the other order", {{"West", {-3, 0, 0}}, {"East", {3, 0, 0}}}, "West"},
        {"a strictly nearer one replaces", {{"Far", {0, 0, 8}}, {"Near", {0, 0, 4}}}, "Near"},
        {"another type is ignored", {{"Rock", {1, 0, 0}, "Stone"}, {"Tree", {6, 0, 0}}}, "Tree"},
        {"a depleted one is ignored", {{"Stump", {1, 0, 0}, "Wood", 0}, {"Tree", {6, 0, 0}}}, "Tree"},
        {"a switched-off island is not searched", {{"Closed", {1, 0, 0}, "Wood", 3, false}, {"Open", {6, 0, 0}}}, "Open"},
        {"height counts", {{"Hill", {0, 5, 2}}, {"Plain", {0, 0, 4}}}, "Plain"},
    };
    for (const Case& c : cases) {
        Yard y(c.trees);
        y.frame();
        ASSERT_NE(y.chosen(), nullptr) << c.what;
        EXPECT_EQ(y.chosen()->gameObject().name(), c.chosen) << c.what;
        EXPECT_EQ(y.mind->workerMode, "Gather") << c.what;
        expectNear(y.target(), y.at(), 1e-4f, "before the pause the worker stays where it is");

        // This makes 33 frames, just past the 30 of the pause. For a tree at (3, 0, 0) the target
        // is then (2, 0, 0), one unit short as seen from the origin.
        y.seconds(kPause + 0.05f);
        expectNear(y.target(), shortOf(y.chosen()->transform().position(), y.at()), 1e-4f, c.what);
    }
}

TEST(WorkerOperator, ChoosesAgainWhenThePlayerEmptiesItsDepositFirstOrWaitsForOneToRegrow) {
    Yard y({{"Near", {0, 0, 4}}, {"Far", {0, 0, -8}}});
    y.seconds(kPause + 0.05f);
    ASSERT_EQ(y.chosen(), y.deposits[0]);

    y.deposits[0]->depositHP = 0;  // the player chopped it down before the worker arrived
    // The new choice is made in the next frame, but the target stays at (0, 0, 3) until the pause
    // is over and only then becomes (0, 0, -7).
    y.frame();
    EXPECT_EQ(y.chosen(), y.deposits[1]);
    expectNear(y.target(), shortOf({0, 0, 4}, y.at()), 1e-4f, "the old target stands during the pause");
    y.seconds(kPause + 0.05f);
    expectNear(y.target(), shortOf({0, 0, -8}, y.at()), 1e-4f, "then it turns to the new one");

    y.deposits[1]->depositHP = 0;  // nothing left: the last target stays and the search goes on
    y.seconds(1);
    EXPECT_EQ(y.chosen(), nullptr);
    expectNear(y.target(), shortOf({0, 0, -8}, y.at()), 1e-4f, "no live deposit");
    y.deposits[0]->depositHP = 3;  // regrown
    y.frame();
    EXPECT_EQ(y.chosen(), y.deposits[0]);
}

TEST(WorkerOperator, AFullBackpackKeepsTheTargetForThePauseThenHeadsForTheDropOff) {
    Yard y({{"Tree", {0, 0, 4}}});
    y.seconds(1);
    const glm::vec3 atTree = y.target();

    y.worker.held->AddResource("Wood", 19);
    y.frame();
    EXPECT_EQ(y.mind->workerMode, "Gather");  // 19 of 20: not full
    y.worker.held->AddResource("Wood", 1);
    // 24 frames are still inside the pause of 30; the 0.15 seconds further down add 9 and pass it.
    y.seconds(kPause - 0.1f);
    EXPECT_EQ(y.mind->workerMode, "Gather");
    expectNear(y.target(), atTree, 1e-4f, "during the pause");
    y.seconds(0.15f);
    EXPECT_EQ(y.mind->workerMode, "Full");
    expectNear(y.target(), {0, 0, -10}, 1e-4f, "the drop-off spot");

    // Full for a moment only: the pending decisions see a backpack with room and do nothing.
    Yard z({{"Tree", {0, 0, 4}}});
    z.seconds(1);
    z.worker.held->AddResource("Wood", 20);
    // The unit is taken away 0.2 seconds into the pause of 0.5, so the worker has room again when
    // the wait ends.
    z.seconds(0.2f);
    z.worker.held->AddResource("Wood", -1);
    z.seconds(kPause + 0.1f);
    EXPECT_EQ(z.mind->workerMode, "Gather");
    expectNear(z.target(), atTree, 1e-4f, "still heading for the tree");
}

TEST(WorkerOperator, AtAFullStorageItWaitsWithItsIndicatorAndUnloadsOnceThereIsRoom) {
    Yard y({{"Tree", {0, 0, 4}}}, false, {{"Wood", 20}});
    y.storage.required->resources[0].amount = 30;  // no room
    y.worker.body()->transform().setPosition({0, 0, -10});  // standing at the drop-off spot
    y.seconds(kPause + 0.1f);
    ASSERT_EQ(y.mind->workerMode, "Full");
    EXPECT_TRUE(y.indicator->activeSelf());
    y.seconds(2);
    EXPECT_EQ(y.load(), 20);  // it keeps its load while it waits
    EXPECT_EQ(y.mind->workerMode, "Full");

    // With 5 stored and a capacity of 30 there is room for 25, so the whole load of 20 fits and
    // the storage ends at 5 + 20 = 25.
    y.storage.required->resources[0].amount = 5;  // the player took 25
    y.frame();
    EXPECT_FALSE(y.indicator->activeSelf());
    y.seconds(3);
    EXPECT_EQ(y.load(), 0);
    EXPECT_EQ(y.storage.amount(0), 25);
    EXPECT_EQ(y.mind->workerMode, "Gather");
    EXPECT_EQ(y.chosen(), y.deposits[0]);
    EXPECT_FALSE(y.indicator->activeSelf());
}

TEST(WorkerOperator, OnlyWeighingUnitsCountSoCoinsAloneAreAnEmptyBackpack) {
    Yard y({{"Tree", {0, 0, 4}}});
    // Set by hand to put the worker in the unloading state with nothing to unload. The 7 coins
    // leave the load at 0, and one frame turns it back to gathering without the pause.
    y.mind->workerMode = "Full";
    y.worker.held->AddResource("Currency", 7);
    y.frame();
    EXPECT_EQ(y.mind->workerMode, "Gather");
    EXPECT_EQ(y.chosen(), y.deposits[0]);
}

TEST(MoveWorker, WalksTheBodyToItsTargetAndComesToRestThereUntilMovedOnOrPushedAway) {
    Yard y({{"Tree", {3, 0, 6}}}, true);
    y.seconds(kPause - 0.1f);
    expectNear(y.at(), {0, 0, 0}, 1e-3f, "it waits out the pause where it stands");

    // Arriving at speed it coasts past the 0.3 circle, then rests: it does not circle its target.
    const glm::vec3 goal = shortOf({3, 0, 6}, {0, 0, 0});
    // The goal is about (2.55, 0, 5.11), 5.7 units away. At no more than 5 units a second the way
    // takes over a second, so 4 seconds leave time to arrive and settle.
    y.seconds(4);
    expectNear(y.at(), goal, 0.8f, "arrived");
    expectNear(y.marker->transform().position(), goal, 1e-4f, "the marker sits on the target");
    // Comparing with the position 3 seconds later catches a slow drift that the wide 0.8 tolerance
    // would let through.
    const glm::vec3 rest = y.at();
    y.seconds(3);
    EXPECT_FALSE(y.mover->isMoving);
    expectNear(y.at(), rest, 1e-3f, "at rest");

    y.worker.body()->transform().setPosition(goal + glm::vec3(3, 0, 0));  // shoved aside
    y.seconds(4);
    expectNear(y.at(), goal, 0.8f, "back at its target");

    // Written straight to MoveWorker, past the operator. It stands for the whole 5 seconds because
    // the tree is still the chosen deposit and the operator has no new decision to make.
    y.legs->destinatedPosition = {-4, 0, -4};  // a new decision
    y.seconds(5);
    expectNear(y.at(), {-4, 0, -4}, 0.8f, "at the new target");
    EXPECT_FALSE(y.mover->isMoving);
}
