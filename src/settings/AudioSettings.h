#pragma once
// The one sound switch every sound path consults. The settings panel writes it.
#include "platform/scene/Component.h"

namespace isles {

class AudioSettings : public Component {
    ISLES_COMPONENT(AudioSettings)
public:
    // Set at creation; the last one created wins. Cleared when that component goes away.
    static inline AudioSettings* instance = nullptr;

    bool AudioOn = true;

    ~AudioSettings() override;
    void onCreate() override { instance = this; }
    void describe(Fields& f) override { f("AudioOn", AudioOn); }
};

} // namespace isles
