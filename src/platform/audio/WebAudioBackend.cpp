#include "platform/audio/WebAudioBackend.h"

#include <algorithm>

#include <emscripten.h>

namespace isles {

namespace {

WebAudioBackend* current = nullptr;

} // namespace

WebAudioBackend::WebAudioBackend() { current = this; }

WebAudioBackend::~WebAudioBackend() {
    if (current == this) current = nullptr;
}

const float* WebAudioBackend::mix(int frames) {
    frames = std::clamp(frames, 0, int(sizeof buffer_ / sizeof buffer_[0] / 2));
    mixer_.mix(buffer_, frames);
    return buffer_;
}

} // namespace isles

// Called by the page's audio node: `frames` stereo frames at 44.1 kHz, or null when no backend plays.
extern "C" EMSCRIPTEN_KEEPALIVE const float* isles_web_audio_mix(int frames) {
    return isles::current ? isles::current->mix(frames) : nullptr;
}
