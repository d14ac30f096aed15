/*
 * Sums clip playback into a float buffer from a fixed array of voice slots. play() fills a slot
 * and hands out an id, which the other calls look up through find(), so an id whose slot was freed
 * or reused simply matches nothing. mix() has render() add each voice and advance it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace isles {

namespace {

float clampPitch(float pitch) {
    // Written so that NaN lands on the minimum too.
    if (!(pitch > Mixer::kMinPitch)) return Mixer::kMinPitch;
    return std::min(pitch, Mixer::kMaxPitch);
}

} // namespace

VoiceId Mixer::play(const AudioClip& clip, float gain, float pitch, bool loop) {
    if (clip.empty() || !clip.decoded()) return 0;
    Voice* v = freeSlot();
    if (!v) return 0;
    const VoiceId id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    *v = Voice{&clip, id, 0.0, gain, clampPitch(pitch), loop};
    return id;
}

void Mixer::stop(VoiceId voice) {
    if (Voice* v = find(voice)) *v = Voice{};
}

void Mixer::stopAll() { voices_.fill(Voice{}); }

bool Mixer::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

int Mixer::activeVoices() const {
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

void Mixer::setGain(VoiceId voice, float gain) {
    if (Voice* v = find(voice)) v->gain = gain;
}

void Mixer::setPitch(VoiceId voice, float pitch) {
    if (Voice* v = find(voice)) v->pitch = clampPitch(pitch);
}

Mixer::Voice* Mixer::find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const Mixer*>(this)->find(voice));
}

const Mixer::Voice* Mixer::find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const Voice& v : voices_)
        if (v.clip && v.id == voice) return &v;
    return nullptr;
}

Mixer::Voice* Mixer::freeSlot() {
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (!v.clip) return &v;
        // Looping voices are never taken over, so a burst of one-shots cannot cut off background
        // music.
        if (!v.loop && (!oldest || v.id < oldest->id)) oldest = &v;
    }
    return oldest;
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + std::size_t(frames) * 2, 0.0f);
    for (Voice& v : voices_)
        if (v.clip) render(v, out, frames);
    const float gain = muted_ ? 0.0f : masterGain_;
    // Clipping follows the master gain: two samples of 0.8 sum to 1.6, and a gain of 0.5 brings
    // them to 0.8 undistorted.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * gain, -1.0f, 1.0f);
}

void Mixer::render(Voice& v, float* out, int frames) {
    const float* s = v.clip->samples();
    const int n = v.clip->frames();
    const double length = n;
    for (int f = 0; f < frames; ++f) {
        if (v.position >= length) {
            if (!v.loop) break;
            // One step can pass a short clip several times: position 18 in a 3-frame clip becomes
            // 0, where a single subtraction would leave 15.
            v.position = std::fmod(v.position, length);
        }
        const int i = int(v.position);
        // Past the last frame a loop blends into frame 0, which avoids a jump at the seam; a
        // one-shot holds its last frame, so no read passes the end.
        const int j = i + 1 < n ? i + 1 : (v.loop ? 0 : n - 1);
        const float frac = float(v.position - i);
        out[f * 2] += (s[i * 2] + (s[j * 2] - s[i * 2]) * frac) * v.gain;
        out[f * 2 + 1] += (s[i * 2 + 1] + (s[j * 2 + 1] - s[i * 2 + 1]) * frac) * v.gain;
        v.position += v.pitch;
    }
    if (!v.loop && v.position >= length) v = Voice{};
}

} // namespace isles
