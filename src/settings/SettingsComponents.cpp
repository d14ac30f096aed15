/*
 * Adds the component types of the settings area to the registry it is given, one call per type.
 * The list goes beyond sound and haptics: the toggle, pause and quality components are added here
 * too, so a new type needs its own line.
 */
#include "settings/SettingsComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"
#include "settings/AudioSettings.h"
#include "settings/CustomTimeScale.h"
#include "settings/Framerate.h"
#include "settings/GameSettings.h"
#include "settings/Pause.h"
#include "settings/Quality.h"
#include "settings/SoundManager.h"
#include "settings/SoundManager_Kestrel.h"
#include "settings/ToggleSetOperator.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void registerSettingsComponents(ComponentRegistry& r) {
    r.add<AudioSource>();
    r.add<AudioSettings>();
    r.add<SoundManager>();
    r.add<VibrationsOperator>();
    r.add<SoundManager_Kestrel>();
    r.add<GameSettings>();
    r.add<ToggleSetOperator>();
    r.add<Pause>();
    r.add<CustomTimeScale>();
    r.add<Framerate>();
    r.add<Quality>();
}

} // namespace isles
