#pragma once
// The pieces of one resource type shown stacked on a character: one copy of the type's model per
// slot, made once, and slot i shown exactly while i < fillFactor x the amount held.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class HeldResources;
class Prefab;
class ResourcesPoolManager;

class CollectedResourceFeedback : public Component {
    ISLES_COMPONENT(CollectedResourceFeedback)
public:
    std::string resourceType;
    float prefabScale = 1;  // uniform scale of each stacked model
    float fillFactor = 0;   // slots shown per unit held
    std::vector<GameObject*> ResourcePrefabPlaces;
    HeldResources* heldResources = nullptr;
    ResourcesPoolManager* resourcesPoolManager = nullptr;
    Prefab* Resource_Blank = nullptr;  // the blank piece template the model is copied from

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;

private:
    GameObject* copyModel(GameObject& slot);
};

} // namespace isles
