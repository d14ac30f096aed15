#pragma once
// The authored data of an animator: its states, each with a clip length, a loop flag and events.
#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace isles {

// At `time` seconds into the clip, `functionName` is called on the character (see Animator.h).
struct AnimationEvent {
    float time = 0;
    std::string functionName;

    void describe(Fields& f) {
        f("time", time);
        f("functionName", functionName);
    }
};

// A state's name is the game's; its motion is how the engine poses the body while it plays (see
// AnimatorPose.h: "breathe", "walk", "run", "swing"; empty or unknown: the rest pose).
struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<AnimationEvent> events;
    std::string motion;

    void describe(Fields& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
        f("events", events);
        f("motion", motion);
    }
};

} // namespace isles
