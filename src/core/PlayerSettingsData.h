#pragma once
// The two gameplay ranges, in world units.
#include "platform/scene/Asset.h"
#include "platform/scene/Fields.h"

namespace isles {

class PlayerSettingsData : public Asset {
    ISLES_ASSET(PlayerSettingsData)
public:
    float _ACTION_RANGE = 0;              // deposits are detected and struck within it
    float _COLLECT_RESOURCES_RANGE = 0;   // pieces are picked up within it

    void describe(Fields& f) override {
        f("_ACTION_RANGE", _ACTION_RANGE);
        f("_COLLECT_RESOURCES_RANGE", _COLLECT_RESOURCES_RANGE);
    }
};

} // namespace isles
