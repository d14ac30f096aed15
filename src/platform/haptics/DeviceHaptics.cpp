#include "platform/haptics/DeviceHaptics.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"

namespace isles {

namespace {
// Motor strengths (0..65535) and lengths of the two pulses: the light one a short tick, the medium
// one a clear bump.
constexpr std::uint16_t kLightLow = 0x1800, kLightHigh = 0x5000;
constexpr std::uint32_t kLightMs = 35;
constexpr std::uint16_t kMediumLow = 0x6000, kMediumHigh = 0x9000;
constexpr std::uint32_t kMediumMs = 80;
} // namespace

DeviceHaptics::DeviceHaptics() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!subsystem_) Log::get().info(std::string("haptics: no game controller support (") + SDL_GetError() + ")");
}

DeviceHaptics::~DeviceHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool DeviceHaptics::hasController() {
    if (!subsystem_) return false;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return true;
    if (controller_) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_ != nullptr;
}

void DeviceHaptics::light() { rumble(kLightLow, kLightHigh, kLightMs); }

void DeviceHaptics::medium() { rumble(kMediumLow, kMediumHigh, kMediumMs); }

void DeviceHaptics::rumble(std::uint16_t low, std::uint16_t high, std::uint32_t ms) {
    // A controller without motors refuses the call; the pulse is then simply not felt.
    if (hasController()) SDL_GameControllerRumble(controller_, low, high, ms);
}

} // namespace isles
