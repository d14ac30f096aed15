#include "platform/runtime/Frame.h"

#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tween/Tweens.h"

namespace isles {

void runFrame(Scene& scene, float unscaledDelta) {
    GameTime& t = scene.time();
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaledDelta;
    t.preciseUnscaledTime += unscaledDelta;
    t.unscaledTime = float(t.preciseUnscaledTime);
    t.deltaTime = unscaledDelta * t.timeScale;
    t.preciseTime += double(unscaledDelta) * double(t.timeScale);
    t.time = float(t.preciseTime);

    // 1. Input.
    if (Input* input = scene.services().input) input->beginFrame(t.time);

    // 2. Starts, then the physics steps this frame's time calls for.
    scene.runStarts();
    const float frameDelta = t.deltaTime;
    while (t.fixedDeltaTime > 0 && t.preciseFixedTime + t.fixedDeltaTime <= t.preciseTime + 1e-7) {
        t.preciseFixedTime += t.fixedDeltaTime;
        t.fixedTime = float(t.preciseFixedTime);
        t.inPhysicsStep = true;
        t.deltaTime = t.fixedDeltaTime;
        scene.runPhysicsHooks();
        scene.stepPhysicsSystems(t.fixedDeltaTime);
        t.inPhysicsStep = false;
        scene.runStarts();
    }
    t.deltaTime = frameDelta;

    // 3. Frame hooks.
    scene.runFrameHooks();
    // 4. Sequences whose wait has passed.
    scene.sequences().runTimed();
    // 5. Tweens.
    if (Tweens* tweens = scene.findSystem<Tweens>()) tweens->update(t.deltaTime);
    // 6. Late-frame hooks.
    scene.runLateFrameHooks();
    // 7. End-of-frame sequences.
    scene.sequences().runEndOfFrame();
    // 8. Deferred destruction.
    scene.flushDestroyed();
    // 9. The frame's writes reach the save together.
    if (PrefsStore* prefs = scene.services().prefs) prefs->commit();
}

} // namespace isles
