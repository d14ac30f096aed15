/*
 * Checks how named sound requests, vibration reasons and single audio sources end up as plays and
 * pulses. SoundWorld builds the settings, the vibration component and a manager with four child
 * sounds, then runs one frame; its tests call PlaySound or Vibrate and read the counts kept by the
 * silent backend and the haptics log. The AudioSource tests leave the manager out and work on
 * sources placed directly in a scene.
 */
#include <gtest/gtest.h>

#include "SoundTestScene.h"
#include "platform/data/AssetLibrary.h"
#include "platform/runtime/Frame.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "settings/VibrationsOperator.h"

using namespace isles;

namespace {

constexpr float kFrame = 1.0f / 60;

struct SoundWorld : test::SoundTestScene {
    AudioSettings* settings = nullptr;
    SoundManager* manager = nullptr;
    VibrationsOperator* vibrations = nullptr;

    SoundWorld() {
        // Creation stays open until the settings link and the four children are in place, so the
        // manager comes alive with them already there.
        scene.beginCreation();
        settings = scene.createObject("AudioSettings")->addComponent<AudioSettings>();
        vibrations = scene.createObject("Vibrations")->addComponent<VibrationsOperator>();
        GameObject* sounds = scene.createObject("Sounds");
        manager = sounds->addComponent<SoundManager>();
        manager->audioSettings = settings;
        // Each name serves as both object name and clip name. Two children are called bump, so one
        // request for it counts two plays under that name.
        sound("click", sounds);
        sound("bump", sounds);
        sound("ObjectUnlocked", sounds);
        sound("bump", sounds);
        scene.endCreation();
        runFrame(scene, kFrame);
    }
};

} // namespace

TEST(SoundManager, PlaysEveryChildWithExactlyTheRequestedName) {
    struct Case {
        const char* request;
        int click, bump, unlocked;
    };
    // Click with a capital matches no child, so the comparison is case-sensitive.
    for (const Case c : {Case{"click", 1, 0, 0}, Case{"Click", 0, 0, 0}, Case{"bump", 0, 2, 0},
                         Case{"ObjectUnlocked", 0, 0, 1}, Case{"Step7", 0, 0, 0}, Case{"", 0, 0, 0}}) {
        // A fresh world per case keeps the counts of one request out of the next.
        SoundWorld w;
        w.manager->PlaySound(c.request);
        EXPECT_EQ(w.audio.playCount("click"), c.click) << c.request;
        EXPECT_EQ(w.audio.playCount("bump"), c.bump) << c.request;
        EXPECT_EQ(w.audio.playCount("ObjectUnlocked"), c.unlocked) << c.request;
    }
}

TEST(SoundManager, RebuildsItsSoundsFromItsChildrenInChildOrder) {
    SoundWorld w;
    // A wrong size has to stop the test here, because the next line indexes the vector. In child
    // order the list is click, bump, ObjectUnlocked, bump, which puts ObjectUnlocked at index 2.
    ASSERT_EQ(w.manager->sounds.size(), 4u);
    EXPECT_EQ(w.manager->sounds[2]->gameObject().name(), "ObjectUnlocked");
}

TEST(SoundManager, AudioOffDropsSoundsButHapticsStillFire) {
    SoundWorld w;
    // AudioOn gates PlaySound alone; Vibrate does not consult it, so the light pulse below still
    // arrives.
    w.settings->AudioOn = false;
    w.manager->PlaySound("click");
    w.vibrations->Vibrate("ResourceExchanged");
    EXPECT_TRUE(w.audio.played().empty());
    EXPECT_EQ(w.haptics.lightCount(), 1);

    w.settings->AudioOn = true;  // not queued: only the new request plays
    w.manager->PlaySound("click");
    EXPECT_EQ(w.audio.playCount("click"), 1);
}

