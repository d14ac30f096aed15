#include "debug/DebugSwitchToOneMaterial.h"

#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"
#include "platform/sceneview/MeshRenderer.h"
#include "platform/sceneview/SpriteRenderer.h"

namespace isles {

void DebugSwitchToOneMaterial::SwitchToOneMaterial() {
    constexpr bool includeInactive = true;
    // The engine poses skinned characters with MeshRenderer as well, so they are painted here too.
    for (MeshRenderer* r : scene().findAll<MeshRenderer>(includeInactive)) r->material = material;
    for (SpriteRenderer* s : scene().findAll<SpriteRenderer>(includeInactive)) s->material = material;
}

void DebugSwitchToOneMaterial::operations(Operations& o) {
    o("SwitchToOneMaterial", [this] { SwitchToOneMaterial(); });
}

} // namespace isles
