#pragma once
// Applies the stored settings to the game: "AudioSettings" switches the sound flag and the
// background music, "HapticSettings" the haptics flag ("YES" on, "NO" off, anything else leaves
// them). It applies them before the first frame and each time the panel is opened or closed, so a
// switch flipped on the panel takes effect when the panel closes.
#include "platform/scene/Component.h"

namespace isles {

class AudioSettings;
class GameObject;
class VibrationsOperator;

class GameSettings : public Component {
    ISLES_COMPONENT(GameSettings)
public:
    GameObject* Settings_UI = nullptr;
    AudioSettings* audioSettings = nullptr;
    VibrationsOperator* vibrationsOperator = nullptr;
    GameObject* BackgroundSounds = nullptr;

    // Bound to the settings button: opens or closes the panel, then UpdateSettings().
    void ToggleSettings_UI();
    void UpdateSettings();

    void onStart() override { UpdateSettings(); }
    void operations(Operations& o) override;
    void describe(Fields& f) override;
};

} // namespace isles
