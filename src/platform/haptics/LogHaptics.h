#pragma once
// Writes one info line per pulse ("haptic light", "haptic medium") and counts the pulses.
#include "platform/haptics/Haptics.h"

namespace isles {

class LogHaptics final : public Haptics {
public:
    void light() override;
    void medium() override;

    int lightCount() const { return light_; }
    int mediumCount() const { return medium_; }
    int pulseCount() const { return light_ + medium_; }
    void resetCounts() { light_ = medium_ = 0; }

private:
    int light_ = 0;
    int medium_ = 0;
};

} // namespace isles
