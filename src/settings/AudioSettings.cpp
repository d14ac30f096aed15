/*
 * Clears the shared pointer only while it still names this component, so destroying an older one
 * leaves its successor in place.
 */
#include "settings/AudioSettings.h"

namespace isles {

AudioSettings::~AudioSettings() {
    if (instance == this) instance = nullptr;
}

} // namespace isles
