#pragma once
// Authored amounts per type, kept as scene data only; nothing reads them.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class ResourcesOperator : public Component {
    ISLES_COMPONENT(ResourcesOperator)
public:
    struct Resources {
        static constexpr const char* kTypeName = "ResourcesOperator.Resources";
        std::string Type;
        int amount = 0;

        void describe(Fields& f) {
            f("Type", Type);
            f("amount", amount);
        }
    };

    std::vector<Resources> resources;

    void describe(Fields& f) override { f("resources", resources); }
};

} // namespace isles
