// Example: physics with a trigger. A ball with a rigidbody falls through a trigger volume onto a
// static floor; a component on the trigger's object hears the ball come in and, once the ball has
// dropped through the volume onto the floor below it, go out again.
//
//     build/test/examples/example_physics_trigger
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/Frame.h"
#include "platform/scene/Scene.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/scenephysics/SphereCollider.h"

using namespace isles;

// Trigger events go to every live component on the trigger's object (and on the other collider's
// object), with the other collider.
class Gate : public Component {
    ISLES_COMPONENT(Gate)
public:
    std::vector<std::string> heard;
    void onTriggerEnter(Collider& other) override { heard.push_back("in:" + other.gameObject().name()); }
    void onTriggerExit(Collider& other) override { heard.push_back("out:" + other.gameObject().name()); }
};

int main() {
    Scene scene("example");
    // Objects made inside a creation batch come alive together at its end, so their references
    // and fields can be set first. (Outside a batch each component comes alive as it is added.)
    scene.beginCreation();

    // A static floor: a collider without a rigidbody never moves.
    GameObject* floor = scene.createObject("Floor");
    floor->transform().setPosition({0, -0.5f, 0});
    floor->addComponent<BoxCollider>()->size = {10, 1, 10};

    // The trigger: a volume that reports what passes through it and stops nothing.
    GameObject* gate = scene.createObject("Gate");
    gate->transform().setPosition({0, 3, 0});
    auto* volume = gate->addComponent<BoxCollider>();
    volume->size = {2, 1, 2};
    volume->isTrigger = true;
    Gate* listener = gate->addComponent<Gate>();

    // The ball: a dynamic body (gravity on) with a sphere collider, 6 units up.
    GameObject* ball = scene.createObject("Ball");
    ball->transform().setPosition({0, 6, 0});
    ball->addComponent<Rigidbody>();
    ball->addComponent<SphereCollider>()->radius = 0.25f;

    scene.endCreation();

    // Physics steps run at the fixed step (0.02 s) inside the frames, then the trigger events.
    for (int frame = 0; frame < 180; ++frame) runFrame(scene, 1.0f / 60);

    const float restY = ball->transform().position().y;
    for (const std::string& h : listener->heard) std::printf("%s ", h.c_str());
    std::printf("\nthe ball rests at y = %.2f\n", restY);
    const bool inThenOut = listener->heard == std::vector<std::string>{"in:Ball", "out:Ball"};
    return inThenOut && restY > 0.2f && restY < 0.3f ? 0 : 1;
}
