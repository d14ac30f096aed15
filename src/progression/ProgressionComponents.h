#pragma once

namespace isles {

class ComponentRegistry;

// Registers the level gates, the unlock effect, the small unlock helpers, the world map, the
// onboarding quests and tutorial, the pointer arrow and the joystick and hand demonstrations.
void registerProgressionComponents(ComponentRegistry& r);

} // namespace isles
