#pragma once
// A particle effect on a scene object: emits from the object's position while playing, on the game
// clock (a time scale of 0 freezes it). The scene renderer draws system() while the component is
// live. A looping effect emits until stopped; one that does not loop (a burst of chips) emits
// `burst` particles at Play() and then for `duration` seconds at the emission rate.
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace isles {

class SceneRenderer;

class ParticleEmitter : public Component {
    ISLES_COMPONENT(ParticleEmitter)
public:
    float emissionRate = 10;  // particles per second, as authored
    float lifetime = 1;
    float startSpeed = 2;
    float startSize = 0.25f;
    glm::vec4 startColor{1, 1, 1, 1};
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;       // seconds of emission after Play() when not looping
    int burst = 0;            // particles emitted at once by Play()
    float gravityModifier = 1; // share of the world's gravity (0 for dust that drifts)

    void Play() { system_.play(); }
    void Stop() { system_.stop(); }
    // The rate in use now (the authored one until set).
    float currentEmissionRate() const { return system_.emissionRate(); }
    void setEmissionRate(float perSecond) { system_.setEmissionRate(perSecond); }

    ParticleSystem& system() { return system_; }

    ~ParticleEmitter() override;

    void describe(Fields& f) override;
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    friend class SceneRenderer;
    ParticleSystem system_;
    // Kept by the scene renderer while this component is registered with it.
    SceneRenderer* registeredWith_ = nullptr;
};

} // namespace isles
