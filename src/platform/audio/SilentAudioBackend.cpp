/*
 * Records starts instead of mixing them: start() feeds a bounded log, a total and counts per name,
 * and keeps ids of loops alone for isPlaying() and stop().
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>

namespace isles {

VoiceId SilentAudioBackend::start(const AudioClip& clip, float gain, float pitch, bool loop) {
    // Undecoded clips are accepted, since only name and length matter here.
    if (clip.empty()) return 0;
    if (played_.size() == kRecentStarts) played_.pop_front();
    played_.push_back({clip.name(), gain, pitch, loop, muted_});
    ++starts_;
    if (!muted_) ++counts_[clip.name()];
    const VoiceId id = nextId_++;
    if (loop) loops_.push_back(id);
    return id;
}

void SilentAudioBackend::stop(VoiceId voice) { std::erase(loops_, voice); }

bool SilentAudioBackend::isPlaying(VoiceId voice) const {
    return voice != 0 && std::find(loops_.begin(), loops_.end(), voice) != loops_.end();
}

int SilentAudioBackend::playCount(std::string_view clipName) const {
    const auto it = counts_.find(clipName);
    return it == counts_.end() ? 0 : it->second;
}

// Running loops and the id counter stay, so voices started earlier can still be stopped.
void SilentAudioBackend::clearLog() {
    played_.clear();
    counts_.clear();
    starts_ = 0;
}

} // namespace isles
