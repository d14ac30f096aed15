#pragma once
// The logic of one pooled resource piece: its type and worth, whether it may be collected, and the
// claim and hand-over when a collector takes it.
#include <string>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Operations.h"

namespace isles {

class CaptionsSpawner;
class GameObject;
class HeldResources;
class PlayerLevel;
class ResourcePooling;
class ResourcesHolder;
class ResourcesUI;

class ResourceOperator : public Component {
    ISLES_COMPONENT(ResourceOperator)
public:
    std::string Type;                 // "" while pooled
    int value = 0;                    // units the piece is worth; 0 while pooled
    float collectingSpeed = 0;        // seconds of collection flight per world unit
    HeldResources* heldResources = nullptr;  // the inventory it is flying into
    bool addedToCollector = false;    // claimed; keeps other collectors off it
    CaptionsSpawner* captionsSpawner = nullptr;
    glm::vec3 captionSpawnPos{0};
    ResourcesHolder* resourcesHolder = nullptr;
    ResourcesUI* resourcesUI = nullptr;
    PlayerLevel* playerLevel = nullptr;
    ResourcePooling* resourcePooling = nullptr;
    bool activated = false;           // may be collected; the proximity query's only gate

    void ActivateThisResource() { activated = true; }
    void operations(Operations& o) override { o("ActivateThisResource", [this] { ActivateThisResource(); }); }
    // Claims the piece: it flies into the collector and is handed over on arrival.
    void CollectThisResource(GameObject* collectorTransform, HeldResources* collectorHeldResources);
    // Adds the piece to the claiming inventory and returns it to the pool.
    void AddThisResourceToResources();

    void onStart() override;
    void describe(Fields& f) override;

private:
    bool servicesTaken_ = false;

    // Copies the shared services from the scene registry.
    void takeServices();
};

} // namespace isles
