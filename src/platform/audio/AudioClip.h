#pragma once
// A sound clip in the mixer's format: interleaved stereo float frames at AudioClip::kSampleRate.
// Clips are loaded once (Ogg Vorbis or 16-bit PCM WAV, mono or stereo, any rate) and converted on
// load, so the mixer never converts while it plays. A clip may also be "unheard": checked and named,
// with its length, but never decoded, for backends that play nothing (headless runs).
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

    // A clip that is only a name and a length (frames at kSampleRate).
    static AudioClip unheard(std::string name, int frames);

    // From 16-bit samples, 1 or 2 interleaved channels at any positive rate.
    static AudioClip fromPcm16(std::string name, const std::int16_t* samples, std::size_t frames, int channels,
                               int sampleRate);

    // Reads a sound file, Ogg Vorbis (".ogg") or WAV (any other name). The clip is named after the
    // file, without folder and extension ("assets/sounds/click.ogg" gives "click"). On failure
    // returns nothing and puts a message that names the file and what is wrong with it into `error`.
    // With `decode` false the file is read and checked but its samples are not decoded: the clip is
    // unheard.
    static std::optional<AudioClip> load(const std::string& path, std::string& error, bool decode = true);
    // The same for a WAV image in memory; `source` names it in messages.
    static std::optional<AudioClip> parseWav(std::string name, const std::uint8_t* bytes, std::size_t size,
                                             std::string_view source, std::string& error, bool decode = true);
    // The same for an Ogg Vorbis image in memory.
    static std::optional<AudioClip> parseOgg(std::string name, const std::uint8_t* bytes, std::size_t size,
                                             std::string_view source, std::string& error, bool decode = true);

    const std::string& name() const { return name_; }
    // Length in frames at kSampleRate, unheard clips included.
    int frames() const { return frames_; }
    bool empty() const { return frames_ == 0; }
    // False for an unheard clip: samples() then holds nothing.
    bool decoded() const { return samples_.size() == std::size_t(frames_) * kChannels; }
    double seconds() const { return double(frames()) / kSampleRate; }
    // Interleaved left/right samples, frames() * 2 of them.
    const float* samples() const { return samples_.data(); }

private:
    std::string name_;
    std::vector<float> samples_;
    int frames_ = 0;
};

} // namespace isles
