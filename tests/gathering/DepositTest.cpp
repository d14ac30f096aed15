/*
 * Takes a single deposit through its whole life by calling its hit method directly, with no
 * character, detector or swing animation in between. Hits lower its points and send out pieces,
 * the last point makes it dormant, and scene time brings it back. The fixture builds everything
 * inside one creation block and then runs one frame, so a test body meets a deposit that is
 * already set up. After that, hits take effect within the call, while regrowth, tweens and the
 * refill indicator need frames. One test leaves deposits out and checks only how a tool is looked
 * up by type.
 */
#include <gtest/gtest.h>

#include "GatheringWorld.h"
#include "platform/sceneview/SceneCamera.h"
#include "platform/sceneview/UIScreen.h"

using namespace isles;
using namespace isles::test;

namespace {

struct DepositWorld : GatheringWorld {
    Deposit tree;
    CurrentTools* tools = nullptr;  // strength 3 for Wood

    SceneCamera* camera = nullptr;

    explicit DepositWorld(int hp = 5, bool withIndicator = false, bool withCamera = false) {
        // Overwrites the base fixture's axe of strength 2. With 3, a tree of 5 points goes 5, 2,
        // 0, so the second hit meets fewer points than the tool could remove.
        tool(axe, "Axe", "Wood", 3);
        scene.beginCreation();
        base();
        if (withCamera) {
            GameObject* o = scene.createObject("MainCamera");
            // The indicator test expects the refill component to hold this very camera, and
            // nothing in the fixture hands it over.
            o->setTag("MainCamera");
            o->transform().setPosition({0, 11.6f, -17});
            o->transform().setEulerAngles({32, 0, 0});
            camera = o->addComponent<SceneCamera>();
        }
        tree = deposit("Tree", "Wood", hp, {0, 0, 0});
        // Has to follow deposit(), because the indicator component is added to the deposit's own
        // object.
        if (withIndicator) indicator(tree);
        // The tools sit on a bare object instead of a gatherer, so no swing can strike the tree
        // behind the test's back.
        tools = scene.createObject("Hand")->addComponent<CurrentTools>();
        tools->tools = {&axe};
        scene.endCreation();
        frame();
    }
};

} // namespace

TEST(Deposit, HitsRemoveTheToolsStrengthButNoMoreThanIsLeftOnePiecePerPoint) {
    DepositWorld w;
    EXPECT_EQ(w.tree.op->depositHPatStart, 5);
    EXPECT_EQ(w.tree.op->islandSet, w.island);

    // The second argument says whether the player made the hit. It decides the haptic pulse, not
    // the damage.
    w.tree.op->ReduceThisDeposit(w.tools, true);
    // 5 - 3 leaves 2. Three pieces come out, and look 2 replaces look 5 because looks are indexed
    // by points left.
    EXPECT_EQ(w.tree.op->depositHP, 2);
    EXPECT_EQ(w.piecesOut().size(), 3u);
    EXPECT_EQ(w.tree.shownLooks(), std::vector<int>{2});
    EXPECT_TRUE(w.tree.op->depositIsActive);
    for (GameObject* piece : w.piecesOut()) {
        EXPECT_EQ(PickupsWorld::op(piece)->Type, "Wood");
        EXPECT_EQ(piece->transform().position(), glm::vec3(0, 1, 0));  // at the spawn point, hopping
    }

    w.tree.op->ReduceThisDeposit(w.tools, true);
    EXPECT_EQ(w.tree.op->depositHP, 0);
    // Only the 2 remaining points are paid out, so the total equals the 5 starting points, not 3 +
    // 3.
    EXPECT_EQ(w.piecesOut().size(), 5u);
    EXPECT_EQ(w.tree.shownLooks(), std::vector<int>{0});
    EXPECT_FALSE(w.tree.op->depositIsActive);  // dormant in the same call
    EXPECT_FALSE(w.tree.collider->enabled());
    // No frame has run since the hit, so the current time is still the time of the hit, and 10 is
    // the regeneration time set by the fixture.
    EXPECT_FLOAT_EQ(w.tree.op->timeToRegenerateDeposit, w.scene.time().time + 10);
    EXPECT_EQ(w.tree.hit->playCount(), 2);
    EXPECT_EQ(w.haptics.lightCount(), 2);

    // Dormant: a hit changes nothing.
    w.tree.op->ReduceThisDeposit(w.tools, true);
    EXPECT_EQ(w.piecesOut().size(), 5u);
    EXPECT_EQ(w.tree.hit->playCount(), 2);
    EXPECT_EQ(w.haptics.lightCount(), 2);
}

