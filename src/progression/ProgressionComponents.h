#pragma once

namespace isles {

class ComponentRegistry;

// Registers the level gates, the unlock effect and the small unlock helpers.
void registerProgressionComponents(ComponentRegistry& r);

} // namespace isles
