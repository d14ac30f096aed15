/*
 * Drives Mixer directly, without an audio device: voices advance only as mix() is called, so a
 * test decides exactly how many frames pass. Clips made by ramp() show which clip frame was read,
 * and those from constant() show the level. Together the tests pin down summing, pitch, looping,
 * muting, the life of voice ids and what happens when the voices run out.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace isles {
namespace {

// A clip whose frame i holds (i + 1) / 1000 on the left and the negative on the right, so every
// output frame tells which clip frame (or blend of two) it came from.
AudioClip ramp(int frames, const char* name = "ramp") {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) {
        // Counting from 1 keeps frame 0 distinct from silence.
        s.push_back(float(i + 1) / 1000.0f);
        s.push_back(-float(i + 1) / 1000.0f);
    }
    return AudioClip(name, std::move(s));
}

// A flat clip gives the same value at each position, which leaves gain, muting and the end of the
// clip as the things that can change the output.
AudioClip constant(int frames, float left, float right) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(left);
        s.push_back(right);
    }
    return AudioClip("constant", std::move(s));
}

std::vector<float> mixFrames(Mixer& m, int frames) {
    std::vector<float> out(std::size_t(frames) * 2, 99.0f); // mix() must overwrite the garbage
    m.mix(out.data(), frames);
    return out;
}

// Frames the mixer renders before a voice of this clip stops.
int framesUntilDone(Mixer& m, VoiceId v) {
    int frames = 0;
    float one[2];
    // One frame per call makes the count exact. The cap turns a voice that does not end into a
    // wrong count instead of a hang.
    while (m.isPlaying(v) && frames < 100000) {
        m.mix(one, 1);
        ++frames;
    }
    return frames;
}

TEST(Mixer, SumsVoicesWithTheirGainsAndTheMasterGain) {
    const AudioClip a = constant(8, 0.25f, -0.125f);
    const AudioClip b = constant(8, 0.5f, 0.25f);
    Mixer m;
    m.play(a);
    const VoiceId vb = m.play(b, 0.5f);
    auto out = mixFrames(m, 2);
    // Left is 0.25 + 0.5 * 0.5 = 0.5; right is -0.125 + 0.25 * 0.5 = 0.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);

    m.setGain(vb, 1.0f);
    m.setMasterGain(0.5f);
    out = mixFrames(m, 2);
    // Second frame of the new block: left (0.25 + 0.5) * 0.5 = 0.375, right (-0.125 + 0.25) * 0.5
    // = 0.0625. The voice gain changed while the voice was playing.
    EXPECT_FLOAT_EQ(out[2], 0.375f);
    EXPECT_FLOAT_EQ(out[3], 0.0625f);
}

TEST(Mixer, ClipsTheSumToFullScale) {
    const AudioClip loud = constant(4, 0.75f, -0.75f);
    Mixer m;
    m.play(loud);
    m.play(loud);
    // The two voices add up to 1.5 and -1.5 before the limit is applied.
    const auto out = mixFrames(m, 1);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -1.0f);
}

TEST(Mixer, WithNoVoicesWritesSilence) {
    Mixer m;
    for (float s : mixFrames(m, 16)) EXPECT_EQ(s, 0.0f);
}

TEST(Mixer, PitchScalesTheNumberOfFramesAVoicePlays) {
    const AudioClip clip = ramp(100);
    struct Case {
        float pitch;
        int frames;
    };
    // The count is the clip length divided by the pitch, rounded up. Pitch 3 reads frames 0, 3,
    // ... 99, which is 34 reads; pitch 1.5 also reaches 99, on its 67th.
    for (const Case c : {Case{1.0f, 100}, Case{2.0f, 50}, Case{0.5f, 200}, Case{3.0f, 34}, Case{1.5f, 67}}) {
        Mixer m;
        const VoiceId v = m.play(clip, 1.0f, c.pitch);
        EXPECT_EQ(framesUntilDone(m, v), c.frames) << "pitch " << c.pitch;
    }
}

TEST(Mixer, PitchTwoSkipsEveryOtherFrameAndStopsAtTheEnd) {
    const AudioClip clip = ramp(10);
    Mixer m;
    const VoiceId v = m.play(clip, 1.0f, 2.0f);
    const auto out = mixFrames(m, 8);
    // Reads clip frames 0, 2, 4, 6 and 8, so the values are 1, 3, 5, 7 and 9 thousandths. The next
    // position, 10, is past the end.
    for (int f = 0; f < 5; ++f) {
        EXPECT_FLOAT_EQ(out[f * 2], float(2 * f + 1) / 1000.0f) << f;
        EXPECT_FLOAT_EQ(out[f * 2 + 1], -float(2 * f + 1) / 1000.0f) << f;
    }
    // The voice ends inside the block, and the rest of it must be silent.
    for (int f = 5; f < 8; ++f) EXPECT_EQ(out[f * 2], 0.0f) << f;
    EXPECT_FALSE(m.isPlaying(v));
}

TEST(Mixer, HalfPitchInterpolatesBetweenFrames) {
    const AudioClip clip = ramp(4);
    Mixer m;
    m.play(clip, 1.0f, 0.5f);
    // Output frame f reads position f / 2: frame 5 reads 2.5, halfway between values 3 and 4.
    const auto out = mixFrames(m, 8);
    const float expected[] = {1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4}; // the last frame holds at the end
    for (int f = 0; f < 8; ++f) EXPECT_FLOAT_EQ(out[f * 2], expected[f] / 1000.0f) << f;
}

TEST(Mixer, AFinishedVoiceFreesItsSlotAndItsIdStaysDead) {
    const AudioClip clip = ramp(10);
    Mixer m;
    const VoiceId first = m.play(clip);
    mixFrames(m, 10); // exactly the clip's length: the voice ends in this call
    EXPECT_FALSE(m.isPlaying(first));
    EXPECT_EQ(m.activeVoices(), 0);

    const VoiceId second = m.play(clip);
    EXPECT_NE(second, first);
    m.stop(first); // a stale id must not stop the voice that took the slot
    EXPECT_TRUE(m.isPlaying(second));
    // The ramp peaks at 10 / 1000, so two voices sounding together would go over the limit.
    for (float s : mixFrames(m, 12)) EXPECT_LE(std::fabs(s), 0.01f);
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(Mixer, ALoopingVoiceWrapsAroundUntilStopped) {
    const AudioClip clip = ramp(10);
    Mixer m;
    const VoiceId v = m.play(clip, 1.0f, 1.0f, true);
    const auto out = mixFrames(m, 35);
    // Clip frame 0 follows frame 9 directly: output frame 10 is 1 / 1000 again, with no gap and no
    // repeated frame.
    for (int f = 0; f < 35; ++f) EXPECT_FLOAT_EQ(out[f * 2], float(f % 10 + 1) / 1000.0f) << f;
    EXPECT_TRUE(m.isPlaying(v));

    m.stop(v);
    EXPECT_FALSE(m.isPlaying(v));
    for (float s : mixFrames(m, 4)) EXPECT_EQ(s, 0.0f);
}

TEST(Mixer, ALoopWithFractionalPitchBlendsItsLastFrameIntoItsFirst) {
    const AudioClip clip = ramp(2);
    Mixer m;
    m.play(clip, 1.0f, 0.5f, true);
    const auto out = mixFrames(m, 6);
    // Position 1.5 lies between the last frame (2) and the first (1), giving 1.5 where a one-shot
    // would hold 2. Position 2 then wraps to 0.
    const float expected[] = {1, 1.5f, 2, 1.5f, 1, 1.5f};
    for (int f = 0; f < 6; ++f) EXPECT_FLOAT_EQ(out[f * 2], expected[f] / 1000.0f) << f;
}

TEST(Mixer, MutedVoicesAreSilentButKeepTheirTime) {
    const AudioClip clip = constant(10, 0.5f, 0.5f);
    Mixer m;
    m.setMuted(true);
    const VoiceId v = m.play(clip);
    for (float s : mixFrames(m, 6)) EXPECT_EQ(s, 0.0f);
    EXPECT_TRUE(m.isPlaying(v));
    m.setMuted(false);
    // Six frames passed while muted, so this call starts at clip frame 6 and has four left to
    // play.
    const auto out = mixFrames(m, 6);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[8], 0.0f); // frame 4 of this call is frame 10 of the clip: over
    EXPECT_FALSE(m.isPlaying(v));
}

TEST(Mixer, WhenFullTheOldestOneShotMakesRoomButLoopsAreKept) {
    const AudioClip clip = ramp(1000);
    Mixer m;
    const VoiceId loop = m.play(clip, 1.0f, 1.0f, true);
    const VoiceId oldest = m.play(clip);
    // Starts at 2 because the loop and the oldest one-shot already hold two voices.
    for (int i = 2; i < Mixer::kMaxVoices; ++i) m.play(clip);
    EXPECT_EQ(m.activeVoices(), Mixer::kMaxVoices);

    // The loop started before the one-shot that gets replaced, so age alone does not decide.
    const VoiceId extra = m.play(clip);
    EXPECT_NE(extra, 0u);
    EXPECT_TRUE(m.isPlaying(extra));
    EXPECT_FALSE(m.isPlaying(oldest));
    EXPECT_TRUE(m.isPlaying(loop));

    Mixer loops;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) loops.play(clip, 1.0f, 1.0f, true);
    // With only loops playing there is nothing to replace, and the new sound is refused with id 0.
    EXPECT_EQ(loops.play(clip), 0u);
}

TEST(Mixer, NothingStartsForAnEmptyClipAndBadPitchesStillEnd) {
    Mixer m;
    EXPECT_EQ(m.play(AudioClip{}), 0u);
    EXPECT_EQ(m.activeVoices(), 0);

    // A pitch of 0 (or below, or NaN) would freeze the voice forever; it plays at the slowest rate.
    const AudioClip clip = ramp(4);
    for (float pitch : {0.0f, -1.0f, std::nanf("")}) {
        const VoiceId v = m.play(clip, 1.0f, pitch);
        // A 4-frame clip lasting 64 frames means the slowest rate is a sixteenth of a clip frame
        // per output frame.
        EXPECT_EQ(framesUntilDone(m, v), 4 * 16) << pitch;
    }
}

} // namespace
} // namespace isles
