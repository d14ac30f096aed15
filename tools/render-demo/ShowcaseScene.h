#pragma once
// A small island scene with every model, the sky, water, particles and a few UI quads.
#include "platform/camera/Camera.h"
#include "platform/render/RenderWorld.h"

namespace isles::demo {

struct Showcase {
    MaterialId water;
    ParticleSystemId dust;
    ParticleSystemId chips;
    glm::vec2 waterSpeed{0.012f, 0.007f};
};

glm::quat eulerDegrees(float x, float y, float z);
Showcase buildShowcase(RenderWorld& world, Camera& camera, int width, int height);
// Moves what moves: water drift, particles, the sky's global values; adds this frame's UI.
void stepShowcase(RenderWorld& world, const Camera& camera, Showcase& show, float dt, float time);

} // namespace isles::demo
