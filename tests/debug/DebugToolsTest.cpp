/*
 * Runs the debug tools against small scenes with an in-memory store and scripted input. Most tools
 * are started by operation name through invokeOperation, with any argument given as text, and the
 * tests then look at the effect on the scene, the store or the log. Objects are wired by hand
 * before the frames that start them run. The tests also fix the boundary between saved and live
 * state: some tools change both, others only one.
 */
#include <gtest/gtest.h>

#include "debug/DebugAddResources.h"
#include "debug/DebugResourceExchangerCheck.h"
#include "debug/DebugSwitch.h"
#include "debug/DebugSwitchToOneMaterial.h"
#include "debug/DebugTime.h"
#include "debug/DeletePlayerPrefs.h"
#include "debug/ResetScene.h"
#include "economy/BackpackData.h"
#include "economy/BackpackOperator.h"
#include "economy/ExchangerPlayerPrefs.h"
#include "economy/HeldResources.h"
#include "economy/RequiredResources.h"
#include "economy/ResourcesPlayerPrefs.h"
#include "core/IsPlayerCheck.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Frame.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SpriteRenderer.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

// Member order matters: the input refers to the backend, and the scene keeps pointers to the store
// and the input. Being declared last among them, the scene is destroyed before what it uses, and
// the log capture covers everything after it.
struct DebugScene {
    LogCapture log;
    MemoryPrefsStore prefs;
    ScriptedInputBackend backend;
    Input input{backend, {540, 1170}};
    Scene scene{"Main", Services{.prefs = &prefs, .input = &input}};
    BackpackData backpack;

    void frames(int n) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    // The player's inventory, kept in the store.
    HeldResources* player() {
        // Creating everything in one batch lets the references be filled in before the components
        // start. The frame at the end runs that start, so callers get an inventory that is ready
        // for use.
        scene.beginCreation();
        GameObject* body = scene.createObject("Player");
        auto* mark = body->addComponent<IsPlayerCheck>();
        mark->isPlayer = true;
        auto* held = body->addComponent<HeldResources>();
        held->isPlayerCheck = mark;
        held->resourcesPlayerPrefs = body->addComponent<ResourcesPlayerPrefs>();
        held->resources = {{"Wood", 0, true}, {"Stone", 0, true}};
        held->backpackOperator = body->addComponent<BackpackOperator>();
        held->backpackOperator->heldResources = held;
        held->backpackOperator->backpackData = &backpack;
        scene.endCreation();
        frames(1);
        return held;
    }
};

} // namespace

TEST(DebugTools, ThePanelShowsOnTheSeventeenthPressAndHidesOnTheNext) {
    DebugScene d;
    GameObject* panel = d.scene.createObject("DebugPanel");
    GameObject* readout = d.scene.createObject("DebugTime");
    panel->setActive(false);
    readout->setActive(false);
    auto* debugSwitch = d.scene.createObject("Switch")->addComponent<DebugSwitch>();
    debugSwitch->debugSettings = {panel, readout};
    // Sixteen presses leave the panel hidden, the seventeenth shows it together with the readout,
    // and the eighteenth hides it, without another long count.
    for (int press = 1; press <= 16; ++press) EXPECT_TRUE(invokeOperation(*debugSwitch, "Switch"));
    EXPECT_FALSE(panel->activeSelf());
    debugSwitch->Switch();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(readout->activeSelf());
    debugSwitch->Switch();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(DebugTools, AddingResourcesChangesEveryCarriedTypeAndSavesBelowZeroToo) {
    DebugScene d;
    HeldResources* held = d.player();
    // Wood starts at 3 and Stone at 0, so adding -5 gives -2 and -5. Neither is held at zero, and
    // the same negative amounts must reach the store.
    held->AddResource("Wood", 3);
    auto* add = d.scene.createObject("Add")->addComponent<DebugAddResources>();
    add->heldResources = held;
    EXPECT_TRUE(invokeOperation(*add, "AddResources", "-5"));
    EXPECT_EQ(held->GetResourceAmount("Wood"), -2);
    EXPECT_EQ(held->GetResourceAmount("Stone"), -5);
    EXPECT_EQ(d.prefs.getInt("Resource_Wood", 0), -2);
    EXPECT_EQ(d.prefs.getInt("Resource_Stone", 0), -5);
}

TEST(DebugTools, TheExchangerDumpLogsEveryEntryBesideItsSavedValue) {
    DebugScene d;
    d.scene.beginCreation();
    // The site lies two levels below the island set, and that outer object's name is what opens
    // each logged line.
    GameObject* island = d.scene.createObject("IslandSet3");
    GameObject* visual = d.scene.createObject("Visual", island);
    GameObject* site = d.scene.createObject("BuildSite", visual);
    auto* required = site->addComponent<RequiredResources>();
    required->resources = {{"Wood", 7, nullptr, true}, {"Stone", 4, nullptr, true}};
    site->addComponent<ExchangerPlayerPrefs>()->uniqueIdentifier = "Exchanger130IslandSet3";
    // An exchange point without saved state is left out.
    d.scene.createObject("Storage", visual)->addComponent<RequiredResources>()->resources = {{"Wood", 1, nullptr, true}};
    auto* check = d.scene.createObject("Check")->addComponent<DebugResourceExchangerCheck>();
    d.scene.endCreation();
    // Only Wood has a saved value, and it differs from the live 7, so the dump must show both
    // numbers separately. Stone has no saved entry and prints 999 in its place.
    d.prefs.setInt("Exchanger130IslandSet3Wood", 3);
    // 0.25 is exact in binary, so six frames add up to precisely 1.5 and the time prints without
    // rounding noise.
    for (int i = 0; i < 6; ++i) runFrame(d.scene, 0.25f);  // 1.5 s exactly
    // Drops whatever was logged while the scene started, leaving only the dump to compare.
    d.log.clear();
    EXPECT_TRUE(invokeOperation(*check, "Check"));
    std::vector<std::string> lines;
    for (const LogLine& l : d.log.lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "### DebugResourceExchangerCheck ### 1.5",
                         "IslandSet3 | BuildSite | Wood : 7 | PlrPrfs: Wood : 3 | Identifier: Exchanger130IslandSet3Wood | time:1.5",
                         "IslandSet3 | BuildSite | Stone : 4 | PlrPrfs: Stone : 999 | Identifier: Exchanger130IslandSet3Stone | time:1.5",
                     }));
}

