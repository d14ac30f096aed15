#pragma once
// Where the game's sounds go. The app picks the backend: SdlAudioBackend plays through the sound
// device, SilentAudioBackend (headless runs and tests) plays nothing and keeps a log of the plays.
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace isles {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip at once. Returns 0 when nothing started. The clip must outlive the voice.
    VoiceId play(const AudioClip& clip, float gain = 1.0f, float pitch = 1.0f, bool loop = false) {
        return start(clip, gain, pitch, loop);
    }
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;

    virtual void setMasterGain(float gain) = 0;
    virtual float masterGain() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;

    // Whether the backend plays clip samples; when not, clips are checked and named but not decoded.
    virtual bool needsSamples() const { return true; }

protected:
    virtual VoiceId start(const AudioClip& clip, float gain, float pitch, bool loop) = 0;
};

} // namespace isles
