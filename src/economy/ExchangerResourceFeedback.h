#pragma once
// An exchange point's pile of models: per type, a row of objects of which the first `amount` are
// switched on. When two entries of the list share a type, the later entry decides.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class RequiredResources;

class ExchangerResourceFeedback : public Component {
    ISLES_COMPONENT(ExchangerResourceFeedback)
public:
    struct Resources {
        static constexpr const char* kTypeName = "ExchangerResourceFeedback.Resources";
        std::string Type;
        std::vector<GameObject*> resourceModels;  // in the order they fill

        void describe(Fields& f) {
            f("Type", Type);
            f("resourceModels", resourceModels);
        }
    };

    RequiredResources* requiredResources = nullptr;
    std::vector<Resources> resources;

    void UpdateExchangerResourceFeedback();

    void describe(Fields& f) override;
};

} // namespace isles
