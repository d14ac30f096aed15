/*
 * Supplies the sound and haptics backends of the browser build, each newly made and owned by the
 * caller.
 */
#include "app/Backends.h"

#include "platform/audio/WebAudioBackend.h"
#include "platform/haptics/WebVibration.h"

namespace isles {

std::unique_ptr<AudioBackend> makeDeviceAudio() { return std::make_unique<WebAudioBackend>(); }
std::unique_ptr<Haptics> makeDeviceHaptics() { return std::make_unique<WebVibration>(); }

} // namespace isles
