#pragma once
// Plays through the sound device: SDL2's audio callback pulls the mixer on SDL's audio thread, and
// every call from the game locks the device while it touches the mixer.
// SDL audio is initialised here and nowhere else, so runs without this backend need no device.
// When the device cannot be opened the backend writes one info line and stays silent: plays
// start nothing and return 0.
#include <cstdint>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"

namespace isles {

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Whether a device is open (false: the silent fallback).
    bool opened() const { return device_ != 0; }

    void stop(VoiceId voice) override;
    void stopAll() override;
    bool isPlaying(VoiceId voice) const override;

    void setMasterGain(float gain) override;
    float masterGain() const override;
    void setMuted(bool muted) override;
    bool muted() const override;

protected:
    VoiceId start(const AudioClip& clip, float gain, float pitch, bool loop) override;

private:
    class Lock;
    static void callback(void* self, std::uint8_t* stream, int bytes);
    // Opens the device; the problem in words when there is none (empty when it opened).
    std::string open();

    Mixer mixer_;
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
};

} // namespace isles
