/*
 * Drives a particle system by hand with fixed time steps and checks the live count, motion, colour
 * and velocities after them. Settings are built first and handed to the constructor, then play,
 * burst and stop decide what update emits or ages. The steps are chosen so that the expected
 * counts can be worked out on paper.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"

namespace isles {
namespace {

// The 100 s lifetime outlasts the time simulated with these settings, so no particle expires and
// aliveCount equals the number emitted. Tests that need expiry shorten the lifetime themselves.
ParticleSettings longLived(float rate) {
    ParticleSettings s;
    s.lifetime = 100.0f;
    s.emissionRate = rate;
    s.gravity = glm::vec3(0.0f);
    return s;
}

TEST(ParticleSystem, EmitsItsRatePerSecondOnlyWhilePlaying) {
    ParticleSystem p(longLived(10.0f));
    p.update(1.0f);
    EXPECT_EQ(p.aliveCount(), 0u); // not playing yet
    p.play();
    // At 10 per second a frame earns 1/6 of a particle, so rounding down in each frame would never
    // emit one.
    for (int i = 0; i < 60; ++i) p.update(1.0f / 60.0f); // fractions carry over between frames
    EXPECT_EQ(p.aliveCount(), 10u);
    p.setEmissionRate(0.0f);
    p.update(1.0f);
    EXPECT_EQ(p.aliveCount(), 10u);
    EXPECT_EQ(p.emissionRate(), 0.0f);
    p.setEmissionRate(-3.0f);
    EXPECT_EQ(p.emissionRate(), 0.0f);
}

TEST(ParticleSystem, StopLetsParticlesFinishAndClearRemovesThem) {
    ParticleSettings s = longLived(0.0f);
    s.lifetime = 1.0f;
    ParticleSystem p(s);
    p.burst(4); // bursts work without play()
    EXPECT_EQ(p.aliveCount(), 4u);
    p.stop();
    p.update(0.5f);
    EXPECT_EQ(p.aliveCount(), 4u);
    // The age is now 1.1 s, past the 1.0 s lifetime.
    p.update(0.6f);
    EXPECT_EQ(p.aliveCount(), 0u);
    p.burst(3);
    p.stop(true);
    EXPECT_EQ(p.aliveCount(), 0u);
}

TEST(ParticleSystem, MovesUnderGravityFadesAndFreezesAtZeroTime) {
    ParticleSettings s = longLived(0.0f);
    s.startSpeed = 0.0f;
    s.gravity = {0.0f, -10.0f, 0.0f};
    s.lifetime = 2.0f;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0};
    ParticleSystem p(s);
    p.setPosition({1, 5, 0});
    p.burst(1);
    p.update(0.0f);
    EXPECT_EQ(p.particles()[0].position, glm::vec3(1, 5, 0));
    p.update(0.5f);
    p.update(0.5f);
    const Particle& q = p.particles()[0];
    // Velocity changes before position: -5 then -10, so y goes 5, 2.5, -2.5.
    EXPECT_FLOAT_EQ(q.velocity.y, -10.0f);
    EXPECT_FLOAT_EQ(q.position.y, 5.0f - 2.5f - 5.0f); // semi-implicit steps of 0.5 s
    EXPECT_FLOAT_EQ(p.colorOf(q).a, 0.5f);
}

TEST(ParticleSystem, KeepsToItsCapAndRepeatsWithTheSameSeed) {
    ParticleSettings s = longLived(0.0f);
    s.maxParticles = 8;
    s.spreadDegrees = 45.0f;
    ParticleSystem a(s), b(s);
    a.burst(20);
    b.burst(20);
    EXPECT_EQ(a.aliveCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    // Every direction lies within the cone around +Y.
    for (const Particle& p : a.particles()) {
        // The small slack absorbs rounding for directions on the cone's edge.
        EXPECT_GE(glm::normalize(p.velocity).y, std::cos(glm::radians(45.0f)) - 1e-5f);
    }
}

TEST(ParticleSystem, OneShotEmitsForItsDurationThenStops) {
    ParticleSettings s = longLived(10.0f);
    s.looping = false;
    s.duration = 0.5f;
    s.playBurst = 3;
    ParticleSystem p(s);
    p.play();
    EXPECT_EQ(p.aliveCount(), 3u);
    p.update(0.3f);
    p.update(0.3f); // only 0.2 s of this step is inside the duration
    EXPECT_FALSE(p.isPlaying());
    // Three from the burst, then 0.3 s and 0.2 s at 10 per second give 3 + 2.
    EXPECT_EQ(p.aliveCount(), 3u + 5u);
}

} // namespace
} // namespace isles
