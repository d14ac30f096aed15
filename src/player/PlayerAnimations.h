#pragma once
// Plays a named animation state with a cross-fade; asking again for the state last asked for does
// nothing, so a running state is never restarted.
#include <string>

#include "platform/scene/Component.h"

namespace isles {

class Animator;

class PlayerAnimations : public Component {
    ISLES_COMPONENT(PlayerAnimations)
public:
    Animator* _animator = nullptr;
    float _animationsCrossFadeTime = 0;
    std::string _currentAnimation;  // meaningful once something was asked for
    bool _overrideIdleAnimation = false;

    void SetAnimation(const std::string& _animationToSet);

    void describe(Fields& f) override;

private:
    bool requested_ = false;  // the first request always plays
};

} // namespace isles
