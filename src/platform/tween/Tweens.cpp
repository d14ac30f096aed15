/*
 * Animates transforms and other targets over time. The move, scale, rotate, shake and punch calls
 * each add a Tween to one list, and update advances that list, turns elapsed time into an eased
 * value and applies it. Start values are read at a tween's first step, not when it is made, so a
 * delayed tween starts from wherever its target is by then. Ending or killing a tween only marks
 * it done; update later takes it off the list and keeps the object for reuse.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"

namespace isles {

Tweens& tweensOf(Scene& scene) { return scene.system<Tweens>(); }

// The returned reference stays good while the list grows, since the list holds pointers. It must
// not be kept past the tween's end: the same object is then reset and handed out for another
// tween.
Tween& Tweens::make(const void* target, const GameObject* owner, float duration) {
    std::unique_ptr<Tween> t;
    if (!free_.empty()) {
        t = std::move(free_.back());
        free_.pop_back();
        *t = Tween();
    } else {
        t = std::make_unique<Tween>();
    }
    // The target is only an identity that kill and isTweening compare, while the owner is asked in
    // update whether it is still alive.
    t->target_ = target;
    t->owner_ = owner;
    t->duration_ = std::max(0.0f, duration);
    tweens_.push_back(std::move(t));
    return *tweens_.back();
}

Tween& Tweens::to(const void* target, const GameObject* owner, float duration, Tween::Apply apply) {
    Tween& t = make(target, owner, duration);
    t.apply_ = std::move(apply);
    return t;
}

namespace {
template <class Get, class Set>
Tween::Apply lerpApply(glm::vec3 to, Get get, Set set) {
    // Curves that overshoot carry on past the goal: from 0 to 10, an e of 1.1 gives 11.
    return [=, from = glm::vec3(0)](float e, bool first) mutable {
        if (first) from = get();
        set(from + (to - from) * e);
    };
}

} // namespace

Tween& Tweens::move(Transform& t, glm::vec3 to, float d) {
    return this->to(&t, &t.gameObject(), d,
                    lerpApply(to, [&t] { return t.position(); }, [&t](glm::vec3 v) { t.setPosition(v); }));
}

// One axis of the world (or local) position. It writes only its axis, so it never reads the world
// position back after the first step.
Tween& Tweens::axisMove(Transform& t, int axis, bool local, float to, float d) {
    // apply_ stays empty for these tweens: update sees axisTarget_ and calls applyAxis instead.
    Tween& tw = make(&t, &t.gameObject(), d);
    tw.axisTarget_ = &t;
    tw.axis_ = std::int8_t(axis);
    tw.axisLocal_ = local;
    tw.axisTo_ = to;
    return tw;
}

void Tweens::applyAxis(Tween& tw, float e, bool first) {
    Transform& t = *tw.axisTarget_;
    const int axis = tw.axis_;
    if (first) tw.axisFrom_ = tw.axisLocal_ ? t.localPosition()[axis] : t.position()[axis];
    const float x = tw.axisFrom_ + (tw.axisTo_ - tw.axisFrom_) * e;
    if (tw.axisLocal_) {
        // The whole position is read afresh at each step, so changes made to the other two axes
        // meanwhile are kept.
        glm::vec3 p = t.localPosition();
        p[axis] = x;
        t.setLocalPosition(p);
    } else {
        t.setPositionAxis(axis, x);
    }
}

Tween& Tweens::moveX(Transform& t, float to, float d) { return axisMove(t, 0, false, to, d); }
Tween& Tweens::moveY(Transform& t, float to, float d) { return axisMove(t, 1, false, to, d); }
Tween& Tweens::moveZ(Transform& t, float to, float d) { return axisMove(t, 2, false, to, d); }
Tween& Tweens::localMoveY(Transform& t, float to, float d) { return axisMove(t, 1, true, to, d); }

Tween& Tweens::localMove(Transform& t, glm::vec3 to, float d) {
    return this->to(&t, &t.gameObject(), d,
                    lerpApply(to, [&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.setLocalPosition(v); }));
}

Tween& Tweens::scale(Transform& t, glm::vec3 to, float d) {
    return this->to(&t, &t.gameObject(), d,
                    lerpApply(to, [&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.setLocalScale(v); }));
}

static Tween::Apply rotateApply(Transform& t, glm::vec3 toEuler, bool local) {
    // The lambda is not mutable, so the start rotation lives behind a pointer where the first step
    // can still write it.
    auto from = std::make_shared<glm::quat>();
    const glm::quat target = quatFromEuler(toEuler);
    return [=, &t](float e, bool first) {
        if (first) *from = local ? t.localRotation() : t.rotation();
        // slerp takes the shortest way; overshooting curves extrapolate along it.
        glm::quat q = glm::slerp(*from, glm::dot(*from, target) < 0 ? -target : target, e);
        if (local) t.setLocalRotation(q);
        else t.setRotation(q);
    };
}

Tween& Tweens::rotate(Transform& t, glm::vec3 toEuler, float d) {
    return to(&t, &t.gameObject(), d, rotateApply(t, toEuler, false));
}
Tween& Tweens::localRotate(Transform& t, glm::vec3 toEuler, float d) {
    return to(&t, &t.gameObject(), d, rotateApply(t, toEuler, true));
}

Tween& Tweens::shakeRotation(Transform& t, float d, glm::vec3 strength, int vibrato) {
    struct State {
        glm::quat base;
        std::vector<glm::vec3> offsets;
    };
    auto st = std::make_shared<State>();
    // A vibrato of 10 over 0.5 seconds gives 5 steps; the minimum of 1 keeps the divisions and
    // indexes below valid for very short shakes.
    const int steps = std::max(1, int(std::ceil(float(vibrato) * d)));
    Random* rnd = scene_.services().random;
    return to(&t, &t.gameObject(), d, [=, &t](float e, bool first) {
        if (first) {
            st->base = t.localRotation();
            st->offsets.resize(std::size_t(steps) + 1);
            for (int i = 0; i < steps; ++i) {
                // With 5 steps the strength falls through 1, 0.8, 0.6, 0.4 and 0.2. Without a
                // random service the directions follow a fixed pattern.
                const float decay = 1.0f - float(i) / float(steps);
                glm::vec3 dir{rnd ? rnd->range(-1.0f, 1.0f) : (i % 2 ? 1.0f : -1.0f),
                              rnd ? rnd->range(-1.0f, 1.0f) : (i % 3 ? 0.5f : -0.5f),
                              rnd ? rnd->range(-1.0f, 1.0f) : (i % 2 ? -1.0f : 1.0f)};
                st->offsets[std::size_t(i)] = dir * strength * decay;
            }
            st->offsets[std::size_t(steps)] = glm::vec3(0);
        }
        const float x = glm::clamp(e, 0.0f, 1.0f) * float(steps);
        // Step i runs from the previous offset, or from rest for the first, to its own. With 5
        // steps and e at 0.5, x is 2.5, so the rotation is halfway between offsets 1 and 2. The
        // min keeps e at 1 inside the last step.
        const int i = std::min(int(x), steps - 1);
        const float f = x - float(i);
        const glm::vec3 a = i == 0 ? glm::vec3(0) : st->offsets[std::size_t(i - 1)];
        const glm::vec3 b = st->offsets[std::size_t(i)];
        const glm::vec3 off = e >= 1.0f ? glm::vec3(0) : a + (b - a) * f;
        t.setLocalRotation(st->base * quatFromEuler(off));
    });
}

Tween& Tweens::punchScale(Transform& t, glm::vec3 punch, float d, int vibrato) {
    auto base = std::make_shared<glm::vec3>();
    return to(&t, &t.gameObject(), d, [=, &t](float e, bool first) {
        if (first) *base = t.localScale();
        // A sine wave that fades out: with vibrato 4 and e at 0.25 the sine is 1 and the fade
        // 0.75, so k is 0.75. From e at 1 on, k is exactly 0 and the base scale comes back.
        const float k = e >= 1.0f ? 0.0f : std::sin(e * 3.14159265f * float(std::max(1, vibrato)) * 0.5f) * (1.0f - e);
        t.setLocalScale(*base + punch * k);
    }).setEase(Ease::Linear);
}

// The target stays at the value it has reached and the completion callback is not called. Marking
// rather than erasing lets callbacks kill tweens while update is walking the list by index.
void Tweens::kill(const void* target) {
    for (auto& t : tweens_) {
        if (t->target_ == target) {
            t->done_ = true;
            someDone_ = true;
        }
    }
}

void Tweens::killAll() {
    for (auto& t : tweens_) t->done_ = true;
    someDone_ = !tweens_.empty();
}

bool Tweens::isTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return !t->done_ && t->target_ == target; });
}

std::size_t Tweens::active() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->done_; }));
}

void Tweens::update(float dt) {
    // Tweens made by completion callbacks start with the next update.
    const std::size_t n = tweens_.size();
    // Tweens started together (the axes of one move, the pieces of one burst) share their progress
    // and curve: the last two curve values are kept, which covers a move's whole-length axes and its
    // half-length one taking turns.
    struct Kept {
        Ease ease = Ease::Default;
        float progress = -1;
        float eased = 0;
    };
    // Progress looked up here is never negative, so the initial -1 matches nothing. With moves of
    // 1, 0.5 and 1 seconds started together, progress after 0.2 seconds is 0.2, 0.4 and 0.2, and
    // the third reuses the first one's curve value.
    Kept kept[2];
    int older = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.done_) continue;
        if (t.owner_ && !t.owner_->alive()) {
            t.done_ = true;
            someDone_ = true;
            continue;
        }
        t.elapsed_ += dt;
        if (t.elapsed_ < t.delay_) continue;
        // Time beyond the delay counts at once: with a delay of 0.5, a duration of 2 and 1 second
        // elapsed, run is 0.5 and p is 0.25.
        const float run = t.elapsed_ - t.delay_;
        const float p = t.duration_ <= 0 ? 1.0f : std::min(1.0f, run / t.duration_);
        const bool first = !t.begun_;
        t.begun_ = true;
        // A finished tween skips the curve and gets exactly 1, so it lands on its goal whatever
        // the ease.
        float eased = 1.0f;
        if (p < 1.0f) {
            if (p == kept[0].progress && t.ease_ == kept[0].ease) {
                eased = kept[0].eased;
            } else if (p == kept[1].progress && t.ease_ == kept[1].ease) {
                eased = kept[1].eased;
            } else {
                eased = evaluate(t.ease_, p);
                kept[older] = {t.ease_, p, eased};
                older ^= 1;
            }
        }
        if (t.axisTarget_) applyAxis(t, eased, first);
        else t.apply_(eased, first);
        // Applying the value may itself have killed this tween, and then its callback must not
        // run.
        if (p >= 1.0f && !t.done_) {
            // Set before the callback, so that isTweening and active no longer count this tween
            // when the callback asks.
            t.done_ = true;
            someDone_ = true;
            if (t.onComplete_) {
                auto fn = std::move(t.onComplete_);
                fn();
            }
        }
    }
    // Drop finished tweens, keeping their storage for reuse.
    if (!someDone_) return;
    someDone_ = false;
    std::size_t w = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->done_) {
            // Clearing the functions frees what they captured now, rather than when the object is
            // next reused.
            tweens_[i]->apply_ = nullptr;
            tweens_[i]->onComplete_ = nullptr;
            free_.push_back(std::move(tweens_[i]));
        } else {
            // Survivors keep their order. While nothing has been dropped, w equals i and the
            // pointer is moved onto itself, which unique_ptr allows.
            tweens_[w++] = std::move(tweens_[i]);
        }
    }
    tweens_.resize(w);
}

} // namespace isles
