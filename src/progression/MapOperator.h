#pragma once
// The world map panel: draws the world from above as tiles (the places open from the start, the
// places and bridges that completed build sites unlocked), a locked-island marker for every build
// site the player can reach but has not completed, and the player marker; under it the discovered
// share, "% MAP DISCOVERED", as a text and a bar. World x and z become panel x and y, one world unit
// being 10 x scaleFactor panel units. Rebuilt from scratch at every opening; it keeps no state.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class GathererFinishCheck;
class Prefab;
class ResourcesHolder;
class RichTextLabel;
class ShowOnMap;
class UIImage;
class UIRect;

class MapOperator : public Component {
    ISLES_COMPONENT(MapOperator)
public:
    float scaleFactor = 1;
    float xOffset = 0;
    float yOffset = 0;
    GameObject* MapElements = nullptr;
    UIRect* playerPointer = nullptr;
    GameObject* playerTransform = nullptr;
    Prefab* MapElementPrefab = nullptr;
    ResourcesHolder* resourcesHolder = nullptr;
    std::vector<ShowOnMap*> unlockedFromStart;
    std::vector<GathererFinishCheck*> gathererFinishChecks;
    RichTextLabel* Text_MapProgression = nullptr;
    UIImage* MapProgressionProgressbar = nullptr;

    void UpdateMap();
    glm::vec2 panelPosition(glm::vec3 world) const;
    // The discovered share of the last rebuild, 0 to 1.
    float share() const { return share_; }

    void describe(Fields& f) override;
    void checkData(DataCheck& check) override;

private:
    float share_ = 0;
    GameObject* placeTile(const ShowOnMap& place);
    void drawTile(const ShowOnMap& place);
    void drawLocked(const ShowOnMap& place);
};

} // namespace isles
