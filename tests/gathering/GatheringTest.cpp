/*
 * Runs a character among deposits frame by frame and checks the chain from detection to collected
 * points. The detector looks for deposits in range, picks the tool and heading and starts the
 * swing; events in the swing animation then strike the deposits and end the swing, after which
 * detection can start another. The world's constructor runs one frame after creation, so the first
 * detection is over when a test body begins. Some tests call the strike or a cutter's trigger
 * directly, to check its effect without waiting for the animation.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "GatheringWorld.h"
#include "gathering/ImmediateDepositReductor.h"
#include "gathering/SuperCuttingToolSet.h"
#include "platform/input/InputEvent.h"

using namespace isles;
using namespace isles::test;

namespace {

struct SwingWorld : GatheringWorld {
    Gatherer player;
    std::vector<Deposit> deposits;

    // The player at the origin with an axe and a pickaxe (or the given tools), and the deposits.
    template <class MakeDeposits>
    explicit SwingWorld(MakeDeposits make, std::vector<ToolData*> tools = {}, bool isPlayer = true) {
        scene.beginCreation();
        base();
        // An empty list stands for both standard tools, so a character with no tools at all cannot
        // be requested this way.
        if (tools.empty()) tools = {&axe, &pickaxe};
        player = gatherer("Player", isPlayer, {0, 0, 0}, tools);
        // Called after base() and gatherer() but before creation ends, so the callback can use the
        // island and the player, and what it adds is there in the first frame.
        make(*this);
        scene.endCreation();
        frame();
    }

    // Compares with the animator state name set up in gatherer(), so the two strings must stay the
    // same.
    bool swinging() const { return player.animations->_currentAnimation == "DepositReducing"; }
    glm::vec3 facing() const { return player.body->transform().forward(); }
};

} // namespace

TEST(Gathering, AStrikeOfStrengthTwoTakesTwoPiecesThatHopOutAndLandCollectable) {
    // At 1.5 the tree is inside the action range of 2, and its 5 points outlast two strikes of 2.
    SwingWorld w([](SwingWorld& s) { s.deposits.push_back(s.deposit("Tree", "Wood", 5, {1.5f, 0, 0})); });
    Deposit& tree = w.deposits[0];
    // Neither radius is set by hand. Both come from the action range in the shared settings.
    EXPECT_FLOAT_EQ(w.player.detector->objectDetectionRadius, 2);
    EXPECT_FLOAT_EQ(w.player.striker->reducingRadius, 2);

    EXPECT_TRUE(w.player.detector->resourceDetected);
    EXPECT_TRUE(w.swinging());
    EXPECT_TRUE(w.player.striker->PlayerIsReducing);
    EXPECT_TRUE(w.player.toolShown("Axe"));
    EXPECT_FALSE(w.player.toolShown("Pickaxe"));
    EXPECT_FALSE(w.player.mover->animationCheckEnabled);
    EXPECT_NEAR(glm::dot(w.facing(), glm::vec3(1, 0, 0)), 1, 1e-4f);

    w.seconds(0.1f);
    EXPECT_EQ(tree.op->depositHP, 5);  // the strike comes 0.2 s into the swing
    w.seconds(0.2f);
    // About 0.3 s into the swing one strike has fallen: 5 - 2 = 3, with one piece for each point
    // and one pulse for the whole strike.
    EXPECT_EQ(tree.op->depositHP, 3);
    ASSERT_EQ(w.piecesOut().size(), 2u);
    EXPECT_EQ(w.haptics.lightCount(), 1);
    for (GameObject* piece : w.piecesOut()) EXPECT_FALSE(PickupsWorld::op(piece)->activated);

    // The swing ends, the next one begins while the tree is alive, and strikes again.
    w.seconds(0.6f);
    // The second swing starts near 0.45 s and strikes near 0.65 s, so at about 0.9 s the count is
    // 3 - 2 = 1. A third strike is not due until about 1.1 s.
    EXPECT_EQ(tree.op->depositHP, 1);
    EXPECT_EQ(w.piecesOut().size(), 4u);
    w.seconds(0.5f);
    // Looks only at the two pieces from the first strike, since later ones may still be in the
    // air.
    for (GameObject* piece : {w.piecesOut()[0], w.piecesOut()[1]}) {
        EXPECT_TRUE(PickupsWorld::op(piece)->activated);  // landed
        EXPECT_NEAR(piece->transform().position().y, 1, 1e-4f);
    }
}

TEST(Gathering, OnlyDepletedDepositsInRangeMeanNoSwingAndTheWalkIdleChoiceIsBack) {
    SwingWorld w([](SwingWorld& s) { s.deposits.push_back(s.deposit("Stump", "Wood", 0, {1, 0, 0})); });
    // Switched off by hand so that finding it on after the frame proves the detector restored it.
    w.player.mover->animationCheckEnabled = false;
    w.frame();
    EXPECT_FALSE(w.player.detector->resourceDetected);
    EXPECT_FALSE(w.swinging());
    EXPECT_TRUE(w.player.mover->animationCheckEnabled);
    // The type is recorded even from a depleted deposit, although it starts no swing.
    EXPECT_EQ(w.player.detector->detectedDepositType, "Wood");
}

TEST(Gathering, TheToolShownFollowsTheLastDepositListedEvenWhenItIsDormant) {
    SwingWorld w([](SwingWorld& s) {
        s.deposits.push_back(s.deposit("Tree", "Wood", 4, {1, 0, 0}));
        // 0 points make the rock depleted. The live tree causes the swing, while the rock, listed
        // later, decides the type, tool and heading.
        s.deposits.push_back(s.deposit("Rock", "Stone", 0, {-1, 0, 0}));
    });
    EXPECT_TRUE(w.swinging());
    EXPECT_EQ(w.player.detector->detectedDepositType, "Stone");
    EXPECT_TRUE(w.player.toolShown("Pickaxe"));
    EXPECT_FALSE(w.player.toolShown("Axe"));
    // Facing goes to the last tagged deposit listed, live or not.
    EXPECT_NEAR(glm::dot(w.facing(), glm::vec3(-1, 0, 0)), 1, 1e-4f);
}

TEST(Gathering, ADepositOnAnIslandSetStillSwitchedOffIsNeverDetected) {
    SwingWorld w([](SwingWorld& s) {
        GameObject* locked = s.scene.createObject("LockedIsland");
        locked->addComponent<BumpUnlockedObject>();
        locked->setActive(false);
        // The explicit parent replaces the usual island. At distance 1 the tree would otherwise be
        // in range.
        s.deposits.push_back(s.deposit("Tree", "Wood", 4, {1, 0, 0}, locked));
    });
    // One second would be enough for two strikes, so unchanged points mean that no swing took
    // place.
    w.seconds(1);
    EXPECT_FALSE(w.player.detector->resourceDetected);
    EXPECT_EQ(w.deposits[0].op->depositHP, 4);
}

TEST(Gathering, APlayerKeepsItsHeadingWhileAFingerIsDownAndAWorkerAlwaysTurns) {
    for (bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        SwingWorld w([](SwingWorld& s) {
            // Pushed during creation so that the finger is already down in the frame where
            // detection first runs.
            s.inputBackend.push(InputEvent::down({100, 100}));
            s.deposits.push_back(s.deposit("Tree", "Wood", 9, {1.5f, 0, 0}));
        }, {}, isPlayer);
        EXPECT_TRUE(w.swinging());
        const float towardTree = glm::dot(w.facing(), glm::vec3(1, 0, 0));
        if (isPlayer) {
            // Forward along z is the heading the character starts with, so the swing began without
            // a turn.
            EXPECT_NEAR(glm::dot(w.facing(), glm::vec3(0, 0, 1)), 1, 1e-4f);
            // Once the finger lifts, the turn follows in the next frame, with the swing still
            // under way.
            w.inputBackend.push(InputEvent::up());
            w.frame();
            EXPECT_NEAR(glm::dot(w.facing(), glm::vec3(1, 0, 0)), 1, 1e-4f);
        } else {
            EXPECT_NEAR(towardTree, 1, 1e-4f);
        }
    }
}

TEST(Gathering, WithoutAToolForTheTypeTheCharacterSwingsShowsNothingAndTheStrikeRemovesNothing) {
    ToolData axeOnly;
    GatheringWorld::tool(axeOnly, "Axe", "Wood", 2);
    SwingWorld w([](SwingWorld& s) { s.deposits.push_back(s.deposit("Rock", "Stone", 3, {1, 0, 0})); }, {&axeOnly});
    EXPECT_TRUE(w.swinging());
    EXPECT_FALSE(w.player.toolShown("Axe"));
    EXPECT_FALSE(w.player.toolShown("Pickaxe"));
    // Called directly, so the strike does not depend on the animation's timing.
    w.player.striker->ReduceNearDeposites();
    EXPECT_EQ(w.deposits[0].op->depositHP, 3);
    EXPECT_EQ(w.deposits[0].pivot->transform().localScale(), glm::vec3(0.9f, 1.1f, 0.9f));  // shaken
}

TEST(Gathering, OneStrikeHitsEveryLiveDepositInRange) {
    SwingWorld w([](SwingWorld& s) {
        s.deposits.push_back(s.deposit("Tree", "Wood", 4, {1, 0, 0}));
        s.deposits.push_back(s.deposit("Rock", "Stone", 4, {0, 0, -1.5f}));
        s.deposits.push_back(s.deposit("FarTree", "Wood", 4, {3, 0, 0}));
    });
    w.player.striker->ReduceNearDeposites();
    // Strength is looked up for each deposit's own type, whichever tool is shown: the axe takes 2
    // from the tree, the pickaxe 1 from the rock, and the tree 3 away is beyond the range of 2.
    EXPECT_EQ(w.deposits[0].op->depositHP, 2);
    EXPECT_EQ(w.deposits[1].op->depositHP, 3);
    EXPECT_EQ(w.deposits[2].op->depositHP, 4);
}

TEST(Gathering, TheToolStaysOutForItsHidingTimeAfterTheLastDepositIsLeftBehind) {
    SwingWorld w([](SwingWorld& s) { s.deposits.push_back(s.deposit("Tree", "Wood", 20, {1, 0, 0})); });
    // Moves the player far outside the range of 2. The tree's 20 points make sure it is not used
    // up first.
    w.player.body->transform().setPosition({10, 0, 0});
    w.frame();
    EXPECT_FALSE(w.player.detector->resourceDetected);
    EXPECT_TRUE(w.player.mover->animationCheckEnabled);
    // The hiding time is 1 s: the tool is still out after 0.9 s and gone after 1.1 s.
    w.seconds(0.9f);
    EXPECT_TRUE(w.player.toolShown("Axe"));
    w.seconds(0.2f);
    EXPECT_FALSE(w.player.toolShown("Axe"));
}

TEST(Gathering, DetectionWaitsUntilTheClockPassesTimeToReduce) {
    SwingWorld w([](SwingWorld& s) { s.deposits.push_back(s.deposit("Tree", "Wood", 4, {1, 0, 0})); });
    w.player.detector->TimeToReduce = 3;
    // The constructor's frame has already started a swing. Ending it and clearing the flag means a
    // later true can only come from a new detection.
    w.player.striker->EndReducing();
    w.player.detector->resourceDetected = false;
    w.seconds(2.9f);
    EXPECT_FALSE(w.player.detector->resourceDetected);
    w.seconds(0.2f);
    EXPECT_TRUE(w.player.detector->resourceDetected);
}

TEST(Gathering, AContactCutterHitsDepositsEnteringItsVolumeWithItsOwnTools) {
    SwingWorld w([](SwingWorld& s) {
        // Both deposits stand far from the player, so only the cutter can change their points.
        s.deposits.push_back(s.deposit("Tree", "Wood", 4, {30, 0, 0}));
        s.deposits.push_back(s.deposit("Bush", "Wood", 4, {40, 0, 0}));
        // deposit() always sets the "Deposit" tag, so it has to be taken off afterwards.
        s.deposits[1].op->gameObject().setTag("Untagged");
    });
    ToolData saw;
    GatheringWorld::tool(saw, "Saw", "Wood", 3);
    GameObject* cutter = w.scene.createObject("Cutter");
    auto* tools = cutter->addComponent<CurrentTools>();
    tools->tools = {&saw};
    auto* reductor = cutter->addComponent<ImmediateDepositReductor>();
    reductor->currentTools = tools;
    w.haptics.resetCounts();

    // The trigger is called by hand, so the cutter needs no collider or position. The saw's
    // strength gives 4 - 3 = 1.
    reductor->onTriggerEnter(*w.deposits[0].collider);
    reductor->onTriggerEnter(*w.deposits[1].collider);
    EXPECT_EQ(w.deposits[0].op->depositHP, 1);
    EXPECT_EQ(w.deposits[1].op->depositHP, 4);  // not tagged "Deposit"
    EXPECT_EQ(w.haptics.pulseCount(), 0);       // never counted as the player's hit
}

TEST(Gathering, TheKeyboardCutterSetFollowsThePlayerAndItsKeySwitchesTheCuttersOnForGood) {
    SuperCuttingToolSet* set = nullptr;
    GameObject* saws[2] = {};
    SwingWorld w([&](SwingWorld& s) {
        set = s.scene.createObject("SuperCutters")->addComponent<SuperCuttingToolSet>();
        // The player already exists when the callback runs, so its body can be assigned here.
        set->playerTransform = s.player.body;
        set->activationKey = "k";
        // Taken by reference so that the new objects land in the array outside the callback, where
        // the checks read them.
        for (GameObject*& saw : saws) {
            saw = s.scene.createObject("Saw", &set->gameObject());
            saw->setActive(false);
        }
        set->SuperCuttingTool_0 = saws[0];
        set->SuperCuttingTool_1 = saws[1];
    });
    w.player.body->transform().setPosition({3, 0, 4});
    w.frame();
    EXPECT_EQ(set->transform().position(), glm::vec3(3, 0, 4));
    EXPECT_FALSE(saws[0]->activeSelf());

    w.inputBackend.push(InputEvent::keyDown("k"));
    w.frame(2);
    EXPECT_TRUE(saws[0]->activeSelf());
    EXPECT_TRUE(saws[1]->activeSelf());
    EXPECT_EQ(w.shownCaptions(), std::vector<std::string>{""});
}
