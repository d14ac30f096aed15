#pragma once
// A small software mixer. Voices play clips with a gain and a pitch (a playback-rate factor:
// 2 plays twice as fast and an octave up, with linear interpolation between frames), once or in a
// loop. mix() renders interleaved stereo floats and allocates nothing.
//
// The mixer is not thread-safe: a backend that mixes on another thread serialises the calls.
// A clip must outlive the voices that play it.
#include <array>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace isles {

// Identifies one playback. 0 is never a voice: play() returns it when nothing was started.
using VoiceId = std::uint32_t;

class Mixer {
public:
    static constexpr int kMaxVoices = 32;
    // Pitches are kept within this range, so every voice moves forward and ends.
    static constexpr float kMinPitch = 1.0f / 16;
    static constexpr float kMaxPitch = 16.0f;

    // Starts a voice. An empty or unheard clip starts nothing. When every voice is busy, the oldest one-shot
    // voice makes room; when all of them loop, nothing starts.
    VoiceId play(const AudioClip& clip, float gain = 1.0f, float pitch = 1.0f, bool loop = false);
    void stop(VoiceId voice);
    void stopAll();
    bool isPlaying(VoiceId voice) const;
    int activeVoices() const;

    void setGain(VoiceId voice, float gain);
    void setPitch(VoiceId voice, float pitch);

    void setMasterGain(float gain) { masterGain_ = gain; }
    float masterGain() const { return masterGain_; }
    // Muted voices keep running (a muted one-shot ends when it would have), but are not heard.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // Overwrites `frames` interleaved stereo frames of `out` with the sum of all voices, times the
    // master gain, clipped to [-1, 1]; advances the voices and frees the ones that ended.
    void mix(float* out, int frames);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        VoiceId id = 0;
        double position = 0.0; // in clip frames
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;
    Voice* freeSlot();
    static void render(Voice& v, float* out, int frames);

    std::array<Voice, kMaxVoices> voices_{};
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
    bool muted_ = false;
};

} // namespace isles
