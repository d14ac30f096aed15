#pragma once
// A field or plant that gives pieces: one when the scene starts, one more at every GrowResource()
// and a refill display at every regenResource(); scene bindings may call both.
// With a regenerationTime above 0 it also grows on its own: once the piece it gave has been taken
// (or reused by the pool), it shows the refill display for regenerationTime seconds and then grows
// the next one. So a field holds at most one piece of its own and never drains the pool.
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
    bool depositExhaustionDetected = false;  // growing the next piece
    GameObject* spawnedResource = nullptr;    // the last piece it gave
    float TimeToSpawn = 0;                    // game time the next piece is due while growing
    GameObject* ResourcesPool = nullptr;  // from the registry, before the first frame

    void GrowResource();
    void regenResource();

    void onStart() override;
    void onFrame() override;
    void operations(Operations& o) override;
    void describe(Fields& f) override;

private:
    bool pieceStillLying() const;
};

} // namespace isles
