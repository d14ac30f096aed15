/*
 * Collects the mesh renderers from its own object down, logs one line for each and overwrites its
 * tint; a new run gathers the list afresh, so renderers added since are covered too.
 */
#include "progression/GoldPlating.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sceneview/MeshRenderer.h"

namespace isles {

void GoldPlating::MakeItGold() {
    meshRenderers = gameObject().getComponentsInChildren<MeshRenderer>(true);
    constexpr int kMaterialSlots = 1;
    for (MeshRenderer* renderer : meshRenderers) {
        Log::get().info(renderer->gameObject().name() + "|" + std::to_string(kMaterialSlots));
        renderer->color = GoldMaterial;
    }
}

void GoldPlating::describe(Fields& f) {
    f("GoldMaterial", GoldMaterial);
    f("meshRenderers", meshRenderers);
}

} // namespace isles
