#pragma once
namespace isles {

class ComponentRegistry;

// Registers the player-control components: touch input and joystick, movement and animation,
// world bounds.
void registerPlayerComponents(ComponentRegistry& registry);

} // namespace isles
