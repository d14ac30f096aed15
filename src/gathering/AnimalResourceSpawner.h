#pragma once
// Touching an animal: when the player walks into its trigger volume it gives
// resourceSpawnMultiplication pieces of its type and refills for regenerationTime seconds, showing
// the refill indicator; a touch while refilling gives nothing and makes the animal turn away.
// Workers never harvest animals. Switching the spawner off and on makes it ready at once.
#include "platform/scene/Component.h"
#include "platform/scene/Sequence.h"

namespace isles {

class AnimalOperator;
class DepositRegenerationProgression;
class GameObject;
class ResourceFromPoolGetter;

class AnimalResourceSpawner : public Component {
    ISLES_COMPONENT(AnimalResourceSpawner)
public:
    float regenerationTime = 0;
    int resourceSpawnMultiplication = 0;
    bool depositExhaustionDetected = false;  // refilling
    GameObject* animalResourceSpawnPoint = nullptr;
    AnimalOperator* animalOperator = nullptr;
    ResourceFromPoolGetter* resourcesSpawner = nullptr;
    DepositRegenerationProgression* depositRegenerationProgression = nullptr;

    void onEnable() override { depositExhaustionDetected = false; }
    void onTriggerEnter(Collider& other) override;
    void describe(Fields& f) override;

private:
    Sequence refill();
};

} // namespace isles
