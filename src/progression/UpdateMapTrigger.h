#pragma once
// Rebuilds the map each time its panel is switched on.
#include "platform/scene/Component.h"

namespace isles {

class MapOperator;

class UpdateMapTrigger : public Component {
    ISLES_COMPONENT(UpdateMapTrigger)
public:
    MapOperator* mapOperator = nullptr;

    void onEnable() override;
    void describe(Fields& f) override { f("mapOperator", mapOperator); }
};

} // namespace isles
