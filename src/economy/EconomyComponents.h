#pragma once
namespace isles {

class ComponentRegistry;

// Registers every component and data-asset class of the resource economy.
void registerEconomyComponents(ComponentRegistry& registry);

} // namespace isles
