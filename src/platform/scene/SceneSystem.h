#pragma once
// A per-scene facility (tweens, physics world, render world, ...) created on first use through
// Scene::system<T>() and destroyed with the scene. T must be constructible from Scene&.
namespace isles {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // The physics world's part of a physics step, after the physics-step hooks: move bodies,
    // resolve contacts, report trigger enter and leave. Other systems ignore it.
    virtual void stepPhysics(float /*fixedDeltaTime*/) {}
};

} // namespace isles
