#include "core/ObjectsManager.h"

#include <string_view>

#include "analytics/CustomLogEventManager.h"
#include "core/ResourcesHolder.h"
#include "economy/PlayerLevel.h"
#include "hud/CaptionsSpawner.h"
#include "hud/ManyResourcesCaption.h"
#include "hud/ObjectBump.h"
#include "hud/ResourcesUI.h"
#include "pickups/ResourcesTransferFeedback.h"
#include "platform/scene/GameObject.h"

namespace isles {

namespace {

// A slot for a service of a game folder built on top of core (the HUD, analytics). Scene data is
// matched to it by the component's type name instead of its run-time type, so core needs only the
// service's declaration and does not link the folder that implements it.
// (The sanitizer's dynamic-type check of the cast would need that run-time type, so it is left out
// here; the name test above the cast is the check.)
template <class T> __attribute__((no_sanitize("vptr"))) void* castByTypeName(Component* c) {
    return std::string_view(c->typeName()) == T::kTypeName ? static_cast<T*>(c) : nullptr;
}

template <class T> void serviceSlot(Fields& f, const char* name, T*& slot) {
    static const FieldType type = [] {
        FieldType t{FieldKind::ComponentRef, T::kTypeName};
        t.castComponent = &castByTypeName<T>;
        return t;
    }();
    f.field(name, FieldRef{&type, &slot});
}

} // namespace

ObjectsManager::~ObjectsManager() {
    if (instance == this) instance = nullptr;
}

void ObjectsManager::onCreate() { instance = this; }

void ObjectsManager::describe(Fields& f) {
    f("UIcanvas", UIcanvas);
    f("DepositsRegenerationProgress", DepositsRegenerationProgress);
    f("ResourcesPool", ResourcesPool);
    serviceSlot(f, "captionsSpawner", captionsSpawner);
    f("resourcesHolder", resourcesHolder);
    serviceSlot(f, "resourcesUI", resourcesUI);
    f("playerLevel", playerLevel);
    serviceSlot(f, "objectBump", objectBump);
    serviceSlot(f, "resourcesTransferFeedback", resourcesTransferFeedback);
    serviceSlot(f, "manyResourcesCaption", manyResourcesCaption);
    serviceSlot(f, "customLogEventManager", customLogEventManager);
}

} // namespace isles
