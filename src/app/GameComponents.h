#pragma once
namespace isles {
class ComponentRegistry;
// Registers every component and data-asset class that scene data may name.
void registerGameComponents(ComponentRegistry& registry);
} // namespace isles
