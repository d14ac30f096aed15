#pragma once
// A place the world map can draw (an island set or a bridge): which pictures its tile shows, the
// icon of its main resource ("" for none) and a short text.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class ShowOnMap : public Component {
    ISLES_COMPONENT(ShowOnMap)
public:
    bool isGround = false;
    bool isBridgeHorizontal = false;
    bool isBridgeVertical = false;
    std::string resourceType;
    std::string additionalDescription;

    void describe(Fields& f) override {
        f("isGround", isGround);
        f("isBridgeHorizontal", isBridgeHorizontal);
        f("isBridgeVertical", isBridgeVertical);
        f("resourceType", resourceType);
        f("additionalDescription", additionalDescription);
    }
};

} // namespace isles
