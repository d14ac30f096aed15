/*
 * Plays three fixed effects through one gate: the sound flag must be on and the start-up guard
 * must have run out. The flag is a copy of the stored setting, read at start and again on
 * UpdateAudioStatus, so a changed setting has no effect here until that call.
 */
#include "settings/SoundManager_Kestrel.h"

#include "core/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"

namespace isles {

void SoundManager_Kestrel::onStart() {
    UpdateAudioStatus();
    LevelStartTime = time().time;
}

void SoundManager_Kestrel::UpdateAudioStatus() {
    const PrefsStore* prefs = services().prefs;
    if (!prefs) return;
    const std::string audio = prefs->getString(SavedKeys::kAudio.key, SavedKeys::kAudio.fallback);
    if (audio == SavedKeys::kOn) AudioOn = true;
    else if (audio == SavedKeys::kOff) AudioOn = false;
}

// The comparison is strict: started at 12.0, sounds are still refused at 13.0 and allowed just
// after.
bool SoundManager_Kestrel::isAudioAvailable() const { return time().time - LevelStartTime > 1.0f; }

AudioSource* SoundManager_Kestrel::sourceOf(GameObject* soundObject) {
    return soundObject ? soundObject->getComponent<AudioSource>() : nullptr;
}

void SoundManager_Kestrel::playIfAllowed(GameObject* soundObject) {
    if (!AudioOn || !isAudioAvailable()) return;
    if (AudioSource* source = sourceOf(soundObject)) source->Play();
}

void SoundManager_Kestrel::SoundClick() { playIfAllowed(ClickSound); }

void SoundManager_Kestrel::SoundVictoryFanfare() { playIfAllowed(VictoryFanfareSound); }

void SoundManager_Kestrel::SoundVictorySegmentHighlight(int PitchIncrementation) {
    // Set before playing so that the sound starts at the new pitch; an increment of 3 gives 1.45.
    if (AudioSource* source = sourceOf(VictoryHighlightSound)) source->pitch = 1 + PitchIncrementation * 0.15f;
    playIfAllowed(VictoryHighlightSound);
}

void SoundManager_Kestrel::describe(Fields& f) {
    f("ClickSound", ClickSound);
    f("VictoryHighlightSound", VictoryHighlightSound);
    f("VictoryFanfareSound", VictoryFanfareSound);
}

} // namespace isles
