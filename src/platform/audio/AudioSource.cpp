#include "platform/audio/AudioSource.h"

#include <map>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace isles {

namespace {

// Clips stay loaded for the life of the process: the sound device may still be mixing a voice of a
// clip after the scene that started it was unloaded. A clip loaded unheard (no backend that plays
// samples) is decoded when a source with such a backend asks for it.
struct ClipCache {
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        std::string error;
    };
    std::map<std::string, Entry, std::less<>> entries;

    const Entry& load(const std::string& path, bool decode) {
        auto it = entries.find(path);
        if (it != entries.end() && (!decode || !it->second.clip || it->second.clip->decoded())) return it->second;
        Entry e;
        if (auto c = AudioClip::load(path, e.error, decode)) e.clip = std::make_shared<const AudioClip>(std::move(*c));
        if (it != entries.end()) return it->second = std::move(e);
        return entries.emplace(path, std::move(e)).first->second;
    }
};

ClipCache& clipCache() {
    static ClipCache cache;
    return cache;
}

} // namespace

void AudioSource::onCreate() { load(); }

void AudioSource::load() {
    // A clip set from code after creation is loaded at the next Play().
    if (!clip || clip == loadedFrom_) return;
    loadedFrom_ = clip;
    const AudioBackend* audio = services().audio;
    const auto& entry = clipCache().load(clip->absolutePath, audio && audio->needsSamples());
    loaded_ = entry.clip;
    if (!entry.clip) Log::get().error("sound " + gameObject().path() + ": " + entry.error);
}

void AudioSource::onEnable() {
    if (playOnEnable) Play();
}

void AudioSource::onDisable() {
    if (playOnEnable) Stop();
}

void AudioSource::Play() {
    ++playCount_;
    load();
    AudioBackend* audio = services().audio;
    if (!audio || !loaded_) return;
    voice_ = audio->play(*loaded_, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (AudioBackend* audio = services().audio; audio && voice_) audio->stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const AudioBackend* audio = services().audio;
    return audio && voice_ && audio->isPlaying(voice_);
}

void AudioSource::describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f("playOnEnable", playOnEnable);
}

} // namespace isles
