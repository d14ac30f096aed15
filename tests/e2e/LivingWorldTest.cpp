// The player's panels on the real world, in-process and headless: the buttons are the scene's own,
// pressed as a tap would press them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Run.h"
#include "app/Game.h"
#include "app/Options.h"
#include "economy/HeldResources.h"
#include "gathering/DepositOperator.h"
#include "hud/CaptionsOperator.h"
#include "pickups/ResourceOperator.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/UIButton.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "workers/WorkerOperator.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

Options headless(const std::string& save, bool autoplay = false) {
    Options o;
    o.headless = true;
    o.save = save;
    o.autoplay = autoplay;
    o.analytics = false;
    return o;
}

void run(Game& game, float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.25 s is 15 frames and 0.1 s is 6. The
    // factor 60 has to match kFrame. A failed assertion leaves only this helper, not the calling
    // test.
    for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i) ASSERT_TRUE(game.frame(kFrame));
}

void press(Game& game, const char* path) {
    GameObject* o = game.scene().findObject(path);
    ASSERT_NE(o, nullptr) << path;
    UIButton* button = o->getComponent<UIButton>();
    ASSERT_NE(button, nullptr) << path;
    // Calls the button directly, without a pointer event or a frame, so a caller that needs the
    // effects of later frames has to call run afterwards.
    button->Press();
}

// The cast relies on the headless game using the silent backend. The count grows over the whole
// run, so tests compare it with an earlier reading.
int plays(Game& game) { return int(static_cast<SilentAudioBackend*>(game.audio())->played().size()); }

// What a pause must hold still: every deposit's points and regrowth, every piece out of the pool,
// every shown caption and every worker.
struct Frozen {
    // One flat list, so the order and the number of objects count too: a piece that appears or
    // vanishes changes the length and makes two snapshots unequal.
    std::vector<float> values;
    // Exact float comparison is intended, since a paused value must not move at all.
    bool operator==(const Frozen&) const = default;
};

Frozen snapshot(Scene& scene) {
    Frozen f;
    auto add = [&](glm::vec3 v) { f.values.insert(f.values.end(), {v.x, v.y, v.z}); };
    for (DepositOperator* d : scene.findAll<DepositOperator>()) {
        f.values.push_back(float(d->depositHP));
        f.values.push_back(d->UIregenerationProgression);
    }
    for (ResourceOperator* p : scene.findAll<ResourceOperator>()) add(p->transform().position());
    for (CaptionsOperator* c : scene.findAll<CaptionsOperator>()) add(c->transform().position());
    for (WorkerOperator* w : scene.findAll<WorkerOperator>()) add(w->transform().position());
    return f;
}

} // namespace

// The switch has two stages: the choice is saved as soon as it is made on the panel, but the sound
// itself stops only when the panel closes. The test checks both sides of that moment, then a
// second game on the same save.
TEST(LivingWorld, SoundSwitchedOffOnThePanelSilencesTheGameWhenItClosesAndStaysOffAfterARestart) {
    LogCapture quiet;
    e2e::TempDir dir;
    const std::string save = dir.file("save.sqlite");
    {
        Game game(headless(save));
        ASSERT_EQ(game.start(), 0);
        run(game, 0.5f);
        GameObject* music = game.scene().findObject("/Music");
        ASSERT_NE(music, nullptr);
        EXPECT_TRUE(music->activeSelf());

        press(game, "/HUD/SettingsButton");
        run(game, 0.2f);
        press(game, "/HUD/Settings/Sound");
        run(game, 0.2f);
        EXPECT_EQ(game.prefs().getString("AudioSettings", ""), "NO");
        const int before = plays(game);
        SoundManager::instance->PlaySound("click");  // the panel is still open: sound still on
        EXPECT_EQ(plays(game), before + 1);

        press(game, "/HUD/Settings/Close");
        run(game, 0.2f);
        EXPECT_FALSE(music->activeSelf());
        // The baseline is taken after closing, so a sound made by the panel itself does not count;
        // the second of play that follows must add none either.
        const int closed = plays(game);
        SoundManager::instance->PlaySound("click");
        SoundManager::instance->PlaySound("bump");
        run(game, 1);
        EXPECT_EQ(plays(game), closed);
    }
    Game again(headless(save));
    ASSERT_EQ(again.start(), 0);
    run(again, 0.5f);
    EXPECT_FALSE(AudioSettings::instance->AudioOn);
    EXPECT_FALSE(again.scene().findObject("/Music")->activeSelf());
    const int start = plays(again);
    SoundManager::instance->PlaySound("click");
    EXPECT_EQ(plays(again), start);
}

