#pragma once
// The tweening facility of a scene: animations of one value over a duration with an easing curve,
// on the game clock, updated once per frame after the frame hooks and the timed sequences.
//
//     tweensOf(scene).scale(transform, glm::vec3(0), 0.5f).onComplete([this] { ... });
//
// Every tween has a target (the Transform or UI element it changes); kill(target) stops that
// target's tweens without completing them. A tween whose target object was removed just ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/SceneSystem.h"
#include "platform/tween/Ease.h"

namespace isles {

class GameObject;
class Scene;
class Transform;

class Tween {
public:
    // Called once with eased progress 0..1 (beyond for overshooting curves); `first` on the first
    // call after the delay, when the tween should read its start value.
    using Apply = std::function<void(float eased, bool first)>;

    Tween& setEase(Ease e) { ease_ = e; return *this; }
    Tween& setDelay(float seconds) { delay_ = seconds; return *this; }
    Tween& onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }

    const void* target() const { return target_; }
    float duration() const { return duration_; }
    bool finished() const { return done_; }

private:
    friend class Tweens;
    const void* target_ = nullptr;
    const GameObject* owner_ = nullptr;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Default;
    bool begun_ = false;
    bool done_ = false;
    Apply apply_;
    std::function<void()> onComplete_;
    // A move along one axis (the arcs of the pieces) is run by Tweens itself, without apply_.
    Transform* axisTarget_ = nullptr;
    std::int8_t axis_ = 0;  // 0 x, 1 y, 2 z
    bool axisLocal_ = false;
    float axisFrom_ = 0;
    float axisTo_ = 0;
};

class Tweens : public SceneSystem {
public:
    explicit Tweens(Scene& scene) : scene_(scene) {}

    // A generic tween: `owner` is the object whose removal ends it (may be null).
    Tween& to(const void* target, const GameObject* owner, float duration, Tween::Apply apply);

    Tween& move(Transform& t, glm::vec3 to, float duration);
    Tween& moveX(Transform& t, float to, float duration);
    Tween& moveY(Transform& t, float to, float duration);
    Tween& moveZ(Transform& t, float to, float duration);
    Tween& localMove(Transform& t, glm::vec3 to, float duration);
    Tween& localMoveY(Transform& t, float to, float duration);
    Tween& scale(Transform& t, glm::vec3 to, float duration);
    Tween& scale(Transform& t, float to, float duration) { return scale(t, glm::vec3(to), duration); }
    // Rotation to Euler angles (degrees) the shortest way.
    Tween& rotate(Transform& t, glm::vec3 toEuler, float duration);
    Tween& localRotate(Transform& t, glm::vec3 toEuler, float duration);
    // Shakes the local rotation by up to `strength` degrees per axis, `vibrato` changes per second,
    // settling back on the start rotation.
    Tween& shakeRotation(Transform& t, float duration, glm::vec3 strength, int vibrato = 10);
    // Shakes the local scale like a punch: overshoot and settle back.
    Tween& punchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10);

    // Stops every tween of the target without completing it.
    void kill(const void* target);
    void killAll();
    bool isTweening(const void* target) const;
    std::size_t active() const;

    // Frame phase 5.
    void update(float deltaTime);

private:
    Scene& scene_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> free_;
    bool someDone_ = false;  // a tween in tweens_ may be finished: the next update drops it

    Tween& make(const void* target, const GameObject* owner, float duration);
    Tween& axisMove(Transform& t, int axis, bool local, float to, float duration);
    static void applyAxis(Tween& t, float eased, bool first);
};

// The scene's tween facility.
Tweens& tweensOf(Scene& scene);

} // namespace isles
