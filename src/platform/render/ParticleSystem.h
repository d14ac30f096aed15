#pragma once
// Simple CPU particles: points that fly, fall and fade, drawn as camera-facing quads.
// A system emits `emissionRate` particles per second while playing; burst() adds some at once,
// playing or not. Particles already out finish their life after stop().
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/random/Random.h"
#include "platform/render/Handles.h"

namespace isles {

struct ParticleSettings {
    float lifetime = 1.0f;          // seconds
    float startSpeed = 2.0f;        // units per second along the emission cone
    float speedVariation = 0.3f;    // speed varies by this fraction either way
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f}; // colour reached at the end of life
    float startSize = 0.25f;        // quad edge in world units
    float endSize = 0.05f;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float emissionRate = 10.0f;     // particles per second while playing
    glm::vec3 direction{0.0f, 1.0f, 0.0f}; // cone axis in world space
    float spreadDegrees = 30.0f;    // cone half-angle
    float shapeRadius = 0.0f;       // particles start within this sphere around the position
    bool looping = true;            // false: emits for `duration` seconds after play(), then stops
    float duration = 1.0f;
    int playBurst = 0;              // particles emitted at once by play()
    std::uint32_t maxParticles = 256;
    std::uint64_t seed = 1;
    TextureId texture;              // none = the renderer's soft round dot
};

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});

    void play();
    // Stops emitting; with clear, the particles already out vanish too.
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }

    float emissionRate() const { return settings_.emissionRate; }
    void setEmissionRate(float perSecond) { settings_.emissionRate = perSecond < 0.0f ? 0.0f : perSecond; }

    void burst(int count);
    // Moves particles and emits new ones; dt in game seconds (0 freezes everything).
    void update(float dt);

    void setPosition(const glm::vec3& p) { position_ = p; }
    const glm::vec3& position() const { return position_; }
    void setVisible(bool v) { visible_ = v; }
    bool visible() const { return visible_; }

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t aliveCount() const { return particles_.size(); }

    // Colour and size of a particle at its age.
    glm::vec4 colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

private:
    void emitOne();
    float random01();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Random random_;
    glm::vec3 position_{0.0f};
    bool playing_ = false;
    bool visible_ = true;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f; // fraction of a particle owed from the previous frames
};

} // namespace isles
