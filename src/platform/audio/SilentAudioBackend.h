#pragma once
// The backend of headless runs: no device, no sound, but a count of what would have played per clip
// name and the last few starts in detail, so its memory stays the same however long a run lasts.
// No time passes for it, so a one-shot is over as soon as it starts; a looping voice plays on
// until it is stopped.
#include <deque>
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

    static constexpr std::size_t kRecentStarts = 64;

    // How often a clip of this name was started while not muted.
    int playCount(std::string_view clipName) const;
    // The last kRecentStarts starts, muted ones included, oldest first.
    const std::deque<PlayedSound>& played() const { return played_; }
    // Every start since the last clearLog(), muted ones included.
    long startCount() const { return starts_; }
    void clearLog();

protected:
    VoiceId start(const AudioClip& clip, float gain, float pitch, bool loop) override;

private:
    std::deque<PlayedSound> played_;
    long starts_ = 0;
    std::map<std::string, int, std::less<>> counts_;
    std::vector<VoiceId> loops_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
    bool muted_ = false;
};

} // namespace isles
