#pragma once
// An animal's wandering: it walks towards one of its waypoints and picks another when its stay
// timer runs out, arrived or not. Within 0.4 units of the waypoint it idles and coasts to a stop.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class PlayerAnimations;
class Rigidbody;

class AnimalMove : public Component {
    ISLES_COMPONENT(AnimalMove)
public:
    GameObject* Waypoints = nullptr;         // its children are the waypoints
    GameObject* selectedWaypoint = nullptr;  // unset until the first choice
    float moveAcceleration = 0;
    float maxMoveSpeed = 0;
    float rotationSpeed = 0;  // radians per second
    Rigidbody* rigidbody = nullptr;
    float selectNewWaypointTime = 0;
    float selectNewWaypointMinTime = 0;
    float selectNewWaypointMaxTime = 0;
    PlayerAnimations* playerAnimations = nullptr;

    // A waypoint out of all children but the last (a single child is always taken), and a new
    // stay time.
    void ChooseWaypoint();
    // Turns the facing towards the waypoint by at most rotationSpeed x the step length.
    void UpdateRotation();

    void onFrame() override;
    void onPhysicsStep() override;
    void describe(Fields& f) override;
};

} // namespace isles
