#pragma once
// Shows short texts such as "+3" with an icon over a spot in the world, using a fixed pool of
// caption objects authored under `captionsPool`. A shown caption lives under `canvas` for 6 s.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class CaptionsOperator;
class Sprite;

class CaptionsSpawner : public Component {
    ISLES_COMPONENT(CaptionsSpawner)
public:
    glm::vec2 offsetVectorMin{0};
    glm::vec2 offsetVectorMax{0};
    GameObject* captionsPool = nullptr;
    GameObject* canvas = nullptr;

    // Shows one caption over `sourcePosition` (the world origin means the screen centre) through the
    // main camera. `iconSprite` may be null: the caption's image is then left as it was. Returns
    // false, showing nothing, when every caption of the pool is busy.
    bool SpawnCustomCaption(const std::string& captionText, glm::vec3 sourcePosition, Sprite* iconSprite, float scale);

    void describe(Fields& f) override;

private:
    // The free caption with the highest child index, or null.
    CaptionsOperator* freeCaption() const;
};

} // namespace isles
