#pragma once
// A field or plant that gives pieces: one when the scene starts, one more at every GrowResource()
// and a refill display at every regenResource(). Scene bindings (its growth animation) call both.
// It is no deposit: detectors, workers and proximity queries do not see it.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class DepositRegenerationProgression;
class GameObject;
class ResourceFromPoolGetter;

class ResourceGrower : public Component {
    ISLES_COMPONENT(ResourceGrower)
public:
    std::string Type;
    GameObject* resourceSpawnPoint = nullptr;  // the pieces appear at the getter's spawn point instead
    float regenerationTime = 0;
    ResourceFromPoolGetter* resourceFromPoolGetter = nullptr;
    DepositRegenerationProgression* depositRegenerationProgression = nullptr;
    bool depositExhaustionDetected = false;
    GameObject* spawnedResource = nullptr;
    float TimeToSpawn = 0;
    GameObject* ResourcesPool = nullptr;  // from the registry, before the first frame

    void GrowResource();
    void regenResource();

    void onStart() override;
    void operations(Operations& o) override;
    void describe(Fields& f) override;
};

} // namespace isles
