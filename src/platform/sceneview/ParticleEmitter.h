#pragma once
// A particle effect on a scene object: emits from the object's position while playing, on the game
// clock (a time scale of 0 freezes it). The renderer draws system().
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace isles {

class ParticleEmitter : public Component {
    ISLES_COMPONENT(ParticleEmitter)
public:
    float emissionRate = 10;  // particles per second, as authored
    float lifetime = 1;
    float startSpeed = 2;
    float startSize = 0.25f;
    glm::vec4 startColor{1, 1, 1, 1};
    bool playOnAwake = true;

    void Play() { system_.play(); }
    void Stop() { system_.stop(); }
    // The rate in use now (the authored one until set).
    float currentEmissionRate() const { return system_.emissionRate(); }
    void setEmissionRate(float perSecond) { system_.setEmissionRate(perSecond); }

    ParticleSystem& system() { return system_; }

    void describe(Fields& f) override;
    void onCreate() override;
    void onFrame() override;

private:
    ParticleSystem system_;
};

} // namespace isles