TEST(DebugTools, DeletingErasesEverySavedKeyWhileTheSceneKeepsWhatItHolds) {
    DebugScene d;
    HeldResources* held = d.player();
    // Puts a resource amount in the store, and the next line adds a string, so keys of different
    // types have to be erased.
    held->AddResource("Wood", 4);
    d.prefs.setString("AudioSettings", "NO");
    auto* erase = d.scene.createObject("Erase")->addComponent<DeletePlayerPrefs>();
    EXPECT_TRUE(invokeOperation(*erase, "Delete"));
    int keys = 0;
    // Counts what is left by walking the store, which also catches keys the test does not name.
    d.prefs.forEach([&](const std::string&, const PrefsValue&) { ++keys; });
    EXPECT_EQ(keys, 0);
    // The live inventory is not reloaded, so it still holds the 4 that the store has lost.
    EXPECT_EQ(held->GetResourceAmount("Wood"), 4);
}

TEST(DebugTools, OneMaterialPaintsEveryMeshAndSpriteRendererHiddenOnesIncluded) {
    DebugScene d;
    RenderMaterial grey;
    auto* tree = d.scene.createObject("Tree")->addComponent<MeshRenderer>();
    GameObject* hidden = d.scene.createObject("HiddenIsland");
    hidden->setActive(false);
    // Rock is inactive only through its parent; the search has to reach into switched-off groups
    // to find it.
    auto* rock = d.scene.createObject("Rock", hidden)->addComponent<MeshRenderer>();
    auto* icon = d.scene.createObject("Icon")->addComponent<SpriteRenderer>();
    auto* paint = d.scene.createObject("Paint")->addComponent<DebugSwitchToOneMaterial>();
    paint->material = &grey;
    EXPECT_TRUE(invokeOperation(*paint, "SwitchToOneMaterial"));
    EXPECT_EQ(tree->material, &grey);
    EXPECT_EQ(rock->material, &grey);
    EXPECT_EQ(icon->material, &grey);
}

TEST(DebugTools, TheRunningTimeShowsWholeGameSeconds) {
    DebugScene d;
    auto* text = d.scene.createObject("Text")->addComponent<RichTextLabel>();
    d.scene.createObject("Time")->addComponent<DebugTime>()->DebugTimeText = text;
    // 155 frames at 60 per second make about 2.58 s, which shows as "3": the time is rounded to
    // the nearest second, where cutting off the fraction would give "2".
    d.frames(155);  // 2.58 s
    EXPECT_EQ(text->text, "3");
}

TEST(DebugTools, TheKeyRReloadsAtOnceAndTheButtonAfterAHalfSecondFadeToWhite) {
    DebugScene d;
    auto* flash = d.scene.createObject("Flash")->addComponent<UIImage>();
    flash->color = {1, 1, 1, 0};
    auto* reset = d.scene.createObject("Reset")->addComponent<ResetScene>();
    reset->_WhiteScreenFlashTint = flash;
    d.frames(1);
    // The event waits in the backend until the next frame reads it, and that same frame must
    // already request the load, with no fade.
    d.backend.push(InputEvent::keyDown("r"));
    d.frames(1);
    EXPECT_EQ(d.scene.pendingLoad(), "Main");

    // A separate scene is needed because the first one already has a load pending, which would
    // hide whether the button waits.
    DebugScene e;
    auto* flash2 = e.scene.createObject("Flash")->addComponent<UIImage>();
    flash2->color = {1, 1, 1, 0};
    auto* button = e.scene.createObject("Reset")->addComponent<ResetScene>();
    button->_WhiteScreenFlashTint = flash2;
    EXPECT_TRUE(invokeOperation(*button, "ResetCurrentScene"));
    // 15 frames are 0.25 s, halfway through the fade: the flash is partly visible and no load is
    // requested yet.
    e.frames(15);
    EXPECT_EQ(e.scene.pendingLoad(), "");
    EXPECT_GT(flash2->color.a, 0.3f);
    // This makes 31 frames, about 0.517 s. The one frame beyond the half second keeps the result
    // from depending on rounding in the summed frame times.
    e.frames(16);
    EXPECT_FLOAT_EQ(flash2->color.a, 1);
    EXPECT_EQ(e.scene.pendingLoad(), "Main");
}
