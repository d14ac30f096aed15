#pragma once
// A sound clip in the mixer's format: interleaved stereo float frames at AudioClip::kSampleRate.
// Clips are loaded once (16-bit PCM WAV, mono or stereo, any rate) and converted on load, so the
// mixer never converts while it plays.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip() = default;
    // From interleaved stereo samples that are already at kSampleRate.
    AudioClip(std::string name, std::vector<float> stereo);

    // From 16-bit samples, 1 or 2 interleaved channels at any positive rate.
    static AudioClip fromPcm16(std::string name, const std::int16_t* samples, std::size_t frames, int channels,
                               int sampleRate);

    // Reads a WAV file. The clip is named after the file, without folder and extension
    // ("assets/sounds/click.wav" gives "click"). On failure returns nothing and puts a message that
    // names the file and what is wrong with it into `error`.
    static std::optional<AudioClip> loadWav(const std::string& path, std::string& error);
    // The same for a WAV image in memory; `source` names it in messages.
    static std::optional<AudioClip> parseWav(std::string name, const std::uint8_t* bytes, std::size_t size,
                                             std::string_view source, std::string& error);

    const std::string& name() const { return name_; }
    int frames() const { return int(samples_.size() / kChannels); }
    bool empty() const { return samples_.empty(); }
    double seconds() const { return double(frames()) / kSampleRate; }
    // Interleaved left/right samples, frames() * 2 of them.
    const float* samples() const { return samples_.data(); }

private:
    std::string name_;
    std::vector<float> samples_;
};

} // namespace isles
