/*
 * Simulates particles in a flat array whose order changes as they die. Each update first ages and
 * moves those already out, then emits new ones, so a fresh particle stays at its start until the
 * next update. play, burst and update all emit through emitOne, which holds the cap on live
 * particles and draws from the one seeded random stream.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace isles {

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : settings_(settings), random_(settings.seed) {
    particles_.reserve(settings_.maxParticles);
}

void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    if (settings_.playBurst > 0) burst(settings_.playBurst);
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    emitCarry_ = 0.0f;
    if (clear) particles_.clear();
}

void ParticleSystem::burst(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::update(float dt) {
    if (dt <= 0.0f) return;

    // The index stays put after a removal, because the particle moved into the gap has not been
    // aged yet.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back(); // order does not matter for additive-looking dust and chips
            particles_.pop_back();
            continue;
        }
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    if (!playing_) return;
    float emitTime = dt;
    if (!settings_.looping) {
        // Only the part of the step inside the duration emits: with duration 1, playTime_ 0.9 and
        // dt 0.5, that is 0.1 seconds.
        emitTime = std::min(dt, std::max(settings_.duration - playTime_, 0.0f));
    }
    playTime_ += dt;
    emitCarry_ += settings_.emissionRate * emitTime;
    const int count = int(emitCarry_ + 1e-4f); // 60 steps of 1/60 s at 10 per second make 10, not 9
    // The remainder carries over, so at 10 per second a step of 0.25 s emits 2 and leaves 0.5 for
    // the next. The rounding allowance can leave it slightly below zero.
    emitCarry_ -= float(count);
    burst(count);
    if (!settings_.looping && playTime_ >= settings_.duration) playing_ = false;
}

float ParticleSystem::random01() { return random_.value(); }

void ParticleSystem::emitOne() {
    // At the cap new particles are dropped, not queued.
    if (particles_.size() >= settings_.maxParticles) return;

    // A direction inside the cone around the axis, spread evenly over the cap.
    glm::vec3 axis = settings_.direction;
    axis = glm::dot(axis, axis) > 0.0f ? glm::normalize(axis) : glm::vec3(0.0f, 1.0f, 0.0f);
    const float cosMax = std::cos(glm::radians(std::clamp(settings_.spreadDegrees, 0.0f, 180.0f)));
    // Equal steps in cosine cover equal areas of a sphere, so a uniform cosine avoids crowding
    // near the axis.
    const float cosTheta = 1.0f - random01() * (1.0f - cosMax);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random01() * glm::two_pi<float>();
    // The helper must not be parallel to the axis, or the cross product would vanish and could not
    // be normalized.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 t1 = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 t2 = glm::cross(axis, t1);
    const glm::vec3 dir = axis * cosTheta + (t1 * std::cos(phi) + t2 * std::sin(phi)) * sinTheta;

    const float speed = settings_.startSpeed * (1.0f + settings_.speedVariation * (random01() * 2.0f - 1.0f));
    glm::vec3 offset{0.0f};
    if (settings_.shapeRadius > 0.0f) {
        offset = glm::vec3(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1) * settings_.shapeRadius;
    }
    Particle p;
    p.position = position_ + offset;
    p.velocity = dir * speed;
    // A lifetime above zero keeps the age / lifetime division in colorOf and sizeOf defined.
    p.lifetime = std::max(settings_.lifetime, 1e-3f);
    particles_.push_back(p);
}

glm::vec4 ParticleSystem::colorOf(const Particle& p) const {
    return glm::mix(settings_.startColor, settings_.endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return glm::mix(settings_.startSize, settings_.endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

} // namespace isles
