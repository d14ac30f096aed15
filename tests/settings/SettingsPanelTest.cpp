/*
 * Checks the settings panel, its two switches, and pausing. A switch writes YES or NO to the
 * stored preferences and changes its pictures at once; the sound and vibration flags and the music
 * follow when the panel closes, and stored values also apply at start. The pause tests share the
 * fixture but work on the scene's time scale alone. Tests that need stored values must set them
 * before build().
 */
#include <gtest/gtest.h>

#include "SoundTestScene.h"
#include "platform/runtime/Frame.h"
#include "platform/scene/Operations.h"
#include "settings/AudioSettings.h"
#include "settings/CustomTimeScale.h"
#include "settings/GameSettings.h"
#include "settings/Pause.h"
#include "settings/SoundManager.h"
#include "settings/ToggleSetOperator.h"
#include "settings/VibrationsOperator.h"

using namespace isles;
using namespace isles::test;

namespace {

constexpr float kFrame = 1.0f / 60;

// The panel with its two switches, closed; the sound manager with "click"; looping music.
struct PanelScene : SoundTestScene {
    AudioSettings* audioSettings = nullptr;
    VibrationsOperator* vibrations = nullptr;
    SoundManager* sounds = nullptr;
    GameSettings* settings = nullptr;
    ToggleSetOperator* soundSwitch = nullptr;
    ToggleSetOperator* hapticSwitch = nullptr;
    GameObject* music = nullptr;

    // Separate from construction so that a test can fill the preferences first; the frame at the
    // end lets the components start and read them.
    void build() {
        scene.beginCreation();
        GameObject* soundsObject = scene.createObject("Sounds");
        audioSettings = soundsObject->addComponent<AudioSettings>();
        vibrations = soundsObject->addComponent<VibrationsOperator>();
        sounds = soundsObject->addComponent<SoundManager>();
        sounds->audioSettings = audioSettings;
        sound("click", soundsObject);
        music = scene.createObject("Music");
        AudioSource* loop = sound("Music", music);
        loop->loop = true;
        // Starts the music when its object becomes active, so the game settings can turn it on and
        // off through the object alone.
        loop->playOnEnable = true;

        GameObject* panel = scene.createObject("Settings_UI");
        // Shut before the switches are added, so they start, and choose their pictures, when the
        // panel is first opened.
        panel->setActive(false);
        soundSwitch = toggle(panel, "AudioSettings");
        hapticSwitch = toggle(panel, "HapticSettings");
        settings = scene.createObject("GameSettings")->addComponent<GameSettings>();
        settings->Settings_UI = panel;
        settings->audioSettings = audioSettings;
        settings->vibrationsOperator = vibrations;
        settings->BackgroundSounds = music;
        scene.endCreation();
        frame();
    }
    // The key serves as object name and as the preference the switch reads and writes. Both
    // pictures are left active, which is the state a switch keeps when the stored value is neither
    // YES nor NO.
    ToggleSetOperator* toggle(GameObject* panel, const char* key) {
        GameObject* o = scene.createObject(key, panel);
        auto* t = o->addComponent<ToggleSetOperator>();
        t->PlayerPrefsName = key;
        t->ToggleOn = scene.createObject("On", o);
        t->ToggleOff = scene.createObject("Off", o);
        return t;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) runFrame(scene, kFrame);
    }
    // The order is on picture, off picture: a switch that is on gives (true, false).
    static std::pair<bool, bool> pictures(const ToggleSetOperator& t) {
        return {t.ToggleOn->activeSelf(), t.ToggleOff->activeSelf()};
    }
    // The source sits on the first child of the music object, so nothing else may be put under it
    // before the source.
    bool musicPlaying() const { return music->activeInHierarchy() && music->child(0)->getComponent<AudioSource>()->isPlaying(); }
};

} // namespace

TEST(SettingsPanel, AFreshStoreHasEverythingOn) {
    PanelScene p;
    p.build();
    p.settings->ToggleSettings_UI();  // open: the switches start
    // The switches start in the first frame after the opening, so the pictures are not settled
    // until then.
    p.frame();
    EXPECT_EQ(PanelScene::pictures(*p.soundSwitch), std::pair(true, false));
    EXPECT_EQ(PanelScene::pictures(*p.hapticSwitch), std::pair(true, false));
    p.sounds->PlaySound("click");
    p.vibrations->Vibrate("ResourceExchanged");
    EXPECT_EQ(p.audio.playCount("click"), 1);
    EXPECT_TRUE(p.musicPlaying());
    EXPECT_EQ(p.haptics.lightCount(), 1);
}

