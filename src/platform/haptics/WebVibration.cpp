/*
 * Sends each pulse to the browser's navigator.vibrate with a length in milliseconds, 10 for light
 * and 25 for medium, so only the length differs.
 */
#include "platform/haptics/WebVibration.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, isles_vibrate, (int ms), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    navigator.vibrate(ms);
});
// clang-format on

} // namespace

namespace isles {

void WebVibration::light() { isles_vibrate(10); }
void WebVibration::medium() { isles_vibrate(25); }

} // namespace isles
