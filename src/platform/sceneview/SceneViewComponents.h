#pragma once
namespace isles {

class ComponentRegistry;

// Registers SceneCamera, ParticleEmitter, MeshRenderer and SceneLight ("DirectionalLight").
void registerSceneViewComponents(ComponentRegistry& registry);

} // namespace isles
