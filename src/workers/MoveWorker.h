#pragma once
// Walks a worker to its target every physics step: the look-direction marker is placed on the
// target and the character's mover drives the body along its facing while turning towards the
// marker, so the worker curves towards the target; within 0.3 units it is no longer driven and the
// body's damping brings it to rest. Until the worker first chooses a target it stands where it is.
//
// A body at full speed coasts further than 0.3 units, so "within 0.3" alone would drive it again
// and again around its target. Once it has arrived it therefore stays undriven until it is given a
// new target or is pushed more than kPushedAwayDistance from it (a player walking into it).
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class MovePlayer;

class MoveWorker : public Component {
    ISLES_COMPONENT(MoveWorker)
public:
    static constexpr float kArrivalDistance = 0.3f;
    static constexpr float kPushedAwayDistance = 1.5f;

    MovePlayer* movePlayer = nullptr;
    GameObject* playerLookDirection = nullptr;  // also the mover's lookDirection
    glm::vec3 destinatedPosition{0.0f};         // written by the worker's decisions

    void onStart() override;
    void onPhysicsStep() override;
    void checkData(DataCheck& check) override;
    void describe(Fields& f) override;

private:
    bool arrived_ = false;
    glm::vec3 arrivedAt_{0.0f};  // the target it arrived at
};

} // namespace isles
