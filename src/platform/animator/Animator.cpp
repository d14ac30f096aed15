/*
 * Each step moves the clip clocks, queues the events they pass, refreshes the pose and only then
 * calls the handlers. Two playbacks carry the state: the current one and, during a cross-fade, the
 * one being left, whose index of -1 means that no fade runs. Handlers may replace both playbacks,
 * so the queue holds state and event indices of its own.
 */
#include "platform/animator/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animator/AnimationEventReceiver.h"
#include "platform/scene/Operations.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace isles {

void Animator::describe(Fields& f) {
    f("states", states);
    f("defaultState", defaultState);
    f("speed", speed);
}

void Animator::onEnable() {
    // A later enable goes on from where the playback stood.
    if (current_.state >= 0 || states.empty()) return;
    const int i = find(defaultState);
    current_ = {i >= 0 ? i : 0, 0, true};
    updatePose();
}

void Animator::onLateFrame() { advance(time().deltaTime); }

int Animator::find(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_.state >= 0 ? states[current_.state].name : none;
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    const int target = find(state);
    if (target < 0) return;
    // Only a positive duration is stored, so transitionWeight never divides by zero. A request
    // during a fade drops the older state at once: with A fading to B, asking for C fades from B
    // to C.
    if (seconds > 0 && current_.state >= 0) {
        from_ = current_;
        fadeDuration_ = seconds;
        fadeElapsed_ = 0;
    } else {
        // This also ends a fade that is still running.
        from_ = {};
    }
    current_ = {target, 0, true};
    updatePose();
}

float Animator::normalizedTime() const {
    if (current_.state < 0) return 0;
    const AnimatorState& s = states[current_.state];
    return s.length > 0 ? current_.time / s.length : 1.0f;
}

float Animator::transitionWeight() const {
    return isInTransition() ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
}

void Animator::advance(Playback& p, float seconds) {
    const AnimatorState& s = states[p.state];
    const float start = p.time;
    const bool fresh = p.fresh;
    p.fresh = false;
    // The range leaves out its start and includes its end, so an event on a frame boundary fires
    // once: with steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first only. A fresh
    // playback includes its start.
    auto passes = [&](float at, float end) { return (fresh ? at >= start : at > start) && at <= end; };

    if (s.length <= 0) {  // a clip without length: its events fire once, when it starts
        if (fresh)
            for (std::size_t e = 0; e < s.events.size(); ++e) fired_.push_back({p.state, int(e)});
        return;
    }
    if (!s.loop) {
        // Once held at the end, start equals end and nothing passes again.
        const float end = std::min(start + seconds, s.length);
        for (std::size_t e = 0; e < s.events.size(); ++e)
            if (passes(s.events[e].time, end)) fired_.push_back({p.state, int(e)});
        p.time = end;
        return;
    }
    const float end = start + seconds;
    // Tries each loop the step touches, so a long frame loses no event. With length 1, an event at
    // 0.2 and a step from 0.9 to 2.3, k runs from 0 to 2 and the event fires for 1.2 and 2.2.
    for (long k = long(std::floor(start / s.length)); k <= long(std::floor(end / s.length)); ++k) {
        for (std::size_t e = 0; e < s.events.size(); ++e)
            if (passes(float(k) * s.length + s.events[e].time, end)) fired_.push_back({p.state, int(e)});
    }
    p.time = end;
}

void Animator::advance(float seconds) {
    if (current_.state < 0) return;
    // A negative speed stands still; clips do not run backwards.
    seconds = std::max(0.0f, seconds * speed);
    if (isInTransition()) {
        // The state being left goes first, so its events are queued ahead of the current state's,
        // even in the step that ends the fade.
        advance(from_, seconds);
        fadeElapsed_ += seconds;
        if (fadeElapsed_ >= fadeDuration_) from_ = {};
    }
    advance(current_, seconds);
    updatePose();

    // Handlers may cross-fade this animator; the events already passed still fire.
    firing_.swap(fired_);
    fired_.clear();
    for (const Fired& f : firing_) dispatch(states[f.state].events[f.event].functionName);
    firing_.clear();
}

float Animator::phaseOf(const Playback& p) const {
    const AnimatorState& s = states[p.state];
    if (s.length <= 0) return 1;
    const float n = p.time / s.length;
    // A looping clip at 2.25 lengths has phase 0.25.
    return s.loop ? n - std::floor(n) : std::min(n, 1.0f);
}

void Animator::updatePose() {
    if (current_.state < 0) return;
    const AnimatorPose to = AnimatorPose::of(states[current_.state].motion, phaseOf(current_));
    if (!isInTransition()) {
        pose_ = to;
        return;
    }
    const AnimatorPose from = AnimatorPose::of(states[from_.state].motion, phaseOf(from_));
    pose_ = AnimatorPose::blend(from, to, transitionWeight());
}

void Animator::dispatch(const std::string& functionName) {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        // Walks by index and reads the size afresh, so a component added by a handler does not
        // break the loop. A handled event does not stop the walk.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            // A receiver's own names first; otherwise the event calls the public operation of that
            // name, like a button would (no argument).
            auto* r = dynamic_cast<AnimationEventReceiver*>(c);
            if (!(r && r->onAnimationEvent(functionName))) invokeOperation(*c, functionName);
        }
    }
}

} // namespace isles
