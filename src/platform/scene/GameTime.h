#pragma once
// The game clock of a scene. `time` is seconds since the scene started, scaled by `timeScale`;
// `deltaTime` is the current step's length in game seconds (the fixed step inside physics steps).
namespace isles {

struct GameTime {
    float time = 0;
    float deltaTime = 0;
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float timeScale = 1;
    long frameCount = 0;
    bool inPhysicsStep = false;
    // The clocks are summed in double precision so that long runs do not drift.
    double preciseTime = 0;
    double preciseUnscaledTime = 0;
    double preciseFixedTime = 0;
};

} // namespace isles
