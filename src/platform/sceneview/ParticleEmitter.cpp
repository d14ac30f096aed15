/*
 * Runs a particle system from the component's fields. They are copied once in onCreate, so later
 * changes to them do not reach the system, while onFrame moves and advances it. Without a scene
 * renderer the particles are still simulated.
 */
#include "platform/sceneview/ParticleEmitter.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/sceneview/SceneRenderer.h"

namespace isles {

ParticleEmitter::~ParticleEmitter() {
    if (registeredWith_) registeredWith_->remove(*this);
}

void ParticleEmitter::describe(Fields& f) {
    f("emissionRate", emissionRate);
    f("lifetime", lifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("playOnAwake", playOnAwake);
    f("looping", looping);
    f("duration", duration);
    f("burst", burst);
    f("gravityModifier", gravityModifier);
}

void ParticleEmitter::onCreate() {
    ParticleSettings& s = system_.settings();
    s.lifetime = lifetime;
    s.startSpeed = startSpeed;
    s.startSize = startSize;
    s.startColor = startColor;
    s.endColor = {glm::vec3(startColor), 0.0f}; // fades out in its own colour
    s.looping = looping;
    s.duration = duration;
    s.playBurst = burst;
    // Scales the gravity the settings start with, so this must run once per system: 0.5 applied
    // twice would leave a quarter.
    s.gravity *= gravityModifier;
    system_.setEmissionRate(emissionRate);
    if (playOnAwake) system_.play();
}

void ParticleEmitter::onEnable() {
    if (SceneRenderer* r = scene().findSystem<SceneRenderer>()) r->add(*this);
}

void ParticleEmitter::onDisable() {
    if (registeredWith_) registeredWith_->remove(*this);
}

void ParticleEmitter::onFrame() {
    // The position goes first, so particles born in this update start where the object is now.
    system_.setPosition(transform().position());
    system_.update(time().deltaTime);
}

} // namespace isles
