#include "platform/sceneview/MeshRenderer.h"

#include "platform/scene/Scene.h"
#include "platform/sceneview/RenderMaterial.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {

MeshRenderer::~MeshRenderer() {
    if (registeredWith_) registeredWith_->remove(*this);
}

void MeshRenderer::describe(Fields& f) {
    f("model", model);
    f("color", color);
    f("material", material);
    f("attachTo", attachTo);
}

// Without a scene renderer (headless) nothing registers; one made later gathers what is live.
void MeshRenderer::onEnable() {
    if (SceneRenderer* r = scene().findSystem<SceneRenderer>()) r->add(*this);
}

void MeshRenderer::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

} // namespace isles
