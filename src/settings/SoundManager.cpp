/*
 * Collects the children's audio sources at start and plays them by object name.
 */
#include "settings/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "settings/AudioSettings.h"

namespace isles {

SoundManager::~SoundManager() {
    // An older manager destroyed late must not clear the pointer to a newer one.
    if (instance == this) instance = nullptr;
}

void SoundManager::onStart() {
    // Entries from scene data are dropped first; otherwise a source listed twice would be started
    // twice.
    sounds.clear();
    for (GameObject* child : gameObject().children()) sounds.push_back(child->getComponent<AudioSource>());
}

void SoundManager::PlaySound(std::string_view soundName) {
    // Every match plays, and the switch is read anew for each one.
    for (AudioSource* sound : sounds) {
        if (sound && sound->gameObject().name() == soundName && audioSettings && audioSettings->AudioOn)
            sound->Play();
    }
}

void SoundManager::describe(Fields& f) {
    f("sounds", sounds);
    f("audioSettings", audioSettings);
}

} // namespace isles
