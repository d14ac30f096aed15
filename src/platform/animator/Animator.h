#pragma once
// Plays a character's named states: one state at a time, cross-fades between them over a fixed
// time, animation events at set clip times, and a procedural pose for the renderer.
//
// - The animator enters `defaultState` (or the first state) when it first becomes live, and
//   advances in the late-frame phase by the frame's game time times `speed`, so every request made
//   in a frame's hooks takes effect in that same frame.
// - CrossFadeInFixedTime starts the target state at its beginning; during the fade the previous
//   state keeps playing (a swing in progress finishes) and both fire their events. A name the
//   animator does not have is ignored.
// - Events fire when the clip time passes them: an event at time 0 fires when its state starts; a
//   looping state fires its events again on every loop; a clip that does not loop stops at its end.
//   Each event goes to every live component on the animator's object and its parents, in that
//   order: an AnimationEventReceiver that takes the name handles it; any other component runs its
//   public operation of that name (Operations.h) if it has one, without an argument.
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator/AnimatorPose.h"
#include "platform/animator/AnimatorState.h"
#include "platform/scene/Component.h"

namespace isles {

class Animator : public Component {
    ISLES_COMPONENT(Animator)
public:
    std::vector<AnimatorState> states;
    std::string defaultState = "Idle";
    float speed = 1;

    void CrossFadeInFixedTime(std::string_view state, float seconds);
    // Switches at once, starting the state at its beginning.
    void Play(std::string_view state) { CrossFadeInFixedTime(state, 0); }

    bool hasState(std::string_view state) const { return find(state) >= 0; }
    // Empty before the animator first became live.
    const std::string& currentStateName() const;
    // Seconds into the current state's clip (loops counted).
    float stateTime() const { return current_.time; }
    // The current state's time over its length; the whole part counts completed loops, a clip that
    // does not loop ends at 1. A clip of length 0 is always at 1.
    float normalizedTime() const;
    bool isInTransition() const { return from_.state >= 0; }
    // How far the cross-fade has come, 0..1 (1 when none runs).
    float transitionWeight() const;
    const AnimatorPose& pose() const { return pose_; }

    // Advances by `seconds` of game time (the late-frame hook calls it with the frame's time).
    void advance(float seconds);

    void describe(Fields& f) override;
    void onEnable() override;
    void onLateFrame() override;

private:
    struct Playback {
        int state = -1;
        float time = 0;
        bool fresh = true;  // not advanced yet: an event at time 0 is still to fire
    };
    struct Fired {
        int state;
        int event;
    };

    int find(std::string_view name) const;
    void advance(Playback& p, float seconds);
    float phaseOf(const Playback& p) const;
    void updatePose();
    void dispatch(const std::string& functionName);

    Playback current_;
    Playback from_;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    AnimatorPose pose_;
    std::vector<Fired> fired_;
    std::vector<Fired> firing_;
};

} // namespace isles
