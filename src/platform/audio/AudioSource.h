#pragma once
// A sound on a scene object. Game code addresses it by its object's name and starts it with Play();
// the clip is a sound file under assets/sounds (Ogg Vorbis), loaded once per process and shared by every source
// that names it. Playback goes through services().audio; without a backend (tests) Play() plays
// nothing but still counts.
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace isles {

class AudioClip;
class FileAsset;

class AudioSource : public Component {
    ISLES_COMPONENT(AudioSource)
public:
    FileAsset* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // Starts when the source becomes live and stops when it stops being live (background music).
    bool playOnEnable = false;

    // Starts the clip now, over whatever this source already plays.
    void Play();
    // Stops the last voice this source started.
    void Stop();
    bool isPlaying() const;

    // How often Play() was called.
    int playCount() const { return playCount_; }
    // Uses a clip made in memory instead of the file (tests, generated sounds). The caller keeps the
    // clip alive while a backend may still be playing it.
    void setClip(std::shared_ptr<const AudioClip> c) {
        clip = nullptr;
        loaded_ = std::move(c);
    }
    const AudioClip* loadedClip() const { return loaded_.get(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& f) override;

private:
    void load();

    std::shared_ptr<const AudioClip> loaded_;
    VoiceId voice_ = 0;
    int playCount_ = 0;
    const FileAsset* loadedFrom_ = nullptr;
};

} // namespace isles
