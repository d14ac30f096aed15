#pragma once
// Turns a reason into a haptic pulse: "ObjectUnlocked" is medium; "DepositReducing",
// "ResourceExchanged" and "ManyResourceCaptions" are light; any other reason does nothing.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class VibrationsOperator : public Component {
    ISLES_COMPONENT(VibrationsOperator)
public:
    // Set at creation; the last one created wins. Cleared when that component goes away.
    static inline VibrationsOperator* instance = nullptr;

    bool VibrationsOn = true;

    // Pulses through services().haptics; nothing happens without a haptics facility.
    void Vibrate(std::string_view vibrationReason);
    void operations(Operations& o) override { o("Vibrate", [this](std::string_view reason) { Vibrate(reason); }); }

    ~VibrationsOperator() override;
    void onCreate() override { instance = this; }
    void describe(Fields& f) override { f("VibrationsOn", VibrationsOn); }
};

} // namespace isles
