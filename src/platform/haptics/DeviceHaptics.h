#pragma once
// Rumbles the first connected game controller through SDL2; with none connected a pulse does
// nothing. A controller plugged in later is picked up at the next pulse (SDL learns about it
// while the window backend pumps events).
#include <cstdint>

#include "platform/haptics/Haptics.h"

struct _SDL_GameController;

namespace isles {

class DeviceHaptics final : public Haptics {
public:
    DeviceHaptics();
    ~DeviceHaptics() override;
    DeviceHaptics(const DeviceHaptics&) = delete;
    DeviceHaptics& operator=(const DeviceHaptics&) = delete;

    void light() override;
    void medium() override;

    // Opens a controller if none is open yet; whether one is there now.
    bool hasController();

private:
    void rumble(std::uint16_t low, std::uint16_t high, std::uint32_t ms);

    _SDL_GameController* controller_ = nullptr;
    bool subsystem_ = false;
};

} // namespace isles
