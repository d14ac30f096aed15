/*
 * Covers three small helpers: one activates its own object when another object's flag is on, one
 * colors the renderers below it, and one logs a count at start. The first two act when called, so
 * their tests need no frame, while the third needs the scene's start and one frame.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "progression/EnviroOperator.h"
#include "progression/GoldPlating.h"
#include "progression/UnlockPermission.h"

using namespace isles;

TEST(UnlockPermission, FollowsTheRequiredObjectsOwnFlagWhateverItsParentsDo) {
    Scene scene;
    GameObject* shut = scene.createObject("ShutParent");
    shut->setActive(false);
    GameObject* required = scene.createObject("Required", shut);  // own flag on, inactive in the hierarchy
    GameObject* gated = scene.createObject("Gated");
    auto* permission = gated->addComponent<UnlockPermission>();
    // Shut by hand, so the first check shows that a required object that is off leaves it shut,
    // and the second that the check itself turns it on.
    gated->setActive(false);

    permission->requiredObject = required;
    required->setActive(false);
    permission->UnlockPermissionCheck();
    EXPECT_FALSE(gated->activeSelf());

    // The required object is still inactive in the hierarchy because its parent is shut. A check
    // on the hierarchy instead of the own flag would fail here.
    required->setActive(true);
    permission->UnlockPermissionCheck();
    EXPECT_TRUE(gated->activeSelf());
}

TEST(GoldPlating, GildsEveryRendererBelowAndLogsEach) {
    LogCapture log;
    Scene scene;
    GameObject* statue = scene.createObject("Statue");
    auto* plating = statue->addComponent<GoldPlating>();
    plating->GoldMaterial = {1, 0.8f, 0.1f, 1};
    auto* body = scene.createObject("Body", statue)->addComponent<MeshRenderer>();
    GameObject* hidden = scene.createObject("Base", statue);
    // Shut to show that renderers on inactive children are found and colored too.
    hidden->setActive(false);
    auto* base = hidden->addComponent<MeshRenderer>();

    plating->MakeItGold();
    ASSERT_EQ(plating->meshRenderers.size(), 2u);
    EXPECT_EQ(body->color, plating->GoldMaterial);
    EXPECT_EQ(base->color, plating->GoldMaterial);
    EXPECT_TRUE(log.contains("Body|1"));
    EXPECT_TRUE(log.contains("Base|1"));
}

TEST(EnviroOperator, CountsTheUnlockPermissionsBeforeItsFirstFrame) {
    LogCapture log;
    Scene scene;
    // Holds back the starts until all three objects exist, so that the count finds both
    // permissions whatever the order of creation.
    scene.beginCreation();
    scene.createObject("A")->addComponent<UnlockPermission>();
    scene.createObject("B")->addComponent<UnlockPermission>();
    scene.createObject("Enviro")->addComponent<EnviroOperator>();
    scene.endCreation();
    runFrame(scene, 1.0f / 60);
    ASSERT_FALSE(log.lines().empty());
    // Compares the newest line, so anything logged later in that frame would break this test.
    EXPECT_EQ(log.lines().back().text, " unlockPermissions2");
}
