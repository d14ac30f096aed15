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
}

void MeshRenderer::onEnable() { scene().system<SceneRenderer>().add(*this); }

void MeshRenderer::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

} // namespace isles
