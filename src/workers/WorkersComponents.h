#pragma once
namespace isles {

class ComponentRegistry;

// Registers every component class of the workers.
void registerWorkersComponents(ComponentRegistry& registry);

} // namespace isles
