/*
 * Writes the scene's one shared time scale, directly or through named operations. The value is
 * replaced rather than multiplied, so the last caller wins over any earlier scale.
 */
#include "settings/Pause.h"

#include "platform/scene/Operations.h"
#include "platform/scene/Scene.h"

namespace isles {

void Pause::setTimeScale(float scale) { scene().time().timeScale = scale; }

void Pause::TogglePause() {
    setTimeScale(paused ? 1.0f : 0.0f);
    paused = !paused;
}

void Pause::PauseGame() { setTimeScale(0.0f); }

void Pause::UnpauseGame() { setTimeScale(1.0f); }

void Pause::operations(Operations& o) {
    o("TogglePause", [this] { TogglePause(); });
    o("PauseGame", [this] { PauseGame(); });
    o("UnpauseGame", [this] { UnpauseGame(); });
}

} // namespace isles