TEST(LivingWorld, PauseFreezesDepositsFlightsWorkersAndCaptionsAndResumingContinuesThem) {
    LogCapture quiet;
    Game game(headless(":memory:", /*autoplay=*/true));
    ASSERT_EQ(game.start(), 0);
    // Into the first chopping: pieces hop and fly, captions rise.
    auto captionShown = [&] {
        for (CaptionsOperator* c : game.scene().findAll<CaptionsOperator>())
            if (c->IsActive) return true;
        return false;
    };
    float waited = 0;
    // Polls each quarter second. If no caption shows, `waited` reaches exactly 60 after 240 steps
    // and the assertion below fails.
    for (; waited < 60 && !captionShown(); waited += 0.25f) run(game, 0.25f);
    ASSERT_LT(waited, 60) << "no caption showed";
    // Read before the pause is pressed, so the later equality also demands that no frame of game
    // time slips in between the press and the freeze.
    const float gameTime = game.scene().time().time;
    press(game, "/HUD/SettingsButton");
    press(game, "/HUD/Settings/Pause");
    // A few frames for the pause to settle before the reference snapshot; the next 180 frames must
    // then leave it unchanged.
    run(game, 0.1f);
    const Frozen held = snapshot(game.scene());
    run(game, 3);
    EXPECT_EQ(snapshot(game.scene()), held);
    EXPECT_EQ(game.scene().time().time, gameTime);

    // The same button resumes. The half second is 30 frames, and the tolerance of 0.05 s allows
    // about three frames of difference.
    press(game, "/HUD/Settings/Pause");
    run(game, 0.5f);
    EXPECT_NE(snapshot(game.scene()), held);
    EXPECT_NEAR(game.scene().time().time, gameTime + 0.5f, 0.05f);
}

TEST(LivingWorld, TheDebugEraseStartsTheNextRunOnAFreshSaveAndTheKeyRReloadsWithTheSaveIntact) {
    LogCapture quiet;
    e2e::TempDir dir;
    const std::string save = dir.file("save.sqlite");
    {
        Game game(headless(save));
        ASSERT_EQ(game.start(), 0);
        run(game, 0.2f);
        // Seventeen presses on the hidden corner show the debug panel.
        for (int i = 0; i < 17; ++i) press(game, "/HUD/DebugSwitch");
        ASSERT_TRUE(game.scene().findObject("/HUD/DebugPanel")->activeSelf());
        press(game, "/HUD/DebugPanel/Buttons/Add100");
        EXPECT_EQ(game.prefs().getInt("Resource_Wood", 0), 100);

        // "r": the same scene again, built afresh from the save.
        game.scriptedInput()->push(InputEvent::keyDown("r"));
        Scene* before = &game.scene();
        // The serial is compared rather than the address, because a rebuilt scene could be placed
        // where the old one was. Pointers into the old scene must not be used after the reload,
        // hence the fresh lookups below.
        const auto serial = before->serial();
        run(game, 0.1f);
        EXPECT_NE(game.scene().serial(), serial);
        run(game, 0.1f);
        EXPECT_EQ(game.scene().findObject("/Player")->getComponent<HeldResources>()->GetResourceAmount("Wood"), 100);
        EXPECT_FALSE(game.scene().findObject("/HUD/DebugPanel")->activeSelf());

        // The reload has hidden the panel again, so it takes another seventeen presses to reach
        // Erase.
        for (int i = 0; i < 17; ++i) press(game, "/HUD/DebugSwitch");
        press(game, "/HUD/DebugPanel/Buttons/Erase");
        int keys = 0;
        // Counted right after the press with no frame in between, so the erase has to empty the
        // store at once.
        game.prefs().forEach([&](const std::string&, const PrefsValue&) { ++keys; });
        EXPECT_EQ(keys, 0);
    }
    // The first game is destroyed by now, so anything it wrote back while closing, such as the 100
    // wood, would show up in this run.
    Game next(headless(save));
    ASSERT_EQ(next.start(), 0);
    run(next, 0.2f);
    EXPECT_EQ(next.scene().findObject("/Player")->getComponent<HeldResources>()->GetResourceAmount("Wood"), 0);
}
