#pragma once
// The backend of headless runs: no device, no sound, but a record of what would have played.
// No time passes for it, so a one-shot is over as soon as it starts; a looping voice plays on
// until it is stopped.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace isles {

struct PlayedSound {
    std::string name;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false; // started while the backend was muted; playCount() leaves these out
};

class SilentAudioBackend final : public AudioBackend {
public:
    void stop(VoiceId voice) override;
    void stopAll() override { loops_.clear(); }
    bool isPlaying(VoiceId voice) const override;

    void setMasterGain(float gain) override { masterGain_ = gain; }
    float masterGain() const override { return masterGain_; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }
    bool needsSamples() const override { return false; }

    // How often a clip of this name was started while not muted.
    int playCount(std::string_view clipName) const;
    // Every start, muted ones included, in order.
    const std::vector<PlayedSound>& played() const { return played_; }
    void clearLog();

protected:
    VoiceId start(const AudioClip& clip, float gain, float pitch, bool loop) override;

private:
    std::vector<PlayedSound> played_;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<VoiceId> loops_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
    bool muted_ = false;
};

} // namespace isles
