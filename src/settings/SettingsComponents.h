#pragma once

namespace isles {

class ComponentRegistry;

// Registers the sound and haptics components and the audio source they play through.
void registerSettingsComponents(ComponentRegistry& r);

} // namespace isles
