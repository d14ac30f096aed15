/*
 * Enters the light in the scene renderer's list on enable and takes it out on disable, or on
 * destruction if still registered; without a renderer, enabling does nothing.
 */
#include "platform/sceneview/SceneLight.h"

#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {

SceneLight::~SceneLight() {
    if (registeredWith_) registeredWith_->remove(*this);
}

void SceneLight::describe(Fields& f) {
    f("color", color);
    f("intensity", intensity);
}

void SceneLight::onEnable() {
    if (SceneRenderer* r = scene().findSystem<SceneRenderer>()) r->add(*this);
}

void SceneLight::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

} // namespace isles
