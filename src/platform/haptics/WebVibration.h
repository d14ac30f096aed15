#pragma once
// Haptic pulses in the browser build through navigator.vibrate, where the browser has it (phones
// with Chrome or Firefox; not Safari). Browsers allow it only after the player touched the page, so
// pulses before that do nothing.
#include "platform/haptics/Haptics.h"

namespace isles {

class WebVibration final : public Haptics {
public:
    void light() override;
    void medium() override;
};

} // namespace isles
