#pragma once
namespace isles {

class ComponentRegistry;

// Registers the camera components: the follow camera and its plain alternative, camera zones and
// the camera switch key.
void registerViewComponents(ComponentRegistry& registry);

} // namespace isles
