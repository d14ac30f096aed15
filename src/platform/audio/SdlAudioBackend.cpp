#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/log/Log.h"

namespace isles {

namespace {
// About 12 ms at 44.1 kHz: short enough that a tap and its click feel simultaneous.
constexpr int kBufferFrames = 512;
} // namespace

class SdlAudioBackend::Lock {
public:
    explicit Lock(std::uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t device_;
};

namespace {

// The sound libraries under SDL print their own diagnostics to stderr when a machine has no sound
// device; SDL_GetError() tells the same in one line, which goes to the log. So stderr is quiet while
// the device is looked for.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace

SdlAudioBackend::SdlAudioBackend() {
    const std::string problem = open();
    if (!problem.empty()) Log::get().info("audio: " + problem + ", playing silently");
}

std::string SdlAudioBackend::open() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound device (") + SDL_GetError() + ")";
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        std::string problem = std::string("cannot open the sound device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return problem;
    }
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_.mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * AudioClip::kChannels));
}

VoiceId SdlAudioBackend::start(const AudioClip& clip, float gain, float pitch, bool loop) {
    if (!device_) return 0;
    Lock lock(device_);
    return mixer_.play(clip, gain, pitch, loop);
}

void SdlAudioBackend::stop(VoiceId voice) {
    Lock lock(device_);
    mixer_.stop(voice);
}

void SdlAudioBackend::stopAll() {
    Lock lock(device_);
    mixer_.stopAll();
}

bool SdlAudioBackend::isPlaying(VoiceId voice) const {
    Lock lock(device_);
    return mixer_.isPlaying(voice);
}

void SdlAudioBackend::setMasterGain(float gain) {
    Lock lock(device_);
    mixer_.setMasterGain(gain);
}

float SdlAudioBackend::masterGain() const {
    Lock lock(device_);
    return mixer_.masterGain();
}

void SdlAudioBackend::setMuted(bool muted) {
    Lock lock(device_);
    mixer_.setMuted(muted);
}

bool SdlAudioBackend::muted() const {
    Lock lock(device_);
    return mixer_.muted();
}

} // namespace isles
