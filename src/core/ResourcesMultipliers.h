#pragma once
// What one collected piece of a type is worth. The last matching record wins; unlisted types are
// worth 1.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class ResourcesMultipliers : public Component {
    ISLES_COMPONENT(ResourcesMultipliers)
public:
    struct Resources {
        static constexpr const char* kTypeName = "ResourcesMultipliers.Resources";
        std::string Type;
        float multiplier = 0;

        void describe(Fields& f) {
            f("Type", Type);
            f("multiplier", multiplier);
        }
    };

    std::vector<Resources> multipliers;

    float GetMultiplier(std::string_view type) const;

    void describe(Fields& f) override { f("multipliers", multipliers); }
};

} // namespace isles
