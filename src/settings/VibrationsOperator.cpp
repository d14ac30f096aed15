/*
 * Filters a vibration request through the switch, then the haptics service, then an exact match on
 * the reason.
 */
#include "settings/VibrationsOperator.h"

#include "platform/haptics/Haptics.h"
#include "platform/scene/Services.h"

namespace isles {

VibrationsOperator::~VibrationsOperator() {
    // Only the current instance clears the pointer, so a newer component stays reachable when an
    // older one goes.
    if (instance == this) instance = nullptr;
}

void VibrationsOperator::Vibrate(std::string_view vibrationReason) {
    if (!VibrationsOn) return;
    Haptics* haptics = services().haptics;
    if (!haptics) return;
    if (vibrationReason == "ObjectUnlocked") {
        haptics->medium();
    } else if (vibrationReason == "DepositReducing" || vibrationReason == "ResourceExchanged" ||
               vibrationReason == "ManyResourceCaptions") {
        haptics->light();
    }
}

} // namespace isles
