#pragma once
// The scene registry: the shared service components and the container objects. Components copy the
// slots they need from `instance` before their first frame instead of holding them in their own data.
#include "platform/scene/Component.h"

namespace isles {

class CaptionsSpawner;
class CustomLogEventManager;
class GameObject;
class ManyResourcesCaption;
class ObjectBump;
class PlayerLevel;
class ResourcesHolder;
class ResourcesTransferFeedback;
class ResourcesUI;

class ObjectsManager : public Component {
    ISLES_COMPONENT(ObjectsManager)
public:
    // The registry of the current scene: every ObjectsManager stores itself here at creation, so the
    // last one created wins. Cleared when that component goes away with its scene.
    static inline ObjectsManager* instance = nullptr;

    GameObject* UIcanvas = nullptr;                      // the HUD canvas
    GameObject* DepositsRegenerationProgress = nullptr;  // parent of the deposits' refill bars
    GameObject* ResourcesPool = nullptr;                 // container of the resource pieces
    CaptionsSpawner* captionsSpawner = nullptr;
    ResourcesHolder* resourcesHolder = nullptr;
    ResourcesUI* resourcesUI = nullptr;
    PlayerLevel* playerLevel = nullptr;
    ObjectBump* objectBump = nullptr;
    ResourcesTransferFeedback* resourcesTransferFeedback = nullptr;
    ManyResourcesCaption* manyResourcesCaption = nullptr;
    CustomLogEventManager* customLogEventManager = nullptr;

    ~ObjectsManager() override;

    void onCreate() override;
    void describe(Fields& f) override;
};

} // namespace isles
