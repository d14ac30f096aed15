#include "core/ObjectsManager.h"

#include "core/ResourcesHolder.h"
#include "platform/scene/GameObject.h"

namespace isles {

ObjectsManager::~ObjectsManager() {
    if (instance == this) instance = nullptr;
}

void ObjectsManager::onCreate() { instance = this; }

void ObjectsManager::describe(Fields& f) {
    f("UIcanvas", UIcanvas);
    f("DepositsRegenerationProgress", DepositsRegenerationProgress);
    f("ResourcesPool", ResourcesPool);
    f("resourcesHolder", resourcesHolder);
}

} // namespace isles
