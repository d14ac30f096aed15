/*
 * Exercises the animals and growers that hand out pooled pieces. When the player enters an
 * animal's trigger, a ready spawner moves its spawn point to the animal, puts out the pieces and
 * starts refilling, while a refilling one yields nothing and the animal picks a waypoint anew.
 * Between touches AnimalMove wanders on its own timer, and since all of this happens as frames
 * pass, the tests steer by placing bodies and letting time run. Growers put out one piece at the
 * start and, on their own, another once that one is taken and the time has passed; wheat stalks
 * only sway.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "GatheringWorld.h"
#include "gathering/AnimalMove.h"
#include "gathering/AnimalOperator.h"
#include "gathering/AnimalResourceSpawner.h"
#include "gathering/ResourceGrower.h"
#include "gathering/SingleWheatOperator.h"
#include "platform/log/Log.h"
#include "platform/scene/Operations.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/scenephysics/SphereCollider.h"

using namespace isles;
using namespace isles::test;

namespace {

struct Animal {
    GameObject* body = nullptr;
    AnimalMove* move = nullptr;
    AnimalOperator* op = nullptr;
    AnimalResourceSpawner* spawner = nullptr;
    AudioSource* happy = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* spawnPoint = nullptr;
    std::vector<GameObject*> waypoints;
};

// A sheep giving Wool on the start island, with waypoints A, B, C around it; characters walk into
// its trigger by being moved there.
struct AnimalWorld : GatheringWorld {
    Animal sheep;
    DepositRegenerationProgression* refill = nullptr;

    AnimalWorld() {
        scene.beginCreation();
        base();
        sheep = animal({0, 0, 0});
        scene.endCreation();
        frame();
    }

    Animal animal(glm::vec3 at) {
        Animal a;
        a.body = scene.createObject("Sheep", island);
        a.body->transform().setPosition(at);
        a.rigidbody = a.body->addComponent<Rigidbody>();
        // Without gravity the body keeps its height, and with frozen axes contacts cannot turn it;
        // it faces its goal through AnimalMove instead.
        a.rigidbody->useGravity = false;
        a.rigidbody->freezeRotationX = a.rigidbody->freezeRotationY = a.rigidbody->freezeRotationZ = true;
        auto* trigger = a.body->addComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1;
        auto* animator = a.body->addComponent<Animator>();
        animator->states = {{"Idle", 1, true, {}, "breathe"}, {"Walking", 1, true, {}, "walk"}};
        auto* animations = a.body->addComponent<PlayerAnimations>();
        animations->_animator = animator;

        GameObject* paths = scene.createObject("Waypoints");
        // Child order matters: the random choice leaves out the last child, here C, while A and B
        // lie 6 units to either side.
        for (auto [name, x] : {std::pair{"A", -6.0f}, {"B", 6.0f}, {"C", 30.0f}}) {
            GameObject* w = scene.createObject(name, paths);
            w->transform().setPosition({x, 0, 0});
            a.waypoints.push_back(w);
        }
        a.move = a.body->addComponent<AnimalMove>();
        a.move->Waypoints = paths;
        a.move->moveAcceleration = 20;
        a.move->maxMoveSpeed = 2;
        a.move->rotationSpeed = 20;
        a.move->rigidbody = a.rigidbody;
        a.move->selectNewWaypointMinTime = 4;
        a.move->selectNewWaypointMaxTime = 6;
        a.move->playerAnimations = animations;

        a.happy = scene.createObject("Happy", a.body)->addComponent<AudioSource>();
        a.happy->setClip(std::make_shared<const AudioClip>("Baa", std::vector<float>(2, 0.0f)));
        a.op = a.body->addComponent<AnimalOperator>();
        a.op->Type = "Wood";
        a.op->animalMove = a.move;
        a.op->animalPositiveReactionSound = a.happy;

        a.spawnPoint = scene.createObject("SpawnPoint");
        // Starts far from the animal, so pieces found at the animal show that the point was moved;
        // its height of 0.5 is kept by the move.
        a.spawnPoint->transform().setPosition({50, 0.5f, 50});
        auto* getter = a.body->addComponent<ResourceFromPoolGetter>();
        getter->resourceSpawnPoint = a.spawnPoint;
        getter->moveResourceAfterSpawn = true;
        a.spawner = a.body->addComponent<AnimalResourceSpawner>();
        // Each successful touch puts out 3 pieces, and then 5 s pass before the next one can.
        a.spawner->regenerationTime = 5;
        a.spawner->resourceSpawnMultiplication = 3;
        a.spawner->animalResourceSpawnPoint = a.spawnPoint;
        a.spawner->animalOperator = a.op;
        a.spawner->resourcesSpawner = getter;

        GameObject* hud = scene.createObject("DepositsRegenerationProgress");
        objectsManager->DepositsRegenerationProgress = hud;
        refill = a.body->addComponent<DepositRegenerationProgression>();
        std::vector<std::string> errors;
        refill->DepositRegenerationProgressionPrefab = dynamic_cast<Prefab*>(uiAssets.load("prefabs/Refill.json", errors));
        a.spawner->depositRegenerationProgression = refill;
        return a;
    }

    // A character walking into the animal: far away first, then on top of it.
    GameObject* walkIn(bool isPlayer) {
        // The body is created 40 units away and gets two frames there before it is moved, so that
        // the trigger sees it arrive and not start inside.
        scene.beginCreation();
        HeldResources* held = character(isPlayer ? "Player" : "Worker", isPlayer, {0, 0, 40});
        GameObject* body = &held->gameObject();
        body->setTag("Character");
        body->addComponent<CapsuleCollider>();
        auto* rb = body->addComponent<Rigidbody>();
        rb->useGravity = false;
        rb->isKinematic = true;
        scene.endCreation();
        frame(2);
        body->transform().setPosition(sheep.body->transform().position());
        frame(2);
        return body;
    }
    // Leaving first is what makes the return count as a new entry. The animal's position is read
    // only on the way back, as it may have wandered in the meantime.
    void leaveAndReturn(GameObject* character) {
        character->transform().setPosition({0, 0, 40});
        frame(2);
        character->transform().setPosition(sheep.body->transform().position());
        frame(2);
    }
    float fill() const { return refill->progressionImage->fillAmount; }
};

} // namespace

TEST(Animals, ThePlayerWalkingInGetsThePiecesAtTheAnimalAndARefillAWorkerGetsNothing) {
    AnimalWorld w;
    w.sheep.move->moveAcceleration = 0;  // it stands still here
    LogCapture log;
    w.walkIn(false);
    EXPECT_TRUE(w.piecesOut().empty());
    EXPECT_EQ(w.sheep.happy->playCount(), 0);
    EXPECT_FALSE(log.contains("Animal"));

    // Takes the animal off the origin, where the worker still stands; x and z both differ from
    // zero, so the spawn point check below covers both axes.
    w.sheep.body->transform().setPosition({1, 0, 2});
    GameObject* player = w.walkIn(true);
    ASSERT_EQ(w.piecesOut().size(), 3u);  // resourceSpawnMultiplication 3
    for (GameObject* piece : w.piecesOut()) EXPECT_EQ(PickupsWorld::op(piece)->Type, "Wood");
    // The spawn point moved under the animal, at its own height.
    const glm::vec3 animalAt = w.sheep.body->transform().position();
    EXPECT_EQ(w.sheep.spawnPoint->transform().position(), glm::vec3(animalAt.x, 0.5f, animalAt.z));
    EXPECT_EQ(w.sheep.happy->playCount(), 1);
    EXPECT_TRUE(log.contains("Animal POSITIVE reaction "));
    EXPECT_TRUE(w.sheep.spawner->depositExhaustionDetected);
    EXPECT_LT(w.fill(), 0.05f);

    // Touched again while refilling: nothing, and it turns to a fresh waypoint with a fresh timer.
    w.seconds(2);
    const float timerBefore = w.sheep.move->selectNewWaypointTime;
    w.leaveAndReturn(player);
    EXPECT_EQ(w.piecesOut().size(), 3u);
    EXPECT_EQ(w.sheep.happy->playCount(), 1);
    EXPECT_TRUE(log.contains("Animal NEGATIVE reaction "));
    EXPECT_NE(w.sheep.move->selectNewWaypointTime, timerBefore);
    // The new timer lies at least 4 s after the touch, and the 0.1 allows for the frames that ran
    // since.
    EXPECT_GE(w.sheep.move->selectNewWaypointTime, w.scene.time().time + 4 - 0.1f);

    // Refilled after exactly its time: the next touch gives again.
    w.seconds(3.2f);
    // 2 s and 3.2 s make just over the 5 s counted from the first touch. The refused touch in
    // between must not restart the refill, otherwise 3.2 s would fall short.
    EXPECT_FALSE(w.sheep.spawner->depositExhaustionDetected);
    EXPECT_FLOAT_EQ(w.fill(), 1);
    w.leaveAndReturn(player);
    EXPECT_EQ(w.piecesOut().size(), 6u);
    EXPECT_EQ(w.sheep.happy->playCount(), 2);
}

TEST(Animals, SwitchingTheSpawnerOffAndOnMakesItReadyAtOnce) {
    AnimalWorld w;
    GameObject* player = w.walkIn(true);
    ASSERT_TRUE(w.sheep.spawner->depositExhaustionDetected);
    // Switching off and on drops the running refill, so the second touch gives 3 more pieces
    // without the 5 s wait, 6 in all.
    w.sheep.spawner->setEnabled(false);
    w.sheep.spawner->setEnabled(true);
    EXPECT_FALSE(w.sheep.spawner->depositExhaustionDetected);
    w.leaveAndReturn(player);
    EXPECT_EQ(w.piecesOut().size(), 6u);
}

TEST(Animals, WanderingNeverPicksTheLastWaypointAndRetargetsOnItsTimerArrivedOrNot) {
    AnimalWorld w;
    std::set<std::string> chosen;
    for (int i = 0; i < 200; ++i) {
        w.sheep.move->ChooseWaypoint();
        chosen.insert(w.sheep.move->selectedWaypoint->name());
        EXPECT_GE(w.sheep.move->selectNewWaypointTime, w.scene.time().time + 4);
        EXPECT_LE(w.sheep.move->selectNewWaypointTime, w.scene.time().time + 6);
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"A", "B"}));

    // A single waypoint is always taken.
    GameObject* only = w.scene.createObject("Only");
    w.scene.createObject("Solo", only);
    w.sheep.move->Waypoints = only;
    w.sheep.move->ChooseWaypoint();
    EXPECT_EQ(w.sheep.move->selectedWaypoint->name(), "Solo");

    // A goal far away that it never reaches: at the timer it takes another one anyway.
    w.sheep.move->Waypoints = w.sheep.waypoints[0]->parent();
    // C is 30 units away and the speed limit is 2, so it cannot be reached in the 1.1 s of this
    // part; only the timer can change the goal. As C is the last child, the new draw cannot pick
    // it again, which makes the final check certain.
    w.sheep.move->selectedWaypoint = w.sheep.waypoints[2];  // C, 30 units off
    w.sheep.move->selectNewWaypointTime = w.scene.time().time + 1;
    w.seconds(0.5f);
    EXPECT_EQ(w.sheep.move->selectedWaypoint, w.sheep.waypoints[2]);
    EXPECT_EQ(w.sheep.move->playerAnimations->_currentAnimation, "Walking");
    EXPECT_LE(glm::length(w.sheep.rigidbody->velocity()), 2.0f + 1e-4f);  // held at maxMoveSpeed
    w.seconds(0.6f);
    EXPECT_NE(w.sheep.move->selectedWaypoint, w.sheep.waypoints[2]);
}

TEST(Animals, WithinReachOfItsWaypointItIdlesAndStopsPushing) {
    AnimalWorld w;
    // A timer far in the future keeps the goal at B for the whole test.
    w.sheep.move->selectNewWaypointTime = 1000;
    w.sheep.move->selectedWaypoint = w.sheep.waypoints[1];  // B at x = 6
    // Damping brings the animal to rest once it stops pushing. 6 units at no more than 2 a second
    // take at least 3 s, so 8 s leave room to arrive and slow down.
    w.sheep.rigidbody->setLinearDamping(10);
    w.seconds(8);
    const float x = w.sheep.body->transform().position().x;
    EXPECT_NEAR(x, 6, 0.6f);
    EXPECT_EQ(w.sheep.move->playerAnimations->_currentAnimation, "Idle");
    EXPECT_NEAR(glm::dot(w.sheep.body->transform().forward(), glm::vec3(1, 0, 0)), 1, 1e-3f);  // faced it
    w.seconds(2);
    EXPECT_NEAR(glm::length(w.sheep.rigidbody->velocity()), 0, 0.05f);  // coasted to a stop
}

TEST(Growers, AGrowerGivesOnePieceAtStartAndOneForEachGrowth) {
    GatheringWorld w;
    w.scene.beginCreation();
    w.base();
    GameObject* field = w.scene.createObject("WheatField", w.island);
    GameObject* spawnPoint = w.scene.createObject("Spot", field);
    spawnPoint->transform().setPosition({3, 0.2f, 3});
    auto* getter = field->addComponent<ResourceFromPoolGetter>();
    getter->resourceSpawnPoint = spawnPoint;
    auto* grower = field->addComponent<ResourceGrower>();
    grower->Type = "Wood";
    grower->resourceFromPoolGetter = getter;
    // The pool is set on the manager and not on the grower, which has to pick it up from there by
    // the first frame.
    w.objectsManager->ResourcesPool = &w.pool->gameObject();
    w.scene.endCreation();
    w.frame();
    EXPECT_EQ(grower->ResourcesPool, &w.pool->gameObject());
    ASSERT_EQ(w.piecesOut().size(), 1u);
    EXPECT_EQ(w.piecesOut()[0]->transform().position(), glm::vec3(3, 0.2f, 3));
    EXPECT_TRUE(invokeOperation(*grower, "GrowResource"));
    EXPECT_EQ(w.piecesOut().size(), 2u);
}

TEST(Growers, OnItsOwnAGrowerRegrowsOnlyAfterItsPieceWasTaken) {
    GatheringWorld w;
    w.scene.beginCreation();
    w.base();
    GameObject* field = w.scene.createObject("WheatField", w.island);
    auto* getter = field->addComponent<ResourceFromPoolGetter>();
    auto* grower = field->addComponent<ResourceGrower>();
    grower->Type = "Wood";
    grower->regenerationTime = 2;
    grower->resourceFromPoolGetter = getter;
    w.scene.endCreation();
    w.frame();
    ASSERT_EQ(w.piecesOut().size(), 1u);
    // 5 s is more than twice the regeneration time of 2 s, so time alone does not bring a piece.
    w.seconds(5);
    EXPECT_EQ(w.piecesOut().size(), 1u);  // its piece still lies there
    EXPECT_FALSE(grower->depositExhaustionDetected);

    // The flag alone counts as taking: the piece itself stays out of the pool, which is why the
    // count below goes to 2 and does not stay at 1.
    PickupsWorld::op(grower->spawnedResource)->addedToCollector = true;  // claimed by a collector
    w.frame();
    EXPECT_TRUE(grower->depositExhaustionDetected);
    // 1.9 s and another 0.2 s bracket the 2 s, counted from the frame that noticed the loss.
    w.seconds(1.9f);
    EXPECT_EQ(w.piecesOut().size(), 1u);
    w.seconds(0.2f);
    EXPECT_EQ(w.piecesOut().size(), 2u);
    EXPECT_FALSE(grower->depositExhaustionDetected);
}

TEST(Growers, WheatSwaysOutOfPhaseWithItsPlaceAndStartsWithItsOwnTurnAndSize) {
    GatheringWorld w;
    auto stalk = [&](glm::vec3 at) {
        GameObject* o = w.scene.createObject("Stalk");
        o->transform().setPosition(at);
        auto* wheat = o->addComponent<SingleWheatOperator>();
        wheat->SingleWheatPivot = w.scene.createObject("Pivot", o);
        wheat->WheatModel = w.scene.createObject("Model", wheat->SingleWheatPivot);
        return wheat;
    };
    SingleWheatOperator* here = stalk({0, 0, 0});
    SingleWheatOperator* there = stalk({3, 0, 5});
    w.seconds(1);
    const float t = w.scene.time().time;
    // The phase comes from the position, half a radian per unit: x = 3 shifts rotationX by 1.5 and
    // z = 5 shifts rotationZ by 2.5, while the stalk at the origin swings with plain sin(t).
    EXPECT_NEAR(here->rotationX, 2 * std::sin(t), 1e-4f);
    EXPECT_NEAR(here->rotationZ, 4 * std::sin(t), 1e-4f);
    EXPECT_NEAR(there->rotationX, 2 * std::sin(t + 1.5f), 1e-4f);
    EXPECT_NEAR(there->rotationZ, 4 * std::sin(t + 2.5f), 1e-4f);
    const glm::quat tilt = there->SingleWheatPivot->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(tilt, quatFromEuler({there->rotationX, 0, there->rotationZ}))), 1, 1e-6f);
    for (SingleWheatOperator* s : {here, there}) {
        // The model may be turned only about its up axis, so the sway stays with the pivot; its
        // size is one factor within 3% of 1, used on all three axes.
        const Transform& model = s->WheatModel->transform();
        EXPECT_NEAR(glm::dot(model.localRotation() * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1, 1e-5f);  // upright
        const float size = model.localScale().x;
        EXPECT_GE(size, 0.97f);
        EXPECT_LE(size, 1.03f);
        EXPECT_EQ(model.localScale(), glm::vec3(size));
    }
}