TEST(SettingsPanel, ASwitchShowsAtOnceButTheGameFollowsWhenThePanelCloses) {
    PanelScene p;
    p.build();
    EXPECT_TRUE(invokeOperation(*p.settings, "ToggleSettings_UI"));  // the settings button opens it
    p.frame();
    // One switch is clicked by operation name, as a button does it, the other directly, so both
    // ways are covered.
    EXPECT_TRUE(invokeOperation(*p.soundSwitch, "ToggleClicked"));
    p.hapticSwitch->ToggleClicked();
    EXPECT_EQ(p.prefs.getString("AudioSettings", ""), "NO");
    EXPECT_EQ(PanelScene::pictures(*p.soundSwitch), std::pair(false, true));
    p.sounds->PlaySound("click");  // still on while the panel is open
    p.vibrations->Vibrate("ResourceExchanged");
    EXPECT_EQ(p.audio.playCount("click"), 1);
    EXPECT_EQ(p.haptics.lightCount(), 1);

    p.settings->ToggleSettings_UI();  // closed
    EXPECT_FALSE(p.settings->Settings_UI->activeSelf());
    EXPECT_FALSE(p.audioSettings->AudioOn);
    EXPECT_FALSE(p.vibrations->VibrationsOn);
    EXPECT_FALSE(p.musicPlaying());
    // The counts stay at 1, which shows that the sound manager and the vibrations ask their flags
    // at each call.
    p.sounds->PlaySound("click");
    p.vibrations->Vibrate("ResourceExchanged");
    EXPECT_EQ(p.audio.playCount("click"), 1);
    EXPECT_EQ(p.haptics.lightCount(), 1);

    // Flipped back, and applied at the next opening.
    p.settings->ToggleSettings_UI();
    p.soundSwitch->ToggleClicked();
    // Closes the panel again, and with that the flipped value reaches the flag and the music.
    p.settings->ToggleSettings_UI();
    EXPECT_TRUE(p.audioSettings->AudioOn);
    EXPECT_TRUE(p.musicPlaying());
}

TEST(SettingsPanel, StoredValuesApplyAtStartAndOnlyYesOrNoCount) {
    struct Case {
        const char* audio;
        const char* haptics;
        bool audioOn, musicOn, vibrationsOn;
        std::pair<bool, bool> soundPictures;
    };
    // The match is exact, including case: "no" in small letters does not turn vibrations off.
    const Case cases[] = {
        {"NO", "NO", false, false, false, {false, true}},
        {"YES", "NO", true, true, false, {true, false}},
        // Anything else changes nothing: the flags keep their defaults, the pictures their authored state.
        {"Maybe", "no", true, true, true, {true, true}},
    };
    for (const Case& c : cases) {
        PanelScene p;
        p.prefs.setString("AudioSettings", c.audio);
        p.prefs.setString("HapticSettings", c.haptics);
        p.build();
        EXPECT_EQ(p.audioSettings->AudioOn, c.audioOn) << c.audio;
        EXPECT_EQ(p.musicPlaying(), c.musicOn) << c.audio;
        EXPECT_EQ(p.vibrations->VibrationsOn, c.vibrationsOn) << c.haptics;
        // Opened after the flags have been checked, so those come from the start and not from the
        // panel.
        p.settings->ToggleSettings_UI();
        p.frame();
        EXPECT_EQ(PanelScene::pictures(*p.soundSwitch), c.soundPictures) << c.audio;
    }
    // A click on a switch holding "Maybe" stores "YES".
    PanelScene p;
    p.prefs.setString("AudioSettings", "Maybe");
    p.build();
    // The panel has not been opened here, so the click works on a switch that has not started yet.
    // It goes by the stored text, and whatever is not YES becomes YES.
    p.soundSwitch->ToggleClicked();
    EXPECT_EQ(p.prefs.getString("AudioSettings", ""), "YES");
}

TEST(Pause, PauseStopsTheGameClockAndTheToggleKeepsItsOwnFlag) {
    PanelScene p;
    p.build();
    auto* pause = p.scene.createObject("Pause")->addComponent<Pause>();
    const float before = p.scene.time().time;
    // Sets the time scale but leaves the `paused` flag alone; in this test the flag moves with
    // TogglePause.
    pause->PauseGame();
    p.frame(30);
    // Equal to the last bit, because a frame at scale zero adds exactly 0 to the clock.
    EXPECT_EQ(p.scene.time().time, before);
    EXPECT_FALSE(pause->paused);
    pause->TogglePause();  // not flagged as paused: it pauses (again) and sets the flag
    EXPECT_EQ(p.scene.time().timeScale, 0);
    EXPECT_TRUE(pause->paused);
    EXPECT_TRUE(invokeOperation(*pause, "TogglePause"));
    EXPECT_EQ(p.scene.time().timeScale, 1);
    EXPECT_FALSE(pause->paused);
    // Direct pause and unpause work as a pair whatever the flag says.
    pause->PauseGame();
    pause->UnpauseGame();
    EXPECT_EQ(p.scene.time().timeScale, 1);
}

TEST(Pause, AFixedTimeScaleOverridesAPauseAtTheNextFrame) {
    PanelScene p;
    p.build();
    auto* pause = p.scene.createObject("Pause")->addComponent<Pause>();
    // Writes its scale again in each frame, so the 0 set by PauseGame lasts until the next frame
    // and the scale is then 0.5 again.
    p.scene.createObject("Slow")->addComponent<CustomTimeScale>()->timeScale = 0.5f;
    p.frame();
    EXPECT_EQ(p.scene.time().timeScale, 0.5f);
    pause->PauseGame();
    p.frame();
    EXPECT_EQ(p.scene.time().timeScale, 0.5f);
}
