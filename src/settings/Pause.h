#pragma once
// Stops and resumes the game through the time scale: at 0 the game clock stands still, and with it
// every timer, wait, tween and physics step. Nothing about pausing is saved.
#include "platform/scene/Component.h"

namespace isles {

class Pause : public Component {
    ISLES_COMPONENT(Pause)
public:
    bool paused = false;

    // Time scale 1 when paused, else 0; then flips `paused`.
    void TogglePause();
    // Time scale 0 / 1; neither changes `paused`.
    void PauseGame();
    void UnpauseGame();

    void operations(Operations& o) override;
    void describe(Fields& f) override { f("paused", paused); }

private:
    void setTimeScale(float scale);
};

} // namespace isles
