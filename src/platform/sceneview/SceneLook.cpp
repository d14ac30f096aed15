/*
 * Offers the look's fields by name and joins or leaves the scene renderer's list of looks as the
 * component is enabled and disabled.
 */
#include "platform/sceneview/SceneLook.h"

#include "platform/scene/Scene.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {

SceneLook::~SceneLook() {
    // remove() clears registeredWith_, so this runs only for a look destroyed while still
    // registered.
    if (registeredWith_) registeredWith_->remove(*this);
}

void SceneLook::describe(Fields& f) {
    f("skyZenith", skyZenith);
    f("skyHorizon", skyHorizon);
    f("sky", sky);
    f("water", water);
    f("waterHeight", waterHeight);
    f("waterShallow", waterShallow);
    f("waterDeep", waterDeep);
    f("ambientSky", ambientSky);
    f("ambientGround", ambientGround);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogStart", fogStart);
    f("fogEnd", fogEnd);
}

void SceneLook::onEnable() {
    if (SceneRenderer* r = scene().findSystem<SceneRenderer>()) r->add(*this);
}

void SceneLook::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

} // namespace isles
