#pragma once
// A producing building: adds one unit of its type to an exchange point's list every
// resourceRegenerationTime seconds while the point is below its capacity. While the point is full
// the schedule stands still, so the first unit after the player takes one comes at once. A new
// interval (an upgrade) applies from the next unit on. The schedule is not saved.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class ExchangerPlayerPrefs;
class ExchangerResourceFeedback;
class RequiredResources;
class ResourceExchanger;

class ResourceRegenerator : public Component {
    ISLES_COMPONENT(ResourceRegenerator)
public:
    std::string Type;
    float resourceRegenerationTime = 0;  // seconds between units
    RequiredResources* requiredResources = nullptr;
    ExchangerPlayerPrefs* exchangerPlayerPrefs = nullptr;
    ResourceExchanger* resourceExchanger = nullptr;
    ExchangerResourceFeedback* exchangerResourceFeedback = nullptr;
    float lastRegenTime = 0;  // game time after which the next unit is due

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
