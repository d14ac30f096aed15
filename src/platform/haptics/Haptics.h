#pragma once
// The haptics facility: a light and a medium pulse. How each one feels is the backend's choice.
// The app picks the backend: LogHaptics on desktop and in headless runs, DeviceHaptics to rumble
// a game controller.
namespace isles {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void light() = 0;
    virtual void medium() = 0;
};

} // namespace isles
