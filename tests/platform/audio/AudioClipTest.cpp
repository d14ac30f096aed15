/*
 * Feeds WAV and Ogg Vorbis data to AudioClip and checks what comes out: interleaved stereo floats
 * at the mixer rate, or a message that names the source and the reason. The WAV images are built
 * in memory by wavBytes, while the Ogg tests read real sounds from ISLES_ASSETS_DIR and so need
 * that folder. Loading with decoding switched off is compared with a full load, since both must
 * agree on name, length and refusals.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/OggVorbisHeaders.h"

#include "WavBytes.h"

namespace isles {
namespace {

using test::WavSpec;
using test::wavBytes;

// Fixes the clip name and the source name, so tests can look for "clip" in the result and
// "mem.wav: " in the error.
std::optional<AudioClip> parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return AudioClip::parseWav("clip", bytes.data(), bytes.size(), "mem.wav", error);
}

TEST(AudioClip, MonoAtTheMixerRateIsCopiedToBothChannels) {
    std::string error;
    const auto clip = parse(wavBytes({16384, -32768, 32767}), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "clip");
    ASSERT_EQ(clip->frames(), 3);
    // Samples are divided by 32768, so 16384 becomes 0.5 and -32768 exactly -1, while 32767 stays
    // just below 1. Each value stands twice, for left and right.
    const float expected[] = {0.5f, 0.5f, -1.0f, -1.0f, 32767.0f / 32768, 32767.0f / 32768};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(clip->samples()[i], expected[i]) << i;
}

TEST(AudioClip, OtherRatesAreResampledToTheMixerRate) {
    // Stereo at half the mixer rate: twice the frames, the new ones halfway between neighbours.
    WavSpec spec;
    spec.channels = 2;
    spec.sampleRate = AudioClip::kSampleRate / 2;
    std::string error;
    // Two stereo frames, (0, 0.25) and (0.5, -0.25), become four, read at source positions 0, 0.5,
    // 1 and 1.5. Position 0.5 blends to (0.25, 0); position 1.5 has no frame after it, so the last
    // one is held.
    const auto clip = parse(wavBytes({0, 8192, 16384, -8192}, spec), error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->frames(), 4);
    const float expected[] = {0.0f, 0.25f, 0.25f, 0.0f, 0.5f, -0.25f, 0.5f, -0.25f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(clip->samples()[i], expected[i]) << i;
}

TEST(AudioClip, BadFilesGiveAnErrorThatSaysWhereAndWhat) {
    // The samples stay the same and unchanged fields keep the WavSpec defaults, so a refusal comes
    // from what the lambda changed.
    auto withSpec = [](auto change) {
        WavSpec spec;
        change(spec);
        return wavBytes({1, 2, 3, 4}, spec);
    };
    auto truncated = wavBytes({1, 2, 3, 4});
    // The data chunk comes last and announces 8 bytes; after the cut only 5 are left, so the
    // message must point at that chunk.
    truncated.resize(truncated.size() - 3);
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {{'n', 'o', 'p', 'e'}, "not a WAV file"},
        {truncated, "'data' at byte"},
        {withSpec([](WavSpec& s) { s.bits = 8; }), "expected 16-bit PCM"},
        {withSpec([](WavSpec& s) { s.format = 3; s.bits = 32; }), "expected 16-bit PCM"},
        {withSpec([](WavSpec& s) { s.channels = 6; }), "channel count 6"},
        {withSpec([](WavSpec& s) { s.sampleRate = 0; }), "sample rate is 0"},
        {withSpec([](WavSpec& s) { s.withData = false; }), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.bytes, error)) << c.message;
        // Source and reason are searched for separately, which leaves the wording between them
        // free to change.
        EXPECT_NE(error.find("mem.wav: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(AudioClip, AMissingFileNamesItsPath) {
    std::string error;
    EXPECT_FALSE(AudioClip::load("/no/such/dir/click.ogg", error));
    EXPECT_EQ(error, "/no/such/dir/click.ogg: cannot open the file");
}

TEST(AudioClip, EveryShippedSoundLoadsAndIsAudible) {
    // A fixed list: a sound added to the folder is not checked for loudness until its name is
    // added here.
    const char* names[] = {"click", "bump", "ObjectUnlocked", "Step1", "Step2", "Step3", "Step4", "Step5",
                           "Step6", "HitWood", "HitStone", "Music", "VictoryHighlight", "VictoryFanfare"};
    for (const char* name : names) {
        std::string error;
        const auto clip = AudioClip::load(std::string(ISLES_ASSETS_DIR) + "/sounds/" + name + ".ogg", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name(), name);
        float peak = 0;
        // Two floats per frame, so this covers both channels.
        for (int i = 0; i < clip->frames() * 2; ++i) peak = std::max(peak, std::fabs(clip->samples()[i]));
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LT(peak, 0.9f) << name; // headroom, so a few sounds at once seldom clip
        EXPECT_LT(clip->seconds(), std::string(name) == "Music" ? 17.0 : 2.0) << name;
    }
}

TEST(AudioClip, TheMusicLoopStartsAndEndsQuietlySoItLoopsWithoutAClick) {
    std::string error;
    const auto music = AudioClip::load(std::string(ISLES_ASSETS_DIR) + "/sounds/Music.ogg", error);
    ASSERT_TRUE(music) << error;
    EXPECT_NEAR(music->seconds(), 16.0, 0.01);
    const float* s = music->samples();
    // Frames are interleaved, so last * 2 is the left sample of the final frame.
    const int last = music->frames() - 1;
    // With both ends within 0.01 of zero, the jump from the end back to the start stays under
    // 0.02.
    EXPECT_LT(std::fabs(s[0]), 0.01f);
    EXPECT_LT(std::fabs(s[last * 2]), 0.01f);
}

// Gives an empty vector when the file cannot be opened, so callers that index into the result must
// check its size first.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AudioClip, AnUnheardClipHasTheNameAndLengthOfTheDecodedOneButNoSamples) {
    std::string error;
    // Every clip the game ships: the unheard length is read from the page headers, not decoded.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ISLES_ASSETS_DIR) + "/sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        const auto heard = AudioClip::load(entry.path().string(), error);
        const auto unheard = AudioClip::load(entry.path().string(), error, false);
        ASSERT_TRUE(heard && unheard) << error;
        EXPECT_TRUE(heard->decoded());
        EXPECT_FALSE(unheard->decoded());
        EXPECT_EQ(unheard->name(), entry.path().stem().string());
        EXPECT_EQ(unheard->frames(), heard->frames()) << entry.path();
        const auto bytes = fileBytes(entry.path().string());
        EXPECT_TRUE(readOggVorbisHeaders(bytes.data(), bytes.size())) << entry.path();  // not the decoder's way
        // A clip without samples still has a length and does not count as empty, so code that
        // needs the samples has to ask decoded() instead.
        EXPECT_FALSE(unheard->empty());
        Mixer mixer;  // nothing to mix, so nothing starts
        EXPECT_EQ(mixer.play(*unheard), 0u);
    }

    WavSpec spec;
    // Half the mixer rate makes the length depend on resampling: four source frames must be
    // reported as eight even when no samples are produced.
    spec.sampleRate = AudioClip::kSampleRate / 2;
    const auto wav = wavBytes({1, 2, 3, 4}, spec);
    const auto wavUnheard = AudioClip::parseWav("w", wav.data(), wav.size(), "mem.wav", error, false);
    ASSERT_TRUE(wavUnheard) << error;
    EXPECT_EQ(wavUnheard->frames(), parse(wav, error)->frames());
    EXPECT_FALSE(wavUnheard->decoded());
}

TEST(AudioClip, BrokenOggFilesGiveAnErrorThatSaysWhereAndWhat) {
    const auto good = fileBytes(std::string(ISLES_ASSETS_DIR) + "/sounds/Music.ogg");
    // Catches a file that did not open, and keeps the offsets used below (60, 400 and 100 from the
    // end) inside the data.
    ASSERT_GT(good.size(), 8000u);
    auto garbled = good;
    // XOR with a nonzero value changes each byte in the range. The first 40 bytes stay intact, so
    // the data still starts as an Ogg file and must be refused for its contents.
    for (std::size_t i = 40; i < 400; ++i) garbled[i] ^= 0x5a;
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {{'R', 'I', 'F', 'F', 0, 0}, "not an Ogg file"},
        {std::vector<std::uint8_t>(good.begin(), good.begin() + 60), "not a readable Ogg Vorbis stream"},
        {garbled, "not a readable Ogg Vorbis stream"},
    };
    for (const Case& c : cases) {
        for (const bool decode : {true, false}) {  // refused alike whether decoded or only checked
            std::string error;
            EXPECT_FALSE(AudioClip::parseOgg("m", c.bytes.data(), c.bytes.size(), "mem.ogg", error, decode)) << c.message << decode;
            EXPECT_NE(error.find("mem.ogg: "), std::string::npos) << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
        }
    }
    // A file cut inside its last page is judged alike whether decoded or only checked.
    const std::vector<std::uint8_t> cut(good.begin(), good.end() - 100);
    std::string error;
    const auto heard = AudioClip::parseOgg("m", cut.data(), cut.size(), "mem.ogg", error);
    const auto unheard = AudioClip::parseOgg("m", cut.data(), cut.size(), "mem.ogg", error, false);
    // Whether the cut file is accepted is left open; only a difference between the two ways of
    // loading fails.
    ASSERT_EQ(bool(heard), bool(unheard));
    if (heard) {
        EXPECT_EQ(unheard->frames(), heard->frames());
    }
}

} // namespace
} // namespace isles
