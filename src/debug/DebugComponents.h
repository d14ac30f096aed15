#pragma once

namespace isles {

class ComponentRegistry;

// Registers the debug panel's tools.
void registerDebugComponents(ComponentRegistry& r);

} // namespace isles
