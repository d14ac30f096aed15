#pragma once
// Plays through the browser's Web Audio API: the page's audio node (made by the page script once the
// first touch, click or key has unlocked sound) pulls stereo frames from this backend's mixer through
// isles_web_audio_mix(). The browser build runs on one thread, so nothing is locked. Until sound is
// unlocked the mixer runs silent: one-shots started then are not heard later.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"

namespace isles {

class WebAudioBackend final : public AudioBackend {
public:
    WebAudioBackend();
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    void stop(VoiceId voice) override { mixer_.stop(voice); }
    void stopAll() override { mixer_.stopAll(); }
    bool isPlaying(VoiceId voice) const override { return mixer_.isPlaying(voice); }

    void setMasterGain(float gain) override { mixer_.setMasterGain(gain); }
    float masterGain() const override { return mixer_.masterGain(); }
    void setMuted(bool muted) override { mixer_.setMuted(muted); }
    bool muted() const override { return mixer_.muted(); }

    // Mixes `frames` interleaved stereo frames into a buffer of the backend; what the page plays.
    const float* mix(int frames);

protected:
    VoiceId start(const AudioClip& clip, float gain, float pitch, bool loop) override {
        return mixer_.play(clip, gain, pitch, loop);
    }

private:
    Mixer mixer_;
    float buffer_[2 * 8192] = {};
};

} // namespace isles
