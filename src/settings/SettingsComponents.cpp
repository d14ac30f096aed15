#include "settings/SettingsComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/data/ComponentRegistry.h"
#include "settings/AudioSettings.h"
#include "settings/SoundManager.h"
#include "settings/SoundManager_Kestrel.h"
#include "settings/VibrationsOperator.h"

namespace isles {

void registerSettingsComponents(ComponentRegistry& r) {
    r.add<AudioSource>();
    r.add<AudioSettings>();
    r.add<SoundManager>();
    r.add<VibrationsOperator>();
    r.add<SoundManager_Kestrel>();
}

} // namespace isles
