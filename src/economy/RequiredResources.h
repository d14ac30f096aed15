#pragma once
// An exchange point's list: per type, what a build site still needs or what a storage or source
// holds, in priority order. Only weighing entries count towards the capacity and towards a build
// site's completion.
#include <string>
#include <vector>

#include "economy/ExchangerAmountFeedback.h"
#include "platform/scene/Component.h"

namespace isles {

class RequiredResources : public Component {
    ISLES_COMPONENT(RequiredResources)
public:
    struct Resources {
        static constexpr const char* kTypeName = "RequiredResources.Resources";
        std::string Type;
        int amount = 0;
        ExchangerAmountFeedback* receiverAmountFeedback = nullptr;  // required
        bool weighs = false;

        void describe(Fields& f) {
            f("Type", Type);
            f("amount", amount);
            f("receiverAmountFeedback", receiverAmountFeedback);
            f("weighs", weighs);
        }
    };

    std::vector<Resources> resources;
    int capacity = 0;  // the most weighing units workers may deliver

    // Full: the weighing total is >= capacity.
    bool CapacityCheck() const;
    // The sum of the weighing entries' amounts.
    int weighingAmount() const;

    void describe(Fields& f) override {
        f("resources", resources);
        f("capacity", capacity);
    }
};

} // namespace isles
