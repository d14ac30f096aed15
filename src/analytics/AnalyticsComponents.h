#pragma once

namespace isles {

class ComponentRegistry;

// Registers the analytics start-up, facade and event components.
void registerAnalyticsComponents(ComponentRegistry& r);

} // namespace isles
