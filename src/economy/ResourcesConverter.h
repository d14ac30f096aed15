#pragma once
// Joins two exchange points: whenever the receiver's first entry has counted down to 0 it starts
// over at receiverAmount and the giver's first entry gains giverAmount. The conversion refreshes no
// display and saves nothing; both points show the new values at their next label refresh.
#include "platform/scene/Component.h"

namespace isles {

class ExchangerPlayerPrefs;
class RequiredResources;

class ResourcesConverter : public Component {
    ISLES_COMPONENT(ResourcesConverter)
public:
    RequiredResources* receiverRequiredResources = nullptr;  // only the first entry is used
    RequiredResources* giverRequiredResources = nullptr;     // only the first entry is used
    ExchangerPlayerPrefs* receiverPlayerPrefs = nullptr;     // authored, not used
    int receiverAmount = 0;                                  // the batch the input needs
    int giverAmount = 0;                                     // units the output gains per batch

    // Converts one batch when the input's count is exactly 0. Runs every frame.
    void resourcesConversionCheck();

    void onStart() override;
    void onFrame() override { resourcesConversionCheck(); }
    void describe(Fields& f) override;
};

} // namespace isles
