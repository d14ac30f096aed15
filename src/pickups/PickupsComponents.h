#pragma once

namespace isles {

class ComponentRegistry;

// Registers the piece pool, the piece components, the collectors and the transfer display.
void registerPickupsComponents(ComponentRegistry& r);

} // namespace isles
