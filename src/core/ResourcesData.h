#pragma once
// The resource catalog: one record per resource type, in authored order.
#include <string>
#include <vector>

#include "platform/data/Prefab.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class ResourcesData : public Asset {
    ISLES_ASSET(ResourcesData)
public:
    struct Resources {
        static constexpr const char* kTypeName = "ResourcesData.Resources";
        std::string Type;
        Sprite* icon = nullptr;
        Prefab* prefab = nullptr;   // authored model; pieces take theirs from the pool's own table
        bool weighs = false;        // authored only: capacity counts the inventory entries' flags
        float exchangeFactor = 0;   // units of the type per coin at the shop

        void describe(Fields& f) {
            f("Type", Type);
            f("icon", icon);
            f("prefab", prefab);
            f("weighs", weighs);
            f("exchangeFactor", exchangeFactor);
        }
    };

    std::vector<Resources> resources;

    void describe(Fields& f) override { f("resources", resources); }
};

} // namespace isles
