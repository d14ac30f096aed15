#include "platform/sceneview/ParticleEmitter.h"

#include "platform/scene/GameTime.h"
#include "platform/scene/Transform.h"

namespace isles {

void ParticleEmitter::describe(Fields& f) {
    f("emissionRate", emissionRate);
    f("lifetime", lifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("playOnAwake", playOnAwake);
}

void ParticleEmitter::onCreate() {
    ParticleSettings& s = system_.settings();
    s.lifetime = lifetime;
    s.startSpeed = startSpeed;
    s.startSize = startSize;
    s.startColor = startColor;
    system_.setEmissionRate(emissionRate);
    if (playOnAwake) system_.play();
}

void ParticleEmitter::onFrame() {
    system_.setPosition(transform().position());
    system_.update(time().deltaTime);
}

} // namespace isles
