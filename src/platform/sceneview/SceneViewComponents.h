#pragma once
namespace isles {

class ComponentRegistry;

// Registers SceneCamera and ParticleEmitter.
void registerSceneViewComponents(ComponentRegistry& registry);

} // namespace isles
