#pragma once
// Components that take animation events implement this next to Component:
//
//     class DepositReducing : public Component, public AnimationEventReceiver {
//         bool onAnimationEvent(std::string_view name) override {
//             if (name == "ReduceNearDeposites") { ReduceNearDeposites(); return true; }
//             return false;
//         }
//     };
//
// The animator offers each event to every live receiver on its object and on the object's parents.
#include <string_view>

namespace isles {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the public operation of that name; false when the component has none.
    virtual bool onAnimationEvent(std::string_view name) = 0;
};

} // namespace isles