TEST(Deposit, AHitWithoutAToolReactsInFullButRemovesNothing) {
    DepositWorld w;
    // With no matching tool the strength is 0. The hit still goes through on a live deposit, which
    // separates the reaction from the loss of points.
    w.tools->tools.clear();
    w.tree.op->ReduceThisDeposit(w.tools, true);
    EXPECT_EQ(w.tree.op->depositHP, 5);
    EXPECT_TRUE(w.piecesOut().empty());
    EXPECT_EQ(w.tree.pivot->transform().localScale(), glm::vec3(0.9f, 1.1f, 0.9f));  // squashed
    EXPECT_TRUE(w.tree.chips->system().isPlaying());
    EXPECT_EQ(w.tree.hit->playCount(), 1);
    EXPECT_EQ(w.haptics.lightCount(), 1);
    w.frame(30);  // back to its size, shaken and settled
    EXPECT_NEAR(w.tree.pivot->transform().localScale().y, 1, 1e-5f);
    EXPECT_NEAR(glm::length(w.tree.pivot->transform().localEulerAngles()), 0, 1e-3f);

    // A worker's hit does not pulse; with sound off there is no hit sound.
    AudioSettings::instance->AudioOn = false;
    w.tree.op->ReduceThisDeposit(w.tools, false);
    EXPECT_EQ(w.tree.hit->playCount(), 1);
    EXPECT_EQ(w.haptics.lightCount(), 1);
}

TEST(Deposit, OnePointGoesDormantOnAnyHitAndZeroAtStartOnTheFirstHitWithoutAReaction) {
    {
        // Strength 3 against a single point removes 1, so one piece appears and not three.
        DepositWorld w(1);
        w.tree.op->ReduceThisDeposit(w.tools, false);
        EXPECT_FALSE(w.tree.op->depositIsActive);
        EXPECT_EQ(w.piecesOut().size(), 1u);
    }
    {
        // Starting at 0 points does not make a deposit dormant by itself. The first hit is spent
        // on that change, before any sound, pulse or piece.
        DepositWorld w(0);
        EXPECT_TRUE(w.tree.op->depositIsActive);
        w.tree.op->ReduceThisDeposit(w.tools, true);
        EXPECT_FALSE(w.tree.op->depositIsActive);
        EXPECT_TRUE(w.piecesOut().empty());
        EXPECT_EQ(w.tree.hit->playCount(), 0);
        EXPECT_EQ(w.haptics.lightCount(), 0);
    }
}

TEST(Deposit, ToolLookupLastMatchWinsAndASpecialToolOfTheTypeOverridesIt) {
    GatheringWorld w;
    ToolData weak, strong, special, stoneSpecial;
    GatheringWorld::tool(weak, "OldAxe", "Wood", 1);
    GatheringWorld::tool(strong, "Axe", "Wood", 2);
    GatheringWorld::tool(special, "GoldenAxe", "Wood", 5);
    GatheringWorld::tool(stoneSpecial, "Drill", "Stone", 9);
    // The lookup reads only the two tool fields, so neither base() nor a frame is needed.
    auto* tools = w.scene.createObject("Hand")->addComponent<CurrentTools>();
    // The weaker axe comes first, so the expected strength 2 has to come from the later entry.
    tools->tools = {&weak, &strong};

    struct Case {
        ToolData* specialTool;
        const char* type;
        int strength;
        const char* name;  // null: no tool
    };
    // A special tool counts only for its own type: the drill leaves "Wood" to the list but serves
    // "Stone". Types are compared with case, so "wood" finds nothing. No match gives strength 0
    // and a null name.
    for (const Case& c : {Case{nullptr, "Wood", 2, "Axe"}, Case{&special, "Wood", 5, "GoldenAxe"},
                          Case{&stoneSpecial, "Wood", 2, "Axe"}, Case{&stoneSpecial, "Stone", 9, "Drill"},
                          Case{nullptr, "Stone", 0, nullptr}, Case{nullptr, "wood", 0, nullptr}}) {
        SCOPED_TRACE(c.type);
        tools->specialTool = c.specialTool;
        EXPECT_EQ(tools->GetReducingStrength(c.type), c.strength);
        const std::string* name = tools->GetToolName(c.type);
        if (c.name) {
            // Stops the test before the pointer is dereferenced below.
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(*name, c.name);
        } else {
            EXPECT_EQ(name, nullptr);
        }
    }
}

