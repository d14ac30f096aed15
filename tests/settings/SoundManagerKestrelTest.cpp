/*
 * Checks when SoundManager_Kestrel lets its click, highlight and fanfare through: the wait after
 * its start must be over and the stored flag must not mute it. KestrelWorld stores the flag, wires
 * the sounds and runs the first frame, so a test only advances the clock, calls the Sound methods
 * and reads the play counts.
 */
#include <gtest/gtest.h>

#include "SoundTestScene.h"
#include "platform/runtime/Frame.h"
#include "settings/SoundManager_Kestrel.h"

using namespace isles;

namespace {

// Frames of 0.5 s keep the clock exact: the component starts at 0.5 s.
constexpr float kHalf = 0.5f;

struct KestrelWorld : test::SoundTestScene {
    SoundManager_Kestrel* kestrel = nullptr;
    AudioSource* highlight = nullptr;

    explicit KestrelWorld(const char* storedAudio = nullptr) {
        // Stored before the component is made, so the flag is there whenever it is read; null
        // leaves the key unset.
        if (storedAudio) prefs.setString("AUDIO", storedAudio);
        scene.beginCreation();
        kestrel = scene.createObject("Kestrel")->addComponent<SoundManager_Kestrel>();
        kestrel->ClickSound = &sound("Click", nullptr)->gameObject();
        highlight = sound("Highlight", nullptr);
        kestrel->VictoryHighlightSound = &highlight->gameObject();
        kestrel->VictoryFanfareSound = &sound("Fanfare", nullptr)->gameObject();
        scene.endCreation();
        runFrame(scene, kHalf);
    }
    void playAll() {
        kestrel->SoundClick();
        kestrel->SoundVictorySegmentHighlight(3);
        kestrel->SoundVictoryFanfare();
    }
};

} // namespace

TEST(SoundManagerKestrel, PlaysOnlyStrictlyAfterItsFirstSecond) {
    KestrelWorld w;
    w.playAll();
    runFrame(w.scene, kHalf);  // 0.5 s after start
    w.playAll();
    runFrame(w.scene, kHalf);  // exactly 1.0 s
    EXPECT_FALSE(w.kestrel->isAudioAvailable());
    w.playAll();
    EXPECT_TRUE(w.audio.played().empty());

    // The clock now reads 2.0 s, 1.5 s after the start. Counts of exactly 1 also show that the
    // earlier refused calls were not queued.
    runFrame(w.scene, kHalf);
    w.playAll();
    EXPECT_EQ(w.audio.playCount("Click"), 1);
    EXPECT_EQ(w.audio.playCount("Highlight"), 1);
    EXPECT_EQ(w.audio.playCount("Fanfare"), 1);
}

TEST(SoundManagerKestrel, HighlightPitchIsSetEvenWhenNothingPlays) {
    KestrelWorld w("OFF");
    // Well past the wait at 2.5 s, so only the OFF flag can hold the sound back.
    for (int i = 0; i < 4; ++i) runFrame(w.scene, kHalf);
    w.kestrel->SoundVictorySegmentHighlight(3);
    EXPECT_FLOAT_EQ(w.highlight->pitch, 1.45f);
    EXPECT_TRUE(w.audio.played().empty());
}

TEST(SoundManagerKestrel, StoredAudioFlag) {
    struct Case {
        const char* stored;
        bool plays;
    };
    // Only the exact text OFF mutes; a missing flag or lower-case off still plays.
    for (const Case c : {Case{nullptr, true}, Case{"ON", true}, Case{"OFF", false}, Case{"off", true}}) {
        KestrelWorld w(c.stored);
        for (int i = 0; i < 3; ++i) runFrame(w.scene, kHalf);
        w.kestrel->SoundClick();
        EXPECT_EQ(w.audio.playCount("Click"), c.plays ? 1 : 0) << (c.stored ? c.stored : "(none)");
    }
}
