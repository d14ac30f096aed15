#pragma once
// A capsule standing along its object's local y axis; height is the total height, caps included.
#include "platform/scenephysics/Collider.h"

namespace isles {

class CapsuleCollider : public Collider {
    ISLES_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;

    void describe(Fields& f) override {
        Collider::describe(f);
        f("radius", radius);
        f("height", height);
    }

protected:
    ColliderDesc shapeFor(glm::vec3 s) const override;
};

} // namespace isles
