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

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<AnimationEvent> events;

    void describe(Fields& f) {
        f("name", name);
        f("length", length);
        f("loop", loop);
        f("events", events);
    }
};

} // namespace isles
