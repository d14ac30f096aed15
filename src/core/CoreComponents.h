#pragma once
namespace isles {

class ComponentRegistry;

// Registers every component and data-asset class of the world frame.
void registerCoreComponents(ComponentRegistry& registry);

} // namespace isles
