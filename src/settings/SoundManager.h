#pragma once
// Plays the game's short sounds by name. Each child of this object carries one audio source; the
// child's name is the sound's name.
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class AudioSettings;
class AudioSource;

class SoundManager : public Component {
    ISLES_COMPONENT(SoundManager)
public:
    // Set at creation; the last one created wins. Cleared when that component goes away.
    static inline SoundManager* instance = nullptr;

    // Rebuilt before the first frame from the children, in child order (null for a child without a
    // source). Until then the array scene data gave is used.
    std::vector<AudioSource*> sounds;
    AudioSettings* audioSettings = nullptr;

    // Starts every source whose object is named `soundName` (exact, case-sensitive), while audio is
    // on. An unknown name does nothing.
    void PlaySound(std::string_view soundName);
    void operations(Operations& o) override { o("PlaySound", [this](std::string_view name) { PlaySound(name); }); }

    ~SoundManager() override;
    void onCreate() override { instance = this; }
    void onStart() override;
    void describe(Fields& f) override;
};

} // namespace isles
