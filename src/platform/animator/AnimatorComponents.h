#pragma once
namespace isles {

class ComponentRegistry;

// Registers Animator.
void registerAnimatorComponents(ComponentRegistry& registry);

} // namespace isles
