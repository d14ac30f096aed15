#pragma once
#include "platform/scene/Scene.h"

namespace isles {

// Runs one frame of the scene, `unscaledDelta` real (or fixed, headless) seconds long:
//  1. input is sampled;
//  2. components that became live since the last frame run onStart;
//     then as many physics steps as the fixed step calls for: physics-step hooks, then the physics
//     world (bodies, contacts, trigger enter/leave events);
//  3. frame hooks;
//  4. delayed sequences whose wait has passed;
//  5. tweens;
//  6. late-frame hooks;
//  7. end-of-frame sequences;
//  8. deferred destruction;
//  9. the frame's writes to the preferences store are committed together (PrefsStore::commit).
// Rendering (10) is done by the caller after this returns; headless runs skip it.
void runFrame(Scene& scene, float unscaledDelta);

} // namespace isles
