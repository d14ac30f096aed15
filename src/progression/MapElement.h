#pragma once
// One tile of the world map, on the tile template: every picture starts switched off and the map
// switches on what the place asks for (or the locked-island marker).
#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class RichTextLabel;
class UIImage;

class MapElement : public Component {
    ISLES_COMPONENT(MapElement)
public:
    GameObject* Image_Ground = nullptr;
    GameObject* Image_BridgeHorizontal = nullptr;
    GameObject* Image_BridgeVertical = nullptr;
    UIImage* ResourceIcon = nullptr;
    RichTextLabel* AdditionalDescription = nullptr;
    GameObject* LockedIslandIndicator = nullptr;

    static constexpr const char* kPictureFields[] = {"Image_Ground", "Image_BridgeHorizontal", "Image_BridgeVertical",
                                                     "ResourceIcon", "AdditionalDescription", "LockedIslandIndicator"};

    void describe(Fields& f) override;
};

} // namespace isles
