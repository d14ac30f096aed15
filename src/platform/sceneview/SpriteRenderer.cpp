/*
 * Joins the scene's renderer when enabled and leaves it when disabled or destroyed, so that the
 * renderer is not left holding a dead component.
 */
#include "platform/sceneview/SpriteRenderer.h"

#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {

SpriteRenderer::~SpriteRenderer() {
    if (registeredWith_) registeredWith_->remove(*this);
}

void SpriteRenderer::onEnable() {
    if (SceneRenderer* r = scene().findSystem<SceneRenderer>()) r->add(*this);
}

void SpriteRenderer::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

} // namespace isles
