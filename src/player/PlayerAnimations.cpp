/*
 * Turns a change of requested name into a timed cross-fade on the animator.
 */
#include "player/PlayerAnimations.h"

#include "platform/animator/Animator.h"

namespace isles {

void PlayerAnimations::SetAnimation(const std::string& _animationToSet) {
    // The name can already be filled from scene data, so it can't show whether anything was
    // played; the flag lets the first request through even when the names match.
    if (requested_ && _animationToSet == _currentAnimation) return;
    requested_ = true;
    _currentAnimation = _animationToSet;
    _animator->CrossFadeInFixedTime(_animationToSet, _animationsCrossFadeTime);
}

void PlayerAnimations::describe(Fields& f) {
    f("_animator", _animator);
    f("_animationsCrossFadeTime", _animationsCrossFadeTime);
    f("_currentAnimation", _currentAnimation);
    f("_overrideIdleAnimation", _overrideIdleAnimation);
}

} // namespace isles
