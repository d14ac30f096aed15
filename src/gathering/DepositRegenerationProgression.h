#pragma once
// The radial refill indicator of a dormant deposit (or of an animal or grower): a HUD object that
// follows the deposit on screen and is visible exactly while its fill runs from 0 to 1. While it is
// hidden and its fill stays full, a frame leaves it alone.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class DepositOperator;
class GameObject;
class Prefab;
class SceneCamera;
class UIImage;
class UIRect;

class DepositRegenerationProgression : public Component {
    ISLES_COMPONENT(DepositRegenerationProgression)
public:
    GameObject* DepositsRegenerationProgress = nullptr;  // the HUD container, from the registry
    Prefab* DepositRegenerationProgressionPrefab = nullptr;
    GameObject* SpawnedDepositRegenerationProgression = nullptr;
    DepositOperator* depositOperator = nullptr;
    glm::vec3 UIoffset{0};  // world offset from the object to the indicator's anchor point
    UIImage* progressionImage = nullptr;
    SceneCamera* CameraMain = nullptr;

    // Starts a refill display lasting `regenerationTime` seconds.
    void ShowRegenerationUI(float regenerationTime);

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    GameObject* rectOf_ = nullptr;  // the instance whose rectangle rect_ is
    UIRect* rect_ = nullptr;
    UIRect* indicatorRect();
};

} // namespace isles
