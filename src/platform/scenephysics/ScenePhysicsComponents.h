#pragma once
namespace isles {

class ComponentRegistry;

// Registers Rigidbody, SphereCollider, CapsuleCollider and BoxCollider.
void registerScenePhysicsComponents(ComponentRegistry& registry);

} // namespace isles
