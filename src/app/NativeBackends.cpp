/*
 * Creates the SDL audio and device haptics backends; each call returns a new object the caller
 * owns.
 */
#include "app/Backends.h"

#include "platform/audio/SdlAudioBackend.h"
#include "platform/haptics/DeviceHaptics.h"

namespace isles {

std::unique_ptr<AudioBackend> makeDeviceAudio() { return std::make_unique<SdlAudioBackend>(); }
std::unique_ptr<Haptics> makeDeviceHaptics() { return std::make_unique<DeviceHaptics>(); }

} // namespace isles
