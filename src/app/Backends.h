#pragma once
// The sound and haptics backends of a game with a screen: the desktop build's (SDL2 sound, a game
// controller's rumble) in NativeBackends.cpp, the browser build's (Web Audio, navigator.vibrate) in
// WebBackends.cpp. Headless runs use neither.
#include <memory>

namespace isles {

class AudioBackend;
class Haptics;

std::unique_ptr<AudioBackend> makeDeviceAudio();
std::unique_ptr<Haptics> makeDeviceHaptics();

} // namespace isles
