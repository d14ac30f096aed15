#pragma once

namespace isles {

class ComponentRegistry;

// Registers the deposits, the tools and the gathering action.
void registerGatheringComponents(ComponentRegistry& r);

} // namespace isles