TEST(Deposit, RegrowsOnTheFirstFrameStrictlyPastTheDeadlineAndWaitsWhilePaused) {
    // 3 points equal the axe's strength, so one hit is enough to make the tree dormant.
    DepositWorld w(3);
    w.tree.op->ReduceThisDeposit(w.tools, false);
    ASSERT_FALSE(w.tree.op->depositIsActive);
    const float deadline = w.tree.op->timeToRegenerateDeposit;

    w.seconds(5);
    // Half of the 10 s wait has passed. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(w.tree.op->UIregenerationProgression, 0.5f, 0.01f);
    // The deadline is a point in scene time. At scale 0 that clock stands still, so 20 s of frames
    // bring it no closer.
    w.scene.time().timeScale = 0;  // paused
    w.seconds(20);
    EXPECT_FALSE(w.tree.op->depositIsActive);
    w.scene.time().timeScale = 1;
    // At a time equal to the deadline the tree must still be dormant. The loop ends after the
    // first frame beyond it, and that same frame must have done the regrowth.
    while (w.scene.time().time <= deadline) {
        EXPECT_FALSE(w.tree.op->depositIsActive);
        w.frame();
    }
    EXPECT_TRUE(w.tree.op->depositIsActive);
    EXPECT_EQ(w.tree.op->depositHP, 3);
    EXPECT_TRUE(w.tree.collider->enabled());
    EXPECT_LT(w.tree.pivot->transform().localScale().x, 0.5f);  // springing back from nothing
    EXPECT_EQ(w.tree.shownLooks(), (std::vector<int>{0, 3}));  // the depleted look stays until a hit
    w.seconds(0.5f);
    EXPECT_NEAR(w.tree.pivot->transform().localScale().x, 1, 1e-5f);

    w.tree.op->ReduceThisDeposit(w.tools, false);
    // The full tree drops from 3 to 0 again, and this hit clears look 3, leaving a single look.
    EXPECT_EQ(w.tree.shownLooks(), std::vector<int>{0});
}

TEST(Deposit, RefillIndicatorIsShownExactlyWhileTheRefillRuns) {
    DepositWorld w(2, true);
    DepositRegenerationProgression* refill = w.tree.op->depositRegenerationProgression;
    ASSERT_NE(refill, nullptr);
    ASSERT_NE(refill->progressionImage, nullptr);
    GameObject* shown = refill->SpawnedDepositRegenerationProgression;
    EXPECT_EQ(shown->parent(), w.objectsManager->DepositsRegenerationProgress);
    w.frame();
    EXPECT_EQ(shown->transform().localScale(), glm::vec3(0));  // fill 1: hidden

    w.tree.op->ReduceThisDeposit(w.tools, false);
    // The fill is already 0 before a frame has run, while the scale is checked after the next one.
    EXPECT_FLOAT_EQ(refill->progressionImage->fillAmount, 0);
    w.frame();
    EXPECT_EQ(shown->transform().localScale(), glm::vec3(1));
    w.seconds(5);
    EXPECT_GT(refill->progressionImage->fillAmount, 0.1f);
    // At half time InSine gives 1 - cos(45°), about 0.29, which lies between the two bounds.
    EXPECT_LT(refill->progressionImage->fillAmount, 0.5f);  // InSine starts slowly
    // 5 + 5.1 s passes the 10 s deadline, so the fill is full and the indicator hides again.
    w.seconds(5.1f);
    EXPECT_FLOAT_EQ(refill->progressionImage->fillAmount, 1);
    EXPECT_EQ(shown->transform().localScale(), glm::vec3(0));
}

// A hidden indicator is left alone, so what moved while it was hidden (the deposit, the camera) must
// be caught up the frame it shows; while shown it follows the camera every frame.
TEST(Deposit, RefillIndicatorShowsOverTheDepositWhereverItAndTheCameraWentMeanwhile) {
    DepositWorld w(2, true, true);
    DepositRegenerationProgression* refill = w.tree.op->depositRegenerationProgression;
    ASSERT_EQ(refill->CameraMain, w.camera);
    refill->UIoffset = {0, 3.5f, 0};
    UIRect* rect = refill->SpawnedDepositRegenerationProgression->getComponent<UIRect>();
    ASSERT_NE(rect, nullptr);
    const glm::vec2 screen(540, 1170);
    // Works out the expected place afresh on each call from the current deposit and camera, so it
    // can be reused after either has moved.
    auto expectOverTheDeposit = [&] {
        const glm::vec3 at = w.camera->worldToScreen(w.tree.op->transform().position() + refill->UIoffset);
        const glm::vec2 shown = screenPositionOf(*rect, screen);
        EXPECT_NEAR(shown.x, at.x, 1e-3f);
        EXPECT_NEAR(shown.y, at.y, 1e-3f);
    };
    w.frame();
    ASSERT_EQ(rect->transform().localScale(), glm::vec3(0));

    // Both move while the indicator is hidden, and a frame passes before the hit, so a position
    // remembered from earlier would be wrong.
    w.tree.op->transform().setPosition({4, 0, 3});
    w.camera->transform().setPosition({4, 11.6f, -14});
    w.frame();
    w.tree.op->ReduceThisDeposit(w.tools, false);
    w.frame();
    EXPECT_EQ(rect->transform().localScale(), glm::vec3(1));
    expectOverTheDeposit();

    // Only the camera moves here, with the indicator already showing, to check that it keeps
    // following.
    w.camera->transform().setPosition({-2, 9, -12});
    w.frame();
    expectOverTheDeposit();
    w.seconds(10.1f);
    EXPECT_EQ(rect->transform().localScale(), glm::vec3(0));
}
