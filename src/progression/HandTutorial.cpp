/*
 * Moves the tutorial hand by the clock and runs a countdown while the pointer is held, destroying
 * the object once that falls below zero or when the saved level exceeds one at start.
 */
#include "progression/HandTutorial.h"

#include <cmath>

#include "core/SavedKeys.h"
#include "platform/input/Input.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Scene.h"

namespace isles {

void HandTutorial::remove() {
    removed_ = true;
    scene().destroy(&gameObject());
}

void HandTutorial::onStart() {
    if (services().prefs && SavedKeys::read(*services().prefs, SavedKeys::kPlayerLevel) > 1) remove();
}

void HandTutorial::onFrame() {
    if (removed_) return;
    const float t = time().time;
    // One loop takes 2π / 2.5, about 2.5 seconds; z swings twice per x swing.
    if (handPointer) handPointer->transform().setLocalPosition({std::sin(2.5f * t), 0, 0.5f * std::sin(5.0f * t)});
    if (services().input && services().input->pointerHeld()) showTime -= time().deltaTime;
    if (showTime < 0) remove();
}

void HandTutorial::describe(Fields& f) {
    f("handPointer", handPointer);
    f("showTime", showTime);
}

} // namespace isles