TEST(VibrationsOperator, ReasonsGiveTheirPulseAndTheSwitchSilencesAll) {
    struct Case {
        const char* reason;
        int light, medium;
    };
    // The table holds the counts for the switch turned on; turned off, both must be 0 for every
    // reason. Reasons are matched by exact case too: objectUnlocked gives no pulse.
    for (bool on : {true, false}) {
        for (const Case c : {Case{"ObjectUnlocked", 0, 1}, Case{"DepositReducing", 1, 0},
                             Case{"ResourceExchanged", 1, 0}, Case{"ManyResourceCaptions", 1, 0},
                             Case{"objectUnlocked", 0, 0}, Case{"click", 0, 0}}) {
            SoundWorld w;
            w.vibrations->VibrationsOn = on;
            w.vibrations->Vibrate(c.reason);
            EXPECT_EQ(w.haptics.lightCount(), on ? c.light : 0) << c.reason;
            EXPECT_EQ(w.haptics.mediumCount(), on ? c.medium : 0) << c.reason;
        }
    }
}

TEST(SoundStatics, AreSetAtCreationLastOneWinsAndClearedWithTheirComponent) {
    {
        // Locals are destroyed in reverse order, so second goes first, while the statics still
        // point at its components. They are read again only after both worlds are gone.
        SoundWorld first;
        SoundWorld second;
        EXPECT_EQ(SoundManager::instance, second.manager);
        EXPECT_EQ(AudioSettings::instance, second.settings);
        EXPECT_EQ(VibrationsOperator::instance, second.vibrations);
    }
    EXPECT_EQ(SoundManager::instance, nullptr);
    EXPECT_EQ(AudioSettings::instance, nullptr);
    EXPECT_EQ(VibrationsOperator::instance, nullptr);
}

TEST(AudioSource, PlaysItsFileThroughTheBackendAndCountsWithoutOne) {
    test::SoundTestScene w;
    FileAsset wav;
    wav.absolutePath = ISLES_ASSETS_DIR "/sounds/click.ogg";
    auto* source = w.scene.createObject("click")->addComponent<AudioSource>();
    source->clip = &wav;
    source->pitch = 1.3f;
    source->Play();
    // Guards the element access below: without a recorded play there is no entry 0 to read.
    ASSERT_EQ(w.audio.played().size(), 1u);
    EXPECT_EQ(w.audio.played()[0].name, "click");
    EXPECT_FLOAT_EQ(w.audio.played()[0].pitch, 1.3f);
    ASSERT_NE(source->loadedClip(), nullptr);
    EXPECT_FALSE(source->loadedClip()->decoded());  // a backend that plays nothing needs no samples

    // This scene gets no services and so has no audio backend; the number of plays has to come
    // from the source itself.
    Scene silent("no audio");
    auto* unheard = silent.createObject("click")->addComponent<AudioSource>();
    unheard->clip = &wav;
    unheard->Play();
    unheard->Play();
    EXPECT_EQ(unheard->playCount(), 2);
}

TEST(AudioSource, AMissingOrBrokenClipIsReportedWithTheObjectAndPlaysNothing) {
    test::SoundTestScene w;
    FileAsset missing;
    missing.absolutePath = "/nonexistent/sounds/none.ogg";
    GameObject* sounds = w.scene.createObject("Sounds");
    auto* source = w.scene.createObject("none", sounds)->addComponent<AudioSource>();
    source->clip = &missing;
    source->Play();
    EXPECT_TRUE(w.audio.played().empty());
    EXPECT_EQ(w.log.count(LogLevel::Error), 1);
    // The log names the object by its path from the root, parent included, so a message can be
    // traced to one object in the scene.
    EXPECT_TRUE(w.log.contains("/Sounds/none"));
    EXPECT_TRUE(w.log.contains("none.ogg"));
}

TEST(AudioSource, PlayOnEnableLoopsWhileItsObjectIsOn) {
    test::SoundTestScene w;
    GameObject* music = w.scene.createObject("BackgroundSounds");
    w.scene.beginCreation();
    auto* source = w.sound("Music", music);
    // Both flags are set before endCreation(), because that is when the object is enabled and
    // playOnEnable takes effect.
    source->loop = true;
    source->playOnEnable = true;
    w.scene.endCreation();
    EXPECT_TRUE(source->isPlaying());
    // The parent is switched, not the source's own object, so the source has to follow the state
    // of its ancestors.
    music->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    music->setActive(true);
    // One play from creation and one from showing the parent again make 2; looping adds none.
    EXPECT_EQ(w.audio.playCount("Music"), 2);
}
