#pragma once
// The browser build's input events: touch, mouse and key listeners on the page that feed a
// BrowserInputBackend. Touches on the canvas are taken (no scrolling, zooming or emulated mouse
// events follow them).
#include "platform/input/BrowserInputBackend.h"

namespace isles {

// `canvas` is a CSS selector ("#canvas"). The backend must outlive the page's listeners.
void attachWebInput(BrowserInputBackend& backend, const char* canvas);

} // namespace isles
