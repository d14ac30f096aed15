/*
 * Carries saved choices one way, from the preferences store into the live components; nothing here
 * writes the store. Both startup and the panel button go through UpdateSettings, which can be
 * repeated freely because it sets absolute states rather than toggling.
 */
#include "settings/GameSettings.h"

#include "core/SavedKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Operations.h"
#include "platform/scene/Services.h"
#include "settings/AudioSettings.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void GameSettings::ToggleSettings_UI() {
    // The panel is optional: without one the button still reapplies the settings.
    if (Settings_UI) Settings_UI->setActive(!Settings_UI->activeSelf());
    UpdateSettings();
}

void GameSettings::UpdateSettings() {
    const PrefsStore* prefs = services().prefs;
    if (!prefs) return;
    const std::string audio = SavedKeys::read(*prefs, SavedKeys::kAudioSettings);
    // Both words are tested explicitly, so a missing or unknown value is not taken for "off" and
    // the current state stands.
    if (audio == SavedKeys::kYes || audio == SavedKeys::kNo) {
        const bool on = audio == SavedKeys::kYes;
        if (audioSettings) audioSettings->AudioOn = on;
        if (BackgroundSounds) BackgroundSounds->setActive(on);
    }
    // Handled apart from the audio value, so an unusable one does not block the other.
    const std::string haptics = SavedKeys::read(*prefs, SavedKeys::kHapticSettings);
    if ((haptics == SavedKeys::kYes || haptics == SavedKeys::kNo) && vibrationsOperator)
        vibrationsOperator->VibrationsOn = haptics == SavedKeys::kYes;
}

void GameSettings::operations(Operations& o) { o("ToggleSettings_UI", [this] { ToggleSettings_UI(); }); }

void GameSettings::describe(Fields& f) {
    f("Settings_UI", Settings_UI);
    f("audioSettings", audioSettings);
    f("vibrationsOperator", vibrationsOperator);
    f("BackgroundSounds", BackgroundSounds);
}

} // namespace isles
