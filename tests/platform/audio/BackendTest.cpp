#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/log/Log.h"

namespace isles {
namespace {

AudioClip tone(const char* name) { return AudioClip(name, std::vector<float>(200, 0.1f)); }

TEST(SilentAudioBackend, CountsPlaysByNameAndLogsThemInOrder) {
    const AudioClip click = tone("click");
    const AudioClip step = tone("Step3");
    SilentAudioBackend audio;
    audio.play(click);
    audio.play(step, 0.5f, 1.45f);
    audio.play(click);

    EXPECT_EQ(audio.playCount("click"), 2);
    EXPECT_EQ(audio.playCount("Step3"), 1);
    EXPECT_EQ(audio.playCount("Click"), 0); // names are compared exactly
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[1].name, "Step3");
    EXPECT_FLOAT_EQ(audio.played()[1].pitch, 1.45f);
    EXPECT_FLOAT_EQ(audio.played()[1].gain, 0.5f);

    audio.clearLog();
    EXPECT_EQ(audio.playCount("click"), 0);
    EXPECT_TRUE(audio.played().empty());
}

// A long headless run keeps counts, not a history: memory stays flat however many sounds play.
TEST(SilentAudioBackend, KeepsCountsAndOnlyTheLastStartsInDetail) {
    const AudioClip click = tone("click");
    const AudioClip bump = tone("bump");
    SilentAudioBackend audio;
    for (int i = 0; i < 100000; ++i) audio.play(i % 2 ? click : bump, 1.0f, 1.0f + float(i) * 1e-5f);
    EXPECT_EQ(audio.playCount("click"), 50000);
    EXPECT_EQ(audio.startCount(), 100000);
    ASSERT_EQ(audio.played().size(), SilentAudioBackend::kRecentStarts);
    EXPECT_EQ(audio.played().back().name, "click");
    EXPECT_FLOAT_EQ(audio.played().back().pitch, 1.0f + 99999e-5f);
}

TEST(SilentAudioBackend, MutedPlaysAreLoggedButNotCounted) {
    const AudioClip bump = tone("bump");
    SilentAudioBackend audio;
    audio.setMuted(true);
    audio.play(bump);
    EXPECT_EQ(audio.playCount("bump"), 0);
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_TRUE(audio.played()[0].muted);
}

TEST(SilentAudioBackend, OneShotsAreOverAtOnceWhileLoopsRunUntilStopped) {
    const AudioClip music = tone("Music");
    SilentAudioBackend audio;
    const VoiceId shot = audio.play(music);
    const VoiceId loop = audio.play(music, 0.3f, 1.0f, true);
    EXPECT_NE(shot, 0u);
    EXPECT_FALSE(audio.isPlaying(shot));
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_EQ(audio.play(AudioClip{}), 0u);
}

// SDL reads the driver name when its audio starts, so each test sets it before the backend.
TEST(SdlAudioBackend, FallsBackToSilentWithOneInfoLineWhenNoDeviceOpens) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    const AudioClip click = tone("click");
    {
        SdlAudioBackend audio;
        EXPECT_FALSE(audio.opened());
        EXPECT_EQ(audio.play(click), 0u);
        audio.setMuted(true);
        audio.stopAll();
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_NE(log.lines()[0].text.find("audio: "), std::string::npos) << log.lines()[0].text;
}

TEST(SdlAudioBackend, PlaysOnAnOpenDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    const AudioClip music = tone("Music");
    SdlAudioBackend audio;
    ASSERT_TRUE(audio.opened()) << (log.lines().empty() ? "" : log.lines()[0].text);
    const VoiceId loop = audio.play(music, 0.5f, 1.0f, true);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.setMasterGain(0.25f);
    EXPECT_FLOAT_EQ(audio.masterGain(), 0.25f);
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_TRUE(log.lines().empty());
}

// SDL's disk driver writes what the callback mixed into a file: the clip must come out there as
// float stereo frames, in order.
TEST(SdlAudioBackend, TheDeviceCallbackPullsTheMixer) {
    const std::string path = std::string(ISLES_BINARY_DIR) + "/sdl-disk-audio.raw";
    std::filesystem::remove(path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    std::vector<float> samples;
    for (int i = 0; i < 64; ++i) {
        samples.push_back(float(i + 1) / 128.0f);
        samples.push_back(-float(i + 1) / 128.0f);
    }
    const AudioClip clip("ramp", samples);
    {
        LogCapture log;
        SdlAudioBackend audio;
        ASSERT_TRUE(audio.opened());
        const VoiceId v = audio.play(clip);
        // Not a timing check: it only waits (a generous while at most) for the voice to be mixed.
        for (int i = 0; i < 1000 && audio.isPlaying(v); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_FALSE(audio.isPlaying(v));
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<float> written;
    float f;
    while (in.read(reinterpret_cast<char*>(&f), sizeof f)) written.push_back(f);
    // The voice may start in the middle of a buffer: find its first frame, then compare them all.
    const auto start = std::find(written.begin(), written.end(), samples[0]);
    ASSERT_GE(written.end() - start, std::ptrdiff_t(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_FLOAT_EQ(start[i], samples[i]) << i;
    std::filesystem::remove(path);
}

} // namespace
} // namespace isles
