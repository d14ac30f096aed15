#pragma once
// Sums single pieces that arrive in quick succession into one "+N" caption, shown once no piece
// has come for `waitToCaptionSpawnTime` seconds (each piece pushes the caption further out). The
// last piece's type gives the icon and its position the spot.
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class CaptionsSpawner;
class ResourcesHolder;
class SoundManager;

class ManyResourcesCaption : public Component {
    ISLES_COMPONENT(ManyResourcesCaption)
public:
    ResourcesHolder* resourcesHolder = nullptr;
    CaptionsSpawner* captionsSpawner = nullptr;
    float waitToCaptionSpawnTime = 0;
    SoundManager* soundManager = nullptr;
    float TimeToSpawn = 0;  // game clock
    std::string resourceType;
    glm::vec3 spawnPosition{0};
    int amount = 0;

    void AddAmountToManyResourcesCaption(int addedAmount, const std::string& Type, glm::vec3 spawnPos);

    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
