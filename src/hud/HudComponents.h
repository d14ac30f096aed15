#pragma once

namespace isles {

class ComponentRegistry;

// Registers the floating captions, the resource counters and the bump effect.
void registerHudComponents(ComponentRegistry& r);

} // namespace isles
